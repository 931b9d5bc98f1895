// VESSEL and VESSEL2: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
