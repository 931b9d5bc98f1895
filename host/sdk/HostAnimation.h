// Mesh-group transforms of animations: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
