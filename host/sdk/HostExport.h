// Export of a module entry point that the simulator looks up by name.
#pragma once

#include "HostTypes.h"

#define MODULE_EXPORT DLLCLBK
