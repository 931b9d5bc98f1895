// The simulator's free functions: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
