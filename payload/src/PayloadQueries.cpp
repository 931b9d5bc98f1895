// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
int ManagerRecord::GetPayloadsNumber() const { return 0; }
ObjectHandle ManagerRecord::GetPayloadByIndex(int) const { return nullptr; }
int ManagerRecord::GetIndexOfPayload(ObjectHandle) const { return -1; }
void ManagerRecord::GetPayloadName(int, char*, int) const {}
double ManagerRecord::GetPayloadMass(int) const { return 0; }
double ManagerRecord::GetTotalPayloadsMass() const { return 0; }
VECTOR3 ManagerRecord::GetDistantVectorToPayload(int) const { return {0, 0, 0}; }
}
