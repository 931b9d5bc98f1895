// The cockpit: what the simulator hands a vessel's HUD callback, and the
// virtual-cockpit services with which a vessel sets up one cockpit position
// (its neighbours and the mesh surfaces that show the HUD and the MFDs).
#pragma once

#include "HostExport.h"
#include "HostTypes.h"

#include <cstddef>

/// HUD modes, as clbkDrawHUD receives them.
enum : int { HUD_NONE = 0, HUD_ORBIT, HUD_SURFACE, HUD_DOCKING };

/// The HUD area that clbkDrawHUD draws into, in device pixels.
struct HUDPAINTSPEC {
    int W;                  ///< width
    int H;                  ///< height
    int CX;                 ///< x of the HUD centre
    int CY;                 ///< y of the HUD centre
    alignas(8) double Scale;  ///< pixels per degree
    int Markersize;         ///< size of the HUD's markers, pixels
};

/// The mesh group of the virtual cockpit that shows the HUD.
struct VCHUDSPEC {
    std::uint32_t nmesh;    ///< the vessel's mesh index
    std::uint32_t ngroup;   ///< group index in that mesh
    VECTOR3 hudcnt;         ///< HUD centre, vessel frame, m
    double size;            ///< HUD size, m
};

/// The mesh group of the virtual cockpit that shows one MFD.
struct VCMFDSPEC {
    std::uint32_t nmesh;    ///< the vessel's mesh index
    std::uint32_t ngroup;   ///< group index in that mesh
};

/// Sets which cockpit positions the user reaches from the current one by
/// looking left, right, up and down; -1 for none.
HOST_API void oapiVCSetNeighbours(int left, int right, int top, int bottom);
/// Shows the HUD on the given mesh group of the current cockpit position.
HOST_API void oapiVCRegisterHUD(const VCHUDSPEC* hud);
/// Shows the MFD `mfd` on the given mesh group of the current cockpit position.
HOST_API void oapiVCRegisterMFD(int mfd, const VCMFDSPEC* screen);

// The records' layouts on the 32-bit host; they hold on the other targets too.
static_assert(sizeof(HUDPAINTSPEC) == 32, "HUD paint record layout");
static_assert(offsetof(HUDPAINTSPEC, CY) == 12, "HUD paint record layout");
static_assert(offsetof(HUDPAINTSPEC, Scale) == 16, "HUD paint record layout");
static_assert(offsetof(HUDPAINTSPEC, Markersize) == 24, "HUD paint record layout");
static_assert(sizeof(VCHUDSPEC) == 40, "cockpit HUD record layout");
static_assert(offsetof(VCHUDSPEC, ngroup) == 4, "cockpit HUD record layout");
static_assert(offsetof(VCHUDSPEC, hudcnt) == 8, "cockpit HUD record layout");
static_assert(offsetof(VCHUDSPEC, size) == 32, "cockpit HUD record layout");
static_assert(sizeof(VCMFDSPEC) == 8, "cockpit MFD record layout");
static_assert(offsetof(VCMFDSPEC, ngroup) == 4, "cockpit MFD record layout");
