// The virtual cockpit as the simulator meets it: which positions a vessel
// sets up from its VcDef records, with what and in which order, and what it
// answers.

#include "CockpitFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace module_test {
namespace {

/// What cockpit position 0 of the definition sets up.
const std::vector<std::string> kPosition0 = {
    "SetCameraDefaultDirection 0 0 1",
    "SetCameraOffset 0 1.25 4",
    "SetCameraShiftRange 0 0 0.2 -0.3 0 0 0.3 0 0",
    "oapiVCSetNeighbours -1 1 -1 -1",
    "oapiVCRegisterHUD 0 5 0 1.4 4.5 0.12",
    "oapiVCRegisterMFD 0 0 8",
};
/// What cockpit position 1 sets up: its own record, every MFD in order.
const std::vector<std::string> kPosition1 = {
    "SetCameraDefaultDirection 0.5 -0.25 0.75",
    "SetCameraOffset -0.6 1.1 3.5",
    "SetCameraShiftRange 0 -0.1 0.15 -0.4 0.05 0 0.4 0.05 0",
    "oapiVCSetNeighbours 0 -1 2 3",
    "oapiVCRegisterHUD 1 6 -0.6 1.3 4.25 0.2",
    "oapiVCRegisterMFD 1 1 9",
    "oapiVCRegisterMFD 0 1 10",
};

// One row of the table: the vcEnabled value, the position asked for, and the two results, which
// are judged apart. The row "Two" expects the answer false and still the complete set-up of
// position 1.
struct CockpitCase {
    const char* name;
    std::int32_t vcEnabled;
    int id;
    bool answer;
    const std::vector<std::string>* setUp;  ///< null: nothing
};

void PrintTo(const CockpitCase& c, std::ostream* out) {
    *out << c.name;
}

class VirtualCockpit : public CockpitFixture, public ::testing::WithParamInterface<CockpitCase> {
protected:
    /// Two cockpit positions, with one and two MFDs.
    void UseCockpits(std::int32_t vcEnabled) {
        // One MFD record for position 0 and two for position 1, so vcs[1].mfds[1] is the highest
        // record that may be written below.
        tarnhull::DefinitionShape shape;
        shape.vcMfdCounts = {1, 2};
        tarnhull::VesselDefinition definition = MakeDefinition(shape);
        definition.Def().header.vcEnabled = vcEnabled;
        VcDef* vcs = definition.Def().tables.vcs;
        vcs[0].cameraOffset = VECTOR3{0.0, 1.25, 4.0};
        vcs[0].cameraDir = VECTOR3{0.0, 0.0, 1.0};
        vcs[0].shiftFwd = VECTOR3{0.0, 0.0, 0.2};
        vcs[0].shiftLeft = VECTOR3{-0.3, 0.0, 0.0};
        vcs[0].shiftRight = VECTOR3{0.3, 0.0, 0.0};
        vcs[0].neighbours[0] = -1;
        vcs[0].neighbours[1] = 1;
        vcs[0].neighbours[2] = -1;
        vcs[0].neighbours[3] = -1;
        vcs[0].hudMesh = 0;
        vcs[0].hudGroup = 5;
        vcs[0].hudCentre = VECTOR3{0.0, 1.4, 4.5};
        vcs[0].hudSize = 0.12;
        // The record holds mesh, group and MFD number, while the call takes the number first: {0,
        // 8, 0} is expected as "oapiVCRegisterMFD 0 0 8".
        vcs[0].mfds[0] = VcMfdDef{0, 8, 0};
        vcs[1].cameraOffset = VECTOR3{-0.6, 1.1, 3.5};
        vcs[1].cameraDir = VECTOR3{0.5, -0.25, 0.75};
        vcs[1].shiftFwd = VECTOR3{0.0, -0.1, 0.15};
        vcs[1].shiftLeft = VECTOR3{-0.4, 0.05, 0.0};
        vcs[1].shiftRight = VECTOR3{0.4, 0.05, 0.0};
        vcs[1].neighbours[0] = 0;
        vcs[1].neighbours[1] = -1;
        // Positions 2 and 3 do not exist in this definition. The expected call still carries them,
        // so neighbours are passed on without a range check.
        vcs[1].neighbours[2] = 2;
        vcs[1].neighbours[3] = 3;
        vcs[1].hudMesh = 1;
        vcs[1].hudGroup = 6;
        vcs[1].hudCentre = VECTOR3{-0.6, 1.3, 4.25};
        vcs[1].hudSize = 0.2;
        // The MFD numbers run 1, then 0, against the order of the records, so the expected calls
        // show that registration follows the records and not the numbers.
        vcs[1].mfds[0] = VcMfdDef{1, 9, 1};
        vcs[1].mfds[1] = VcMfdDef{1, 10, 0};
        UseClass(definition);
    }
};

TEST_P(VirtualCockpit, SetsUpAPositionInRangeAndAnswersByVcEnabledAlone) {
    UseCockpits(GetParam().vcEnabled);
    const ObjectHandle ship = MakeShip("Ship");
    // Creating the ship makes calls of its own. They are cleared here, and recording covers the
    // load alone, so the list compared below holds nothing else.
    headless::ClearCalls();
    headless::RecordCalls(true);
    const bool answer = headless::LoadVirtualCockpit(ship, GetParam().id);
    headless::RecordCalls(false);
    EXPECT_EQ(GetParam().answer, answer);
    // A null setUp stands for an empty list, so for those rows a single recorded call on the ship
    // fails the test.
    EXPECT_EQ(GetParam().setUp != nullptr ? *GetParam().setUp : std::vector<std::string>{}, CallsOn(ship));
}

// With two positions the valid ids are 0 and 1, and the rows probe 2 and -1 just outside. Only
// vcEnabled 1 answers true, even for an id out of range; 2 and 0 answer false.
const CockpitCase kCockpitCases[] = {
    {"Enabled0", 1, 0, true, &kPosition0},
    {"Enabled1", 1, 1, true, &kPosition1},
    {"EnabledPastTheLast", 1, 2, true, nullptr},
    {"EnabledNegative", 1, -1, true, nullptr},
    {"Two", 2, 1, false, &kPosition1},
    {"TwoPastTheLast", 2, 2, false, nullptr},
    {"Disabled", 0, 1, false, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, VirtualCockpit, ::testing::ValuesIn(kCockpitCases),
                         [](const ::testing::TestParamInfo<CockpitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace module_test
