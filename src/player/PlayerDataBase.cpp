/*
 * Queues a record's save function with SchudleManger, keeping that dependency out of the template
 * header.
 */
#include "player/PlayerDataBase.h"

#include "framework/SchudleManger.h"

namespace detail {

void ScheduleRecordSave(int job, void (*save)()) {
    SchudleManger::instance()->NextFrameCallOnce(job, engine::Delegate<void()>::Function(save));
}

}  // namespace detail
