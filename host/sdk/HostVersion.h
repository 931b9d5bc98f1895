// GetModuleVersion comes from the SDK's own library (Orbitersdk.lib), which
// a module built against the SDK links; nothing to declare here.
#pragma once

#include "HostTypes.h"
