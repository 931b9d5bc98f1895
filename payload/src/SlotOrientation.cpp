// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
bool ManagerRecord::SetSlotRotationAngles(int, double, double, double) { return false; }
void ManagerRecord::GetSlotRotationAngles(int, VECTOR3&) {}
}
