/*
 * Resets a quest's progress to the beginning of its current window, leaving id untouched.
 */
#include "meta/QuestSaveItem.h"

#include "meta/GameTaskMananger.h"

void QuestSaveItem::Start(QuestGroupType type) {
    state = QuestState::InProgress;
    startTime = GameTaskMananger::GetStartTime(type, engine::DateTime::Now());
    count = 0;
}
