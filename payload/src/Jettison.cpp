// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
void ManagerRecord::PostStep(double) {}
void ManagerRecord::JettisonStep() {}
}
