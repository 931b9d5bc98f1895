// The module's vessel entry points: the simulator creates and destroys the
// vessels of the module's class through them, and its scenario editor asks
// for the module's editor pages.
#pragma once

#include "HostApi.h"

#include <windows.h>

/// A new vessel of the class, or null (creating nothing and calling neither
/// the payload library nor the simulator) while no definition is loaded or
/// when the vessel cannot be allocated.
MODULE_EXPORT VESSEL* ovcInit(ObjectHandle vessel, int flightModel);
/// Destroys a vessel ovcInit created; null does nothing.
MODULE_EXPORT void ovcExit(VESSEL* vessel);
/// Adds the payload library's page to the scenario editor `editor` for `vessel`.
MODULE_EXPORT void secInit(HWND editor, void* vessel);
