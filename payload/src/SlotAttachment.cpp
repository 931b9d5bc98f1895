// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
bool ManagerRecord::AttachToSlot(int) { return false; }
void ManagerRecord::ReleaseFromCarrier(VESSEL*) {}
bool ManagerRecord::AttachPayloadToSlot(ObjectHandle, int) { return false; }
}
