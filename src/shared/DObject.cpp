/*
 * Funnels disposal through Dispose(bool), which sets a flag that is never cleared.
 */
#include "shared/DObject.h"

namespace ClientServerLib {

DObject::~DObject() { DObject::Dispose(false); }

void DObject::Dispose() { Dispose(true); }

void DObject::Dispose(bool /*dispoing*/) {
    if (!isDispose) isDispose = true;
}

}  // namespace ClientServerLib
