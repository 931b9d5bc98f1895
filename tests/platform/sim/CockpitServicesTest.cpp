// The host's cockpit: keys delivered with the keyboard state, the HUD drawn
// on a device context of its own after the default HUD's mark, cockpit
// positions loaded, and the camera and virtual-cockpit calls recorded on the
// vessel that made them.
#include "HeadlessCockpit.h"
#include "HostFixture.h"
#include "ShownDialogs.h"

#include <string>
#include <vector>

namespace {

/// A VESSEL2 that keeps what its cockpit callbacks received and answers as told.
class CockpitVessel final : public VESSEL2 {
public:
    // Registration and the vessel's spec both use this name; they must agree for the host to find
    // the creator below.
    static constexpr const char* kClassName = "CockpitVessel";

    CockpitVessel(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}

    static void Register() {
        // Hands the host a pair of functions, so a vessel made with new here is also deleted here,
        // as its concrete type.
        headless::RegisterVesselClass(
            kClassName, [](ObjectHandle vessel, int flightModel) -> VESSEL* {
                return new CockpitVessel(vessel, flightModel);
            },
            [](VESSEL* vessel) { delete static_cast<CockpitVessel*>(vessel); });
    }

    int clbkConsumeBufferedKey(DWORD key, bool down, char* keyState) override {
        // The casts keep a held key printing as 128, since plain char may be signed and would give
        // -128. Key 0x24 pressed with 0x38 held gives "36 down 128 0". The text must be built
        // before the state is overwritten below.
        keys.push_back(std::to_string(key) + (down ? " down " : " up ") +
                       std::to_string(static_cast<unsigned char>(keyState[0x38])) + " " +
                       std::to_string(static_cast<unsigned char>(keyState[0x1D])));
        // The vessel may scribble on the state; the test's own stays as it was.
        keyState[0x38] = 0;
        return keyAnswer;
    }

    void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hdc) override {
        // The base class draws the default HUD's mark, so calling it first fixes the order of the
        // texts that the test reads.
        VESSEL2::clbkDrawHUD(mode, hps, hdc);
        // The length of 3 cuts the text to "own", which shows that the host honours the count and
        // not the terminating zero.
        TextOutA(hdc, 5, 150, "own line", 3);
        // Copies the structure, so the test can read it after the callback has returned.
        hudPaint = *hps;
    }

    bool clbkLoadVC(int id) override {
        SetCameraDefaultDirection(VECTOR3{0.0, 0.0, 1.0});
        SetCameraShiftRange(VECTOR3{0.0, 0.0, 0.1}, VECTOR3{-0.2, 0.0, 0.0}, VECTOR3{0.2, 0.0, 0.0});
        // Depends on the position: id 0 gives -1 and 1, id 1 gives 0 and 2. That lets the test
        // tell the two loads apart in the log.
        oapiVCSetNeighbours(id - 1, id + 1, -1, -1);
        const VCHUDSPEC hud{1, 2, VECTOR3{0.0, 1.5, 3.0}, 0.25};
        oapiVCRegisterHUD(&hud);
        const VCMFDSPEC mfd{3, 4};
        oapiVCRegisterMFD(1, &mfd);
        oapiVCRegisterHUD(nullptr);
        // Position 1 is refused, but only after all the calls above, so both loads leave six
        // entries each.
        return id == 0;
    }

    std::vector<std::string> keys;
    int keyAnswer = 0;
    HUDPAINTSPEC hudPaint{};
};

class CockpitServices : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The class must be registered before CreateVessel asks for it by name.
        CockpitVessel::Register();
        headless::VesselSpec vesselSpec;
        vesselSpec.name = "Ship";
        vesselSpec.className = CockpitVessel::kClassName;
        ship = headless::CreateVessel(vesselSpec);
        // Valid because the class name in the spec selects the creator that makes a CockpitVessel.
        // The host owns the vessel; this is only a view of it.
        vessel = static_cast<CockpitVessel*>(Vessel(ship));
    }

    ObjectHandle ship = nullptr;
    CockpitVessel* vessel = nullptr;
};

TEST_F(CockpitServices, KeyReachesTheVesselWithACopyOfTheKeyboardState) {
    headless::KeyboardState state;
    state.Hold(0x38);
    vessel->keyAnswer = 1;
    EXPECT_EQ(1, headless::SendBufferedKey(ship, 0x24, true, state));
    vessel->keyAnswer = 0;
    EXPECT_EQ(0, headless::SendBufferedKey(ship, 0x24, false, state));
    EXPECT_EQ((std::vector<std::string>{"36 down 128 0", "36 up 128 0"}), vessel->keys);
    // The vessel zeroed this entry in both calls. That the caller's state still has it held shows
    // that each call passed a copy.
    EXPECT_EQ(static_cast<char>(headless::kKeyHeld), state.keys[0x38]);
}

TEST_F(CockpitServices, VesselWithoutCallbacksGetsNothing) {
    const ObjectHandle plain = MakeVessel("Plain");
    EXPECT_EQ(0, headless::SendBufferedKey(plain, 0x24, true, headless::KeyboardState{}));
    EXPECT_EQ(nullptr, headless::DrawHUD(plain));
    EXPECT_FALSE(headless::LoadVirtualCockpit(plain, 0));
    EXPECT_TRUE(shown::TextOuts().empty());
}

TEST_F(CockpitServices, HudIsDrawnOnItsOwnContextAfterTheDefaultHudsMark) {
    const HDC dc = headless::DrawHUD(ship, HUD_SURFACE);
    ASSERT_NE(nullptr, dc);
    const std::vector<shown::DrawnText> texts = shown::TextOuts();
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(static_cast<void*>(dc), texts[0].dc);
    // The mark is drawn at the middle of the HUD, whose width is 512.
    EXPECT_EQ(256, texts[0].x);
    EXPECT_EQ(256, texts[0].y);
    // The 2 is the value of HUD_SURFACE, the mode passed in; the whole text is 13 characters long.
    EXPECT_EQ("default HUD 2", texts[0].text);
    EXPECT_EQ(13, texts[0].length);
    EXPECT_EQ(static_cast<void*>(dc), texts[1].dc);
    EXPECT_EQ("own", texts[1].text);
    EXPECT_EQ(3, texts[1].length);
    EXPECT_EQ(512, vessel->hudPaint.W);
    EXPECT_EQ(256, vessel->hudPaint.CY);
}

TEST_F(CockpitServices, CockpitCallsAreRecordedOnTheVesselWhosePositionLoads) {
    headless::RecordCalls(true);
    EXPECT_TRUE(headless::LoadVirtualCockpit(ship, 0));
    EXPECT_FALSE(headless::LoadVirtualCockpit(ship, 1));
    // The same function called outside a load has no vessel to belong to, so its entry carries
    // none.
    oapiVCSetNeighbours(1, 2, 3, 4);
    // Stopping the recording keeps the entries already made, which are read next.
    headless::RecordCalls(false);
    std::vector<std::string> calls;
    for (const headless::HostCall& call : headless::Calls()) {
        calls.push_back((call.object == ship ? "Ship " : "none ") + call.function + " " + call.args);
    }
    const std::vector<std::string> position0 = {
        "Ship SetCameraDefaultDirection 0 0 1",
        "Ship SetCameraShiftRange 0 0 0.1 -0.2 0 0 0.2 0 0",
        "Ship oapiVCSetNeighbours -1 1 -1 -1",
        "Ship oapiVCRegisterHUD 1 2 0 1.5 3 0.25",
        "Ship oapiVCRegisterMFD 1 3 4",
        "Ship oapiVCRegisterHUD null",
    };
    // Two loads of six calls and the single direct call make 13. The indices below rely on it: 8
    // is the third call of the second load, and 12 is the direct one.
    ASSERT_EQ(13u, calls.size());
    EXPECT_EQ(position0, std::vector<std::string>(calls.begin(), calls.begin() + 6));
    EXPECT_EQ("Ship oapiVCSetNeighbours 0 2 -1 -1", calls[8]);
    EXPECT_EQ("none oapiVCSetNeighbours 1 2 3 4", calls[12]);
}

}  // namespace
