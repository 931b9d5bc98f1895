// Surface positions, bodies, atmospheres and time acceleration: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
