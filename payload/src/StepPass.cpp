// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
void ManagerRecord::PreStep(double) {}
void ManagerRecord::ScanSlots() {}
void ManagerRecord::AttachScenarioPayloads() {}
void ManagerRecord::NotifyParentsCapsReset() {}
}
