// The help window: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
