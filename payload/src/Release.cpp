// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
void ManagerRecord::ReleasePayload(int) {}
bool ManagerRecord::ReleasePayloadToOrbit(int) { return false; }
bool ManagerRecord::CarrierHasFocus() { return false; }
}
