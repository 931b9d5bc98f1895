// Mesh groups, materials and textures: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
