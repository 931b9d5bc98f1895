// Everything a module needs of the simulator interface, from the SDK.
#pragma once

#include "HostAerodynamics.h"
#include "HostAnimation.h"
#include "HostCockpit.h"
#include "HostExport.h"
#include "HostFlightInfo.h"
#include "HostFunctions.h"
#include "HostHelp.h"
#include "HostMeshGroups.h"
#include "HostTypes.h"
#include "HostVersion.h"
#include "HostVessel.h"
#include "HostView.h"
