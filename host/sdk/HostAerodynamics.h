// Airfoils, control surfaces and their coefficient functions: all in the SDK headers that HostTypes.h includes.
#pragma once

#include "HostTypes.h"
