// The fixture of the cockpit and crew suites: module vessels of one class
// placed in orbit, the crew add-on's stand-in (its walker class always, its
// module file on request), and what the host saw of a vessel's keys, HUD,
// animations and airlock.
#pragma once

#include "HeadlessCockpit.h"
#include "ModuleDefinitions.h"

#include <string>
#include <vector>

namespace module_test {

/// Scan codes of the simulator's keyboard.
constexpr unsigned kKey1 = 0x02;
constexpr unsigned kKey3 = 0x04;
constexpr unsigned kKey9 = 0x0A;
constexpr unsigned kKey0 = 0x0B;
constexpr unsigned kKeyJ = 0x24;
constexpr unsigned kKeyK = 0x25;
constexpr unsigned kKeyLeftAlt = 0x38;
constexpr unsigned kKeyRightAlt = 0xB8;

/// Where the vessels start: in orbit, far from the bodies' centres.
constexpr VECTOR3 kShipPos{7.0e6, 0.0, 0.0};
/// The EVA point and airlock half extents of the crew definitions.
constexpr VECTOR3 kEvaPos{1.1, 0.3, 0.35};
constexpr VECTOR3 kEvaRot{0.0, 0.5, 0.0};
constexpr VECTOR3 kAirlockHalf{0.2, 1.7, 0.45};
/// A step long enough for the crew kit's search to run on every step.
constexpr double kSearchStep = 0.3;
/// Empty mass of the definitions (MakeDefinition's).
constexpr double kDefinitionMass = 1234.0;

/// One airlock point's vectors as the crew kit published them.
struct AirlockView {
    bool found = false;
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    VECTOR3 rot{0.0, 0.0, 0.0};
};

class CockpitFixture : public ModuleFixture {
protected:
    void SetUp() override;

    /// A definition with one crew record (kEvaPos, kEvaRot, kAirlockHalf,
    /// `crewLimit` seats) and `nDock` docking ports.
    static tarnhull::VesselDefinition CrewDefinition(int crewLimit, int nDock = 0);
    /// Writes the module and class `className` with `definition`.
    void UseClass(const tarnhull::VesselDefinition& definition, const std::string& className = "Tarn") const;
    /// Creates a vessel of class `className` at `pos`, at rest.
    static ObjectHandle MakeShip(const std::string& name, VECTOR3 pos = kShipPos,
                                 const std::string& className = "Tarn");

    /// Puts the crew add-on's module file into the working directory.
    static void InstallAddOn();

    /// Presses (or releases) `key`, with the Alt key `altKey` held unless 0;
    /// returns what the vessel answered.
    static int Press(ObjectHandle vessel, unsigned key, unsigned altKey = 0, bool down = true);

    /// Draws the vessel's HUD in `mode`; every text as "x y text", checking
    /// that each was written on the HUD's context with its own length.
    static std::vector<std::string> Hud(ObjectHandle vessel, int mode = HUD_ORBIT);
    /// The crew panel's list lines ("0. name", ...) of the vessel's HUD.
    static std::vector<std::string> CrewList(ObjectHandle vessel);

    /// The saved "ANIM_<i>" values of the vessel, in index order.
    static std::vector<std::string> AnimValues(ObjectHandle vessel);

    /// The vessel's airlock point (to-child, id "UMmu").
    static AirlockView Airlock(ObjectHandle vessel);

    /// A crew member of the add-on walking up to the vessel: a vessel
    /// `walkerName` of the add-on's class, at rest beside `ship`, whose
    /// return point carries `age`, `pulse` and `weight`.
    static ObjectHandle MakeWalker(ObjectHandle ship, const std::string& walkerName, int age, int pulse,
                                   int weight, VECTOR3 local);
    /// Puts a vessel at a point of `ship`'s frame.
    static void MoveTo(ObjectHandle vessel, ObjectHandle ship, VECTOR3 local);
    /// A walker that comes aboard at the next search: made in the airlock, then one step.
    static void Board(ObjectHandle ship, const std::string& walkerName, int age = 30, int pulse = 70,
                      int weight = 60);
};

}  // namespace module_test
