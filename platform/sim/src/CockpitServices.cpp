// The cockpit: the camera settings and virtual-cockpit registrations a
// vessel makes, recorded as calls, and the test interface that delivers
// keys, HUD draws and cockpit loads to a vessel's callbacks.
#include "CallRecorder.h"
#include "HeadlessCockpit.h"

#include <cstdio>

namespace {

/// The vessel whose virtual-cockpit position is being loaded; the oapiVC
/// functions act on it (null outside clbkLoadVC).
ObjectHandle loadingCockpit = nullptr;

VESSEL2* CallbacksOf(ObjectHandle vessel) {
    const HostVesselCore* core = sim::VesselOf(vessel);
    return core != nullptr ? HostVesselAccess::Callbacks(core) : nullptr;
}

}  // namespace

void VESSEL::SetCameraDefaultDirection(const VECTOR3& direction) const {
    sim::Record("SetCameraDefaultDirection", sim::HandleOf(core), direction);
}

void VESSEL::SetCameraShiftRange(const VECTOR3& forward, const VECTOR3& left,
                                 const VECTOR3& right) const {
    sim::Record("SetCameraShiftRange", sim::HandleOf(core), forward, left, right);
}

void oapiVCSetNeighbours(int left, int right, int top, int bottom) {
    sim::Record("oapiVCSetNeighbours", loadingCockpit, left, right, top, bottom);
}

void oapiVCRegisterHUD(const VCHUDSPEC* hud) {
    if (hud == nullptr) {
        sim::Record("oapiVCRegisterHUD", loadingCockpit, static_cast<const void*>(nullptr));
        return;
    }
    sim::Record("oapiVCRegisterHUD", loadingCockpit, hud->nmesh, hud->ngroup, hud->hudcnt,
                hud->size);
}

void oapiVCRegisterMFD(int mfd, const VCMFDSPEC* screen) {
    if (screen == nullptr) {
        sim::Record("oapiVCRegisterMFD", loadingCockpit, mfd, static_cast<const void*>(nullptr));
        return;
    }
    sim::Record("oapiVCRegisterMFD", loadingCockpit, mfd, screen->nmesh, screen->ngroup);
}

// The default HUD leaves one text of its own, so that a test sees whether,
// when and with which arguments a class called it.
void VESSEL2::clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hdc) {
    char mark[32];
    const int length = std::snprintf(mark, sizeof mark, "%s%d", headless::kDefaultHudMark, mode);
    const int x = hps != nullptr ? hps->CX : 0;
    const int y = hps != nullptr ? hps->CY : 0;
    TextOutA(hdc, x, y, mark, length);
}

namespace headless {

int SendBufferedKey(ObjectHandle vessel, unsigned scanCode, bool down, const KeyboardState& state) {
    VESSEL2* callbacks = CallbacksOf(vessel);
    if (callbacks == nullptr) {
        return 0;
    }
    // The vessel gets the host's own copy, as it gets the simulator's buffer.
    KeyboardState copy = state;
    return callbacks->clbkConsumeBufferedKey(scanCode, down, copy.keys);
}

HUDPAINTSPEC HudPaintSpec() {
    HUDPAINTSPEC paint{};
    paint.W = 512;
    paint.H = 512;
    paint.CX = 256;
    paint.CY = 256;
    paint.Scale = 512.0 / 40.0;
    paint.Markersize = 12;
    return paint;
}

HDC DrawHUD(ObjectHandle vessel, int mode) {
    VESSEL2* callbacks = CallbacksOf(vessel);
    if (callbacks == nullptr) {
        return nullptr;
    }
    const HUDPAINTSPEC paint = HudPaintSpec();
    HDC dc = CreateCompatibleDC(nullptr);
    callbacks->clbkDrawHUD(mode, &paint, dc);
    DeleteDC(dc);
    return dc;
}

bool LoadVirtualCockpit(ObjectHandle vessel, int id) {
    VESSEL2* callbacks = CallbacksOf(vessel);
    if (callbacks == nullptr) {
        return false;
    }
    const ObjectHandle previous = loadingCockpit;
    loadingCockpit = vessel;
    const bool loaded = callbacks->clbkLoadVC(id);
    loadingCockpit = previous;
    return loaded;
}

}  // namespace headless
