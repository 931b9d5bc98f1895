// Everything a module needs of the simulator interface.
#pragma once

#include "HostAerodynamics.h"
#include "HostAnimation.h"
#include "HostExport.h"
#include "HostFunctions.h"
#include "HostTypes.h"
#include "HostVersion.h"
#include "HostVessel.h"
