// The part of the simulator's SDK library that every module carries: the
// entry point through which the simulator asks which interface version the
// module was built against.
#include "HostVersion.h"

int GetModuleVersion() {
    return kHostSdkDateNumber;
}
