// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
namespace holdrix {
void ManagerRecord::SaveState(FileHandle) const {}
bool ManagerRecord::LoadStateLine(const char*) { return false; }
}
