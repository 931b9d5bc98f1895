// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
void ManagerRecord::ApplyPayloadThrust(VESSEL*) {}
void ManagerRecord::WalkAttachedThrust(VESSEL*, VESSEL*) {}
void ManagerRecord::AddThrusterForces(VESSEL*, VESSEL*) {}
}
