// Scenario files in the simulator's own form through a run: what the host
// builds from them and what the saved file holds.
#include "ScenarioClasses.h"
#include "SimFixture.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using ScenarioFile = SimFixture;

// The pod stands before the rack that carries it, and its own RPOS of 0 0 0 would put it at the
// Earth's centre, so a right position can come only from the join. Mir has neither a class nor a
// colon, and Rover has a colon without a class: two ways to write a ship header that the saved
// file must handle.
const char* const kRealScenario =
    "BEGIN_DESC\n"
    "A rack in low orbit with its pod, Mir, and a rover on the Moon.\n"
    "END_DESC\n"
    "\n"
    "BEGIN_ENVIRONMENT\n"
    "  System Sol\n"
    "  Date MJD 51982.5000000000\n"
    "END_ENVIRONMENT\n"
    "\n"
    "BEGIN_FOCUS\n"
    "  Ship Rack1\n"
    "END_FOCUS\n"
    "\n"
    "BEGIN_CAMERA\n"
    "  TARGET Rack1\n"
    "  MODE Extern\n"
    "  POS 4.0 10.0 20.0\n"
    "END_CAMERA\n"
    "\n"
    "BEGIN_HUD\n"
    "  TYPE Orbit\n"
    "END_HUD\n"
    "\n"
    "BEGIN_MFD Left\n"
    "  TYPE Orbit\n"
    "END_MFD\n"
    "\n"
    "BEGIN_SHIPS\n"
    "Pod1:Pod\n"
    "  STATUS Orbiting Earth\n"
    "  RPOS 0 0 0\n"
    "  RVEL 0 0 0\n"
    "  ATTACHED 0:0,Rack1\n"
    "END\n"
    "Rack1:Rack\n"
    "  STATUS Orbiting Earth\n"
    "  RPOS 6771000 0 0\n"
    "  RVEL 0 0 7672\n"
    "  PRPLEVEL 0:0.25\n"
    "END\n"
    "Mir\n"
    "  STATUS Orbiting Earth\n"
    "  ELEMENTS 6778000 0 51.6 120 0 30 51982.5\n"
    "  XPDR 466\n"
    "  PRPLEVEL 0:0.5\n"
    "END\n"
    "Rover:\n"
    "  STATUS Landed Moon\n"
    "  POS 23.5 -12.25\n"
    "  HEADING 135\n"
    "END\n"
    "END_SHIPS\n";

// Radians in one degree: the file gives angles in degrees, while oapiGetEquPos returns radians.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
// Global position of the Moon's centre in metres, subtracted to get a distance from the Moon.
const VECTOR3 kMoon{3.844e8, 0.0, 0.0};

/// The lines of the ship block that starts with `header` in a saved text.
std::string Block(const std::string& saved, const std::string& header) {
    // The line breaks around the header make it match a whole line: "Rover:" is not found inside a
    // longer header. A header on the very first line would not match, but ship blocks follow
    // BEGIN_SHIPS.
    const std::size_t start = saved.find("\n" + header + "\n");
    if (start == std::string::npos) {
        // Holds none of the lines the tests look for, so a search for a line that should be there
        // fails and the message shows which block is absent.
        return "(no block " + header + ")";
    }
    // The search starts at the header's own line. The result runs up to and including the line
    // break before END, so the block's last line can also be searched for with its "\n".
    const std::size_t end = saved.find("\nEND\n", start + 1);
    return saved.substr(start + 1, end - start);
}

// Position in the global frame, in metres. The Earth's centre is its origin in these tests, so an
// RPOS about the Earth reads the same here. The name must belong to a vessel that exists.
VECTOR3 PosOf(const char* name) {
    VECTOR3 pos{};
    oapiGetGlobalPos(oapiGetVesselByName(name), &pos);
    return pos;
}

class RealScenario : public ScenarioFile {
protected:
    // The classes are registered before the load because the load creates the ships from them. A
    // failed assertion here makes GoogleTest skip the test body, so the tests can count on a
    // loaded scenario.
    void SetUp() override {
        ScenarioFile::SetUp();
        RackVessel::Register();
        PodVessel::Register();
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(kRealScenario, &error)) << error;
    }
};

TEST_F(RealScenario, ShipsStandWhereTheirLinesSay) {
    VESSEL* pod = Vessel(oapiGetVesselByName("Pod1"));
    VESSEL* rack = Vessel(oapiGetVesselByName("Rack1"));
    ASSERT_NE(nullptr, pod);
    ASSERT_NE(nullptr, rack);
    // Joined although the pod comes first in the file; it hangs below the rack.
    EXPECT_EQ(rack->GetHandle(), pod->GetAttachmentStatus(pod->GetAttachmentHandle(true, 0)));
    // The rack's point lies 2 m below its centre and the pod's point 1 m above its own, so with
    // neither turned the pod's centre is at 0 - 2 - 1 = -3 m.
    EXPECT_TRUE(VectorNear(VECTOR3{6771000.0, -3.0, 0.0}, PosOf("Pod1"), 1e-6));
    // Level 0.25 of the 100 kg tank that RackVessel creates.
    EXPECT_DOUBLE_EQ(25.0, rack->GetPropellantMass(rack->GetPropellantHandleByIndex(0)));

    VESSEL* mir = Vessel(oapiGetVesselByName("Mir"));
    ASSERT_NE(nullptr, mir);
    // Without a class in the header the ship's name serves as its class, which is why the saved
    // block is headed "Mir:Mir".
    EXPECT_STREQ("Mir", mir->GetClassName());
    const VECTOR3 mirPos = PosOf("Mir");
    // The eccentricity is 0, so the distance equals the semi-major axis of 6778000 m at any point
    // of the orbit, and the check needs no knowledge of where on it Mir is.
    EXPECT_NEAR(6778000.0, std::sqrt(mirPos.x * mirPos.x + mirPos.y * mirPos.y + mirPos.z * mirPos.z), 1e-3);

    double lng = 0.0;
    double lat = 0.0;
    double r = 0.0;
    ASSERT_TRUE(oapiGetEquPos(oapiGetVesselByName("Rover"), &lng, &lat, &r));
    EXPECT_NEAR(23.5 * kDegree, lng, 1e-12);
    EXPECT_NEAR(-12.25 * kDegree, lat, 1e-12);
    EXPECT_NEAR(1.738e6, r, 1e-6);
    const VECTOR3 rover = PosOf("Rover");
    // The same radius seen from the global frame. Just the distance is compared, because the
    // direction also depends on how the Moon is turned at this date.
    EXPECT_NEAR(1.738e6, std::sqrt((rover.x - kMoon.x) * (rover.x - kMoon.x) + rover.y * rover.y + rover.z * rover.z),
                1e-6);
    // No step has run, so the clock still holds the date of the file.
    EXPECT_DOUBLE_EQ(51982.5, oapiGetSimMJD());
}

TEST_F(RealScenario, SavedFileKeepsWhatTheRunDidNotChange) {
    for (int i = 0; i < 10; ++i) {
        headless::Step(1.0);
    }
    const std::string saved = headless::SaveScenario();
    // Ten steps of one second add 10 / 86400 = 0.0001157407 days to 51982.5. The date part has no
    // line break at its end, so further digits may follow it. The other sections must come back
    // exactly as they were read.
    const char* inOrder[] = {
        "BEGIN_DESC\nA rack in low orbit with its pod, Mir, and a rover on the Moon.\nEND_DESC\n\n",
        "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5001157407",
        "\nEND_ENVIRONMENT\n\n",
        "BEGIN_FOCUS\n  Ship Rack1\nEND_FOCUS\n\n",
        "BEGIN_CAMERA\n  TARGET Rack1\n  MODE Extern\n  POS 4.0 10.0 20.0\nEND_CAMERA\n\n",
        "BEGIN_HUD\n  TYPE Orbit\nEND_HUD\n\n",
        "BEGIN_MFD Left\n  TYPE Orbit\nEND_MFD\n\n",
        "BEGIN_SHIPS\nPod1:Pod\n",
    };
    // Each search begins where the part before it was found, so the parts must appear in this
    // order. Text between them is allowed.
    std::size_t at = 0;
    for (const char* part : inOrder) {
        const std::size_t found = saved.find(part, at);
        ASSERT_NE(std::string::npos, found) << part << "\nin\n" << saved;
        at = found;
    }
    // What may and may not change in ten seconds: Mir's ELEMENTS come back as a state vector that
    // starts with RPOS, while the transponder, the fuel levels, the join and the rover's place
    // stay as the file gave them.
    const struct {
        const char* block;
        const char* line;
    } holds[] = {
        {"Pod1:Pod", "  ATTACHED 0:0,Rack1\n"},
        {"Rack1:Rack", "  PRPLEVEL 0:0.25\n"},
        {"Mir:Mir", "  STATUS Orbiting Earth\n  RPOS "},
        {"Mir:Mir", "  XPDR 466\n"},
        {"Mir:Mir", "  PRPLEVEL 0:0.5\n"},
        {"Rover:", "  STATUS Landed Moon\n  POS 23.5 -12.25\n  HEADING 135\n"},
    };
    for (const auto& h : holds) {
        EXPECT_NE(std::string::npos, Block(saved, h.block).find(h.line)) << h.line << "\nin\n" << saved;
    }
    // A landed ship is saved by POS and HEADING alone. The table above has already shown that the
    // block exists; without that, this check would also pass on the text Block returns for an
    // absent one.
    EXPECT_EQ(std::string::npos, Block(saved, "Rover:").find("RPOS")) << saved;
}

TEST_F(RealScenario, SavedFileLoadsToTheSameFile) {
    // Half a second moves the orbiting ships off the round numbers of the file, so the comparison
    // covers computed values too.
    headless::Step(0.5);
    const std::string first = headless::SaveScenario();
    std::string error;
    ASSERT_TRUE(headless::LoadScenario(first, &error)) << error;
    EXPECT_EQ(first, headless::SaveScenario());
    VESSEL* pod = Vessel(oapiGetVesselByName("Pod1"));
    EXPECT_EQ(oapiGetVesselByName("Rack1"), pod->GetAttachmentStatus(pod->GetAttachmentHandle(true, 0)));
}

TEST_F(ScenarioFile, CarriedVesselsSaveToTheSameFileWhereverTheyAre) {
    RackVessel::Register();
    PodVessel::Register();
    // Carriers turned and placed between the digits a file holds: a carried
    // vessel's lines come from its carrier's lines, not from where it is held.
    for (int k = 0; k < 12; ++k) {
        // Each round moves the rack by a fraction of a millimetre and turns it by a fraction of a
        // microdegree. For k = 3 the shift is 0.000370371 m, so x is written as 6771000.000370371,
        // and the first angle as 12.345680196.
        char carrier[200];
        const double shift = 0.000123457 * k;
        std::snprintf(carrier, sizeof carrier, "  RPOS %.9f %.9f %.9f\n  AROT %.9f -45.678 160.1\n",
                      6771000.0 + shift, -1234.5 - shift, 98765.4321 + shift, 12.3456789 + 0.0000004321 * k);
        SCOPED_TRACE(carrier);
        // The pod has no RPOS of its own, so its place can come from nothing but the join to the
        // rack.
        const std::string text = std::string("BEGIN_SHIPS\nRack1:Rack\n") + carrier +
                                 "END\nPod1:Pod\n  ATTACHED 0:0,Rack1\nEND\nEND_SHIPS\n";
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
        const std::string first = headless::SaveScenario();
        ASSERT_TRUE(headless::LoadScenario(first, &error)) << error;
        EXPECT_EQ(first, headless::SaveScenario());
    }
}

TEST_F(ScenarioFile, LandedVesselsSaveTheirPlaceWithoutRoundingNoise) {
    // In these cases longitudes are saved from -180 up to but not including 180, and headings from
    // 0 up to but not including 360: 180 becomes -180, -90 becomes 270, and 359.99999999949 rounds
    // to a full turn and is written 0. In "RPOS 0 89 0" the 89 is metres along the y axis, not a
    // latitude; that direction is the north pole, hence the 90.
    const struct {
        const char* read;     ///< POS and HEADING lines
        const char* written;  ///< as saved, twice
    } cases[] = {
        {"  POS 0 0\n", "  POS 0 0\n  HEADING 0\n"},
        // Exactly one degree each: the degree, not the radian, is the unit.
        {"  POS 1 1\n  HEADING 1\n", "  POS 1 1\n  HEADING 1\n"},
        {"  POS 180 0\n  HEADING 359.99999999999\n", "  POS -180 0\n  HEADING 0\n"},
        {"  POS -45.5 12.125\n  HEADING -90\n", "  POS -45.5 12.125\n  HEADING 270\n"},
        // Just below a full turn, by less than the digits written show.
        {"  POS 180 0\n  HEADING 359.99999999949\n", "  POS -180 0\n  HEADING 0\n"},
        {"  POS 179.999999999 0\n  HEADING 10\n", "  POS -180 0\n  HEADING 10\n"},
        // On a pole neither east nor the longitude belongs to the place: the
        // heading is still the one written, and what is saved loads to itself.
        {"  POS 0 90\n  HEADING 183\n", "  POS 0 90\n  HEADING 183\n"},
        {"  RPOS 0 89 0\n  HEADING 183\n", "  POS 0 90\n  HEADING 183\n"},
        {"  POS 25 -90\n  HEADING 42\n", "  POS 25 -90\n  HEADING 42\n"},
    };
    // On Vesta, whose axis has no tilt: its frame is the global one at the
    // start, its poles on the y axis.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        std::string text = std::string("BEGIN_SHIPS\nRover:\n  STATUS Landed Vesta\n") + c.read + "END\nEND_SHIPS\n";
        // The first pass loads the handwritten lines and the second what the first one saved. Both
        // must write the same lines, so a value that drifts by a digit with each save fails in the
        // second pass.
        for (int pass = 0; pass < 2; ++pass) {
            std::string error;
            ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
            text = headless::SaveScenario();
            EXPECT_NE(std::string::npos, text.find(std::string("  STATUS Landed Vesta\n") + c.written)) << text;
        }
    }
}

TEST_F(ScenarioFile, ZeroIsSavedWithoutASignAndTheSavedFileLoadsToItself) {
    // A zero the file or the arithmetic gave a sign (an angle taken back
    // from the rotation matrix) is written 0, so that saving what a load of
    // the saved file holds writes the same lines.
    const char* const cases[] = {
        "  RPOS 0 0 0\n  RVEL 0 0 0\n  AROT 0 0 1.4\n  VROT 0 0 0.5\n",
        "  RPOS -0 0 -0\n  RVEL -0 -0 0\n  AROT -0 -0 -0\n  VROT -0 0 -0\n",
        "  RPOS 7000000 0 0\n  RVEL 0 7500 0\n  AROT 0 -90 0\n",
        "  RPOS 7000000 0 0\n  RVEL 0 7500 0\n  AROT 180 0 -180\n  PRPLEVEL 0:-0\n",
    };
    // The last case sets a fuel level, and the rack is the class here that has a tank for it.
    RackVessel::Register();
    for (const char* lines : cases) {
        SCOPED_TRACE(lines);
        const std::string text = std::string("BEGIN_SHIPS\nSat:Rack\n  STATUS Orbiting Earth\n") + lines +
                                 "END\nEND_SHIPS\n";
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
        const std::string first = headless::SaveScenario();
        // A signed zero can stand before a blank, at the end of a line or after a tank's colon, so
        // there is one search for each. The character after the zero keeps the first two from
        // matching a number such as -0.5.
        EXPECT_EQ(std::string::npos, first.find(" -0 ")) << first;
        EXPECT_EQ(std::string::npos, first.find(" -0\n")) << first;
        EXPECT_EQ(std::string::npos, first.find(":-0")) << first;
        ASSERT_TRUE(headless::LoadScenario(first, &error)) << error;
        EXPECT_EQ(first, headless::SaveScenario());
    }
}

TEST_F(ScenarioFile, CarriageReturnsAndTabsAroundAShipHeaderAreBlanks) {
    // Mixed line ends and blanks after the class: the class is the word
    // before them, and the saved header loads to itself.
    const char* const headers[] = {"R1:Rack\r\t\r", "R1:Rack\t\r", "R1 \r:\rRack \r\t", "\rR1:Rack\r\r"};
    RackVessel::Register();
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        const std::string text = std::string("BEGIN_SHIPS\n") + header + "\n  STATUS Orbiting Earth\nEND\nEND_SHIPS\n";
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
        const std::string first = headless::SaveScenario();
        EXPECT_NE(std::string::npos, first.find("\nR1:Rack\n")) << first;
        ASSERT_TRUE(headless::LoadScenario(first, &error)) << error;
        EXPECT_EQ(first, headless::SaveScenario());
    }
}

TEST_F(ScenarioFile, JoinWithoutItsPointsLeavesTheVesselFreeAndTheLineKept) {
    PodVessel::Register();
    // Pod1 names a ship that does not exist. Pod2 names one that does, but asks for attachment
    // point 4 where a pod has just point 0, so the joins fail for different reasons.
    const char* const text =
        "BEGIN_SHIPS\n"
        "Pod1:Pod\n  RPOS 7000000 0 0\n  ATTACHED 0:0,Nobody\n  DOCKINFO 0:3,Nobody\nEND\n"
        "Pod2:Pod\n  RPOS 7000100 0 0\n  ATTACHED 4:0,Pod1\nEND\n"
        "END_SHIPS\n";
    std::string error;
    // The load succeeds: a well-formed join that finds no partner is no error, unlike a malformed
    // one, which ScenarioRefusalTest expects to be refused.
    ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
    VESSEL* pod = Vessel(oapiGetVesselByName("Pod1"));
    EXPECT_EQ(nullptr, pod->GetAttachmentStatus(pod->GetAttachmentHandle(true, 0)));
    // A ship whose join fails stays at its own RPOS.
    EXPECT_TRUE(VectorNear(VECTOR3{7000000.0, 0.0, 0.0}, PosOf("Pod1")));
    const std::string saved = headless::SaveScenario();
    EXPECT_NE(std::string::npos, Block(saved, "Pod1:Pod").find("  ATTACHED 0:0,Nobody\n  DOCKINFO 0:3,Nobody\n"))
        << saved;
    EXPECT_NE(std::string::npos, Block(saved, "Pod2:Pod").find("  ATTACHED 4:0,Pod1\n")) << saved;
}

TEST_F(ScenarioFile, CarriageReturnsAfterAJoinsNameAreBlanks) {
    // The name a join line gives ends before blanks, carriage returns
    // among them; the line kept for a vessel that is not there loads to itself.
    const char* const lines[] = {"  ATTACHED 0:0,Nobody\r\t\r\n  DOCKINFO 0:3,Nobody\r \n",
                                 "  ATTACHED 0:0,Nobody \r\n  DOCKINFO 0:3,Nobody\r\t 1:0,Nobody\r\n"};
    PodVessel::Register();
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::string text = std::string("BEGIN_SHIPS\nPod1:Pod\n  RPOS 7000000 0 0\n") + line + "END\nEND_SHIPS\n";
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
        const std::string first = headless::SaveScenario();
        // The text searched for has no line break at its end, because in the second case another
        // entry follows on the same line.
        EXPECT_NE(std::string::npos, Block(first, "Pod1:Pod").find("  ATTACHED 0:0,Nobody\n  DOCKINFO 0:3,Nobody"))
            << first;
        ASSERT_TRUE(headless::LoadScenario(first, &error)) << error;
        EXPECT_EQ(first, headless::SaveScenario());
    }
}

TEST_F(ScenarioFile, DockedPairIsDockedAgainAndWrittenOnBothSides) {
    RackVessel::Register();
    PodVessel::Register();
    // Each ship names port 0 of the other, so the same join is described twice and must still give
    // one docked pair.
    const char* const text =
        "BEGIN_SHIPS\n"
        "Station:Rack\n  RPOS 7000000 0 0\n  DOCKINFO 0:0,Ferry\nEND\n"
        "Ferry:Pod\n  RPOS 7000008 0 0\n  DOCKINFO 0:0,Station\nEND\n"
        "END_SHIPS\n";
    std::string error;
    ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
    VESSEL* station = Vessel(oapiGetVesselByName("Station"));
    // The join is asked for from the station's side; the ferry's side is covered by its saved line
    // below.
    EXPECT_EQ(oapiGetVesselByName("Ferry"), station->GetDockStatus(station->GetDockHandle(0)));
    const std::string saved = headless::SaveScenario();
    EXPECT_NE(std::string::npos, Block(saved, "Station:Rack").find("  DOCKINFO 0:0,Ferry\n")) << saved;
    EXPECT_NE(std::string::npos, Block(saved, "Ferry:Pod").find("  DOCKINFO 0:0,Station\n")) << saved;
}

TEST_F(ScenarioFile, FileWithoutShipsGetsThemAtItsEnd) {
    ASSERT_TRUE(headless::LoadScenario("BEGIN_DESC\nEmpty.\nEND_DESC\n"));
    headless::Step(1.0);
    // Created during the run rather than read from the file, and without a class, so its header is
    // saved as "Late:".
    MakeVessel("Late");
    const std::string saved = headless::SaveScenario();
    // Found at 0 means that the saved text begins with these lines: the description unchanged,
    // then the new ship section directly after it.
    EXPECT_EQ(0U, saved.find("BEGIN_DESC\nEmpty.\nEND_DESC\nBEGIN_SHIPS\nLate:\n")) << saved;
}

}  // namespace
