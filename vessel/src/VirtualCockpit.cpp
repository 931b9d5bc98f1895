// The virtual cockpit: one position set up from its VcDef record, with its
// camera, neighbours, HUD surface and MFD surfaces.
#include "Tarnhull.h"

#include "ModuleStartup.h"

bool Tarnhull::clbkLoadVC(int id) {
    const VesselDef& def = tarnhull::ModuleDefinition();
    const VesselDefHeader& header = def.header;
    // An id outside 0 to nVc - 1 sets nothing up: with nVc at 2, ids 0 and 1 pass and 2 does not.
    if (header.vcEnabled != 0 && id >= 0 && id < header.nVc && def.tables.vcs != nullptr) {
        const VcDef& vc = def.tables.vcs[id];
        SetCameraDefaultDirection(vc.cameraDir);
        SetCameraOffset(vc.cameraOffset);
        SetCameraShiftRange(vc.shiftFwd, vc.shiftLeft, vc.shiftRight);
        oapiVCSetNeighbours(vc.neighbours[0], vc.neighbours[1], vc.neighbours[2], vc.neighbours[3]);

        VCHUDSPEC hud{};
        hud.nmesh = vc.hudMesh;
        hud.ngroup = vc.hudGroup;
        hud.hudcnt = vc.hudCentre;
        hud.size = vc.hudSize;
        oapiVCRegisterHUD(&hud);

        // A null array or a count of zero or less registers no MFD. The identifier registered
        // comes from the record, not from m.
        for (int m = 0; m < vc.nMfd && vc.mfds != nullptr; ++m) {
            const VcMfdDef entry = vc.mfds[m];
            VCMFDSPEC mfd{};
            mfd.nmesh = entry.mesh;
            mfd.ngroup = entry.group;
            oapiVCRegisterMFD(entry.mfd, &mfd);
        }
    }
    // The answer ignores id: with vcEnabled at 1, even an id past the last position returns true.
    return header.vcEnabled == 1;
}
