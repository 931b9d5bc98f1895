// Everything a module needs of the simulator interface.
#pragma once

#include "HostExport.h"
#include "HostFunctions.h"
#include "HostTypes.h"
#include "HostVessel.h"
