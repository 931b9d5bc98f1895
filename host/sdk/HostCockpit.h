// The HUD paint record and the virtual-cockpit services: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
