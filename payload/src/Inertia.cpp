// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
void ManagerRecord::DefineVehiclePMI() {}
void ManagerRecord::DefineVehicleCS() {}
}
