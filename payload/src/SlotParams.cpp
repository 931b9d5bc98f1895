// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
bool ManagerRecord::SetDefaultAttachmentParams(VECTOR3, VECTOR3, VECTOR3) { return false; }
void ManagerRecord::GetDefaultAttachmentParams(VECTOR3&, VECTOR3&, VECTOR3&) const {}
bool ManagerRecord::SetSlotAttachmentParams(int, VECTOR3, VECTOR3, VECTOR3) { return false; }
void ManagerRecord::GetPayloadSlotParams(int, VECTOR3&, VECTOR3&, VECTOR3&) const {}
bool ManagerRecord::MoveSlotPosition(int, double, double, double) { return false; }
void ManagerRecord::ApplySlotParams(int) {}
void ManagerRecord::ApplyChildParams(int) {}
}
