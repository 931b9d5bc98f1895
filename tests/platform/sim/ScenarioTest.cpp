/*
 * Feeds scenario texts to the headless host and compares what comes out: the calls the event
 * vessel logs, the state read back through the API, and the text of a save. A load turns a ship
 * block into a vessel and hands its lines to the vessel's class; a save runs the other way, so a
 * test can load its own output and ask for the same text again. A load replaces the vessels of the
 * one before, so handles and pointers have to be fetched anew after it.
 */
#include "SimFixture.h"

#include <string>

namespace {

using Scenario = SimFixture;

const char* const kScenario =
    "BEGIN_DESC\n"
    "A carrier and a satellite near Earth.\n"
    "END_DESC\n"
    "BEGIN_ENVIRONMENT\n"
    "  System Sol\n"
    "END_ENVIRONMENT\n"
    "BEGIN_FOCUS\n"
    "  Ship Carrier\n"
    "END_FOCUS\n"
    "BEGIN_SHIPS\n"
    "Carrier:EventVessel\n"
    "  STATUS Orbiting Earth\n"
    "  RPOS 7000000 1 2\n"
    "  RVEL 0 7500 0\n"
    "  AROT 10 -20 30\n"
    "  CUSTOM_KEY 1 2 3\n"
    "END\n"
    "Sat1:\n"
    "  STATUS Landed Moon\n"
    "  RPOS 1737400 0 0\n"
    "  EMPTY_MASS 250\n"
    "  PMI 1 2 3\n"
    "END\n"
    "END_SHIPS\n";

TEST_F(Scenario, LoadCreatesShipsThroughTheirClassesInOrder) {
    std::string error;
    ASSERT_TRUE(headless::LoadScenario(kScenario, &error)) << error;
    // Sat1 leaves no entry, as its empty class name gives the plain class, which does not write to
    // this log. CUSTOM_KEY arrives just like the known keys, and the focus call comes last, after
    // post-creation.
    const std::vector<std::string> expected{
        "caps Carrier",
        "load Carrier STATUS Orbiting Earth",
        "load Carrier RPOS 7000000 1 2",
        "load Carrier RVEL 0 7500 0",
        "load Carrier AROT 10 -20 30",
        "load Carrier CUSTOM_KEY 1 2 3",
        "post-creation Carrier",
        "focus Carrier 1 Carrier null",
    };
    EXPECT_EQ(expected, EventVessel::Log());

    ObjectHandle carrier = oapiGetVesselByName("Carrier");
    ObjectHandle sat = oapiGetVesselByName("Sat1");
    ASSERT_NE(nullptr, sat);
    EXPECT_EQ(carrier, oapiGetFocusObject());
    EXPECT_EQ(sat, oapiGetVesselByIndex(1));
    VECTOR3 pos{};
    oapiGetGlobalPos(carrier, &pos);
    EXPECT_TRUE(VectorNear(VECTOR3{7.0e6, 1.0, 2.0}, pos));
    oapiGetGlobalPos(sat, &pos);
    // The file says RPOS 1737400, but a landed vessel is put on the Moon's radius of 1738000 m,
    // 600 m further out, with the Moon's centre at x = 3.844e8.
    EXPECT_TRUE(VectorNear(VECTOR3{3.844e8 + 1738000.0, 0.0, 0.0}, pos, 1e-6));
    EXPECT_DOUBLE_EQ(250.0, oapiGetMass(sat));
    VESSELSTATUS2 status{};
    status.version = 2;
    Vessel(sat)->GetStatusEx(&status);
    EXPECT_EQ(1, status.status);
}

/// A class whose vessels get a tank and a thruster at class set-up.
class TankVessel final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;
    void clbkSetClassCaps(FileHandle /*cfg*/) override {
        // Class set-up runs before the scenario lines are read, so PRPLEVEL and THLEVEL find the
        // tank and thrusters they index. The order of creation gives the index: 0 is the 50 N
        // thruster, 1 the 5 N one.
        PropellantHandle tank = CreatePropellantResource(40.0);
        CreateThruster({0, 0, -1}, {0, 0, 1}, 50.0, tank, 100.0);
        CreateThruster({0, 1, 0}, {1, 0, 0}, 5.0, tank, 100.0);
    }
    static void Register() {
        headless::RegisterVesselClass(
            "TankVessel", [](ObjectHandle h, int fm) -> VESSEL* { return new TankVessel(h, fm); },
            [](VESSEL* v) { delete static_cast<TankVessel*>(v); });
    }
};

TEST_F(Scenario, SaveLoadSaveGivesTheSameText) {
    TankVessel::Register();
    ASSERT_TRUE(headless::LoadScenario(kScenario));
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Tanker";
    vesselSpec.className = "TankVessel";
    vesselSpec.globalPos = VECTOR3{-7.1e6, 3.0, 0.25};
    VESSEL* tanker = Vessel(headless::CreateVessel(vesselSpec));
    // Set as 1, then 0, yet the save lists them by index: 0:0.5 1:0.25.
    tanker->SetThrusterLevel(tanker->GetThrusterHandleByIndex(1), 0.25);
    tanker->SetThrusterLevel(tanker->GetThrusterHandleByIndex(0), 0.5);
    headless::SetRotation(tanker->GetHandle(), MATRIX3{0, -1, 0, 0, 0, -1, 1, 0, 0});
    // Burns (0.5 * 50 + 0.25 * 5) / 100 = 0.2625 kg/s, about 0.184 kg in 0.7 s, which is why the
    // reloaded tank must hold less than 40.
    headless::Step(0.7);

    const std::string first = headless::SaveScenario();
    ASSERT_TRUE(headless::LoadScenario(first));
    EXPECT_EQ(first, headless::SaveScenario()) << first;
    EXPECT_NE(std::string::npos, first.find("BEGIN_FOCUS\n  Ship Carrier\nEND_FOCUS\n")) << first;
    EXPECT_NE(std::string::npos, first.find("Carrier:EventVessel\n  STATUS Orbiting Earth\n  RPOS ")) << first;
    EXPECT_NE(std::string::npos, first.find("  EMPTY_MASS 250\n")) << first;
    EXPECT_NE(std::string::npos, first.find("  THLEVEL 0:0.5 1:0.25\n")) << first;
    EXPECT_NE(std::string::npos, first.find("  PRPLEVEL 0:")) << first;
    // Levels and propellant came back, not only the text.
    VESSEL* loaded = Vessel(oapiGetVesselByName("Tanker"));
    EXPECT_DOUBLE_EQ(0.5, loaded->GetThrusterLevel(loaded->GetThrusterHandleByIndex(0)));
    EXPECT_LT(loaded->GetPropellantMass(loaded->GetPropellantHandleByIndex(0)), 40.0);
}

TEST_F(Scenario, VeryLongLineReachesTheModuleWhole) {
    const std::string value(20000, 'x');
    const std::string text = "BEGIN_SHIPS\nLong:EventVessel\n  NOTE " + value + "\nEND\nEND_SHIPS\n";
    ASSERT_TRUE(headless::LoadScenario(text));
    // The three entries are caps, the NOTE line and post-creation. Without a BEGIN_FOCUS block
    // there is no focus entry.
    ASSERT_EQ(3U, EventVessel::Log().size());
    EXPECT_EQ("load Long NOTE " + value, EventVessel::Log()[1]);
}

TEST_F(Scenario, UnknownClassBecomesThePlainClassAndKeepsItsMass) {
    ASSERT_TRUE(headless::LoadScenario("BEGIN_SHIPS\nGhost:NoSuchClass\n  EMPTY_MASS 321\nEND\nEND_SHIPS\n"));
    ObjectHandle ghost = oapiGetVesselByName("Ghost");
    ASSERT_NE(nullptr, ghost);
    EXPECT_DOUBLE_EQ(321.0, oapiGetMass(ghost));
    // The plain class serves the vessel, but the unknown name stays on it, so a save still writes
    // the class the file asked for.
    EXPECT_STREQ("NoSuchClass", Vessel(ghost)->GetClassName());
    const std::string saved = headless::SaveScenario();
    EXPECT_NE(std::string::npos, saved.find("Ghost:NoSuchClass\n")) << saved;
    EXPECT_NE(std::string::npos, saved.find("  EMPTY_MASS 321\n")) << saved;
}

TEST_F(Scenario, ModuleWritesItsOwnLinesInTheHostsFormats) {
    struct Writer final : VESSEL2 {
        using VESSEL2::VESSEL2;
        // The base class is not called, so the block holds just these four lines and no STATUS.
        void clbkSaveState(FileHandle scn) override {
            oapiWriteScenario_string(scn, "NAME", "Deep Space");
            oapiWriteScenario_int(scn, "COUNT", -12);
            oapiWriteScenario_float(scn, "TIMER", 0.1);
            oapiWriteScenario_vec(scn, "OFFSET", VECTOR3{1.5, -2.0, 1e-20});
        }
    };
    headless::RegisterVesselClass(
        "Writer", [](ObjectHandle h, int fm) -> VESSEL* { return new Writer(h, fm); },
        [](VESSEL* v) { delete static_cast<Writer*>(v); });
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "W";
    vesselSpec.className = "Writer";
    headless::CreateVessel(vesselSpec);
    EXPECT_EQ("BEGIN_SHIPS\nW:Writer\n  NAME Deep Space\n  COUNT -12\n  TIMER 0.1\n  OFFSET 1.5 -2 1e-20\nEND\nEND_SHIPS\n",
              headless::SaveScenario());
}

TEST_F(Scenario, BrokenScenariosAreRefusedWithAReason) {
    // In turn: a ship block and section both left open, a section without END_SHIPS, a head line
    // of three words with no colon, and a second ship named A. A single word without a colon is a
    // valid head, as "Probe" is in the universe tests.
    const char* broken[] = {
        "BEGIN_SHIPS\nA:\n  RPOS 1 2 3\n",
        "BEGIN_SHIPS\nA:\nEND\n",
        "BEGIN_SHIPS\nno colon here\nEND\nEND_SHIPS\n",
        "BEGIN_SHIPS\nA:\nEND\nA:\nEND\nEND_SHIPS\n",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(headless::LoadScenario(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
