// What the page shows when it opens and when it is refilled.
#include "EditorPage.h"
#include "EditorPageFixture.h"

namespace {

using EditorPageShowTest = EditorPageFixture;

// The slot count of 10 is what a carrier has before a test sets another.
TEST_F(EditorPageShowTest, OpensOnSlotOneWithTheCarriersNameVersionAndSlotCount) {
    EXPECT_EQ("Holdrix (Hauler)", Text(ids::kTitle));
    EXPECT_EQ("ver. 2.2.3.0", Text(ids::kVersion));
    EXPECT_EQ("10", Text(ids::kSlotCount));
    EXPECT_EQ("1", Text(ids::kSlotEdit));
}

TEST_F(EditorPageShowTest, AnEmptySlotShowsNoneDisabledControlsItsPointAndZeroAngles) {
    // The point is changed after SetUp opened the page, so the page has to be opened again to show
    // it.
    ASSERT_TRUE(Holdrix::SetSlotAttachmentParams(carrier->Interface(), 0, VECTOR3{1.5, -2.25, 3.0},
                                                 VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0}));
    ReopenPage();

    // An empty slot still has the entry that detaches, and it is the selected one.
    EXPECT_EQ(std::vector<std::string>{kNone}, Entries());
    EXPECT_EQ(0, Selection());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_FALSE(Enabled(ids::kPos[axis]));
        EXPECT_FALSE(Enabled(ids::kPosFine[axis]));
        EXPECT_FALSE(Enabled(ids::kPosCoarse[axis]));
        EXPECT_FALSE(Enabled(ids::kAngle[axis]));
        EXPECT_FALSE(Enabled(ids::kAngleFine[axis]));
        EXPECT_FALSE(Enabled(ids::kAngleCoarse[axis]));
        EXPECT_EQ("0", Text(ids::kAngle[axis]));
    }
    // Positions are shown with two decimals, so 1.5 reads 1.50 and 3 reads 3.00. The point is
    // visible although its edits are disabled.
    EXPECT_EQ("1.50", Text(ids::kPos[0]));
    EXPECT_EQ("-2.25", Text(ids::kPos[1]));
    EXPECT_EQ("3.00", Text(ids::kPos[2]));
    EXPECT_EQ(0u, Beeps());
}


TEST_F(EditorPageShowTest, AnOccupiedSlotShowsItsPayloadSelectedAndItsAnglesInWholeDegrees) {
    Attach(MakeVessel("Sat"), 0);
    // The angles are in radians. The page rounds them to the nearest degree instead of cutting
    // them: 28.65 becomes 29, not 28.
    ASSERT_TRUE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, 0.5, -1.0, 3.0));
    ReopenPage();

    EXPECT_EQ((std::vector<std::string>{kNone, "Sat"}), Entries());
    EXPECT_EQ(1, Selection());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_TRUE(Enabled(ids::kPos[axis]));
        EXPECT_TRUE(Enabled(ids::kPosCoarse[axis]));
        EXPECT_TRUE(Enabled(ids::kAngle[axis]));
        EXPECT_TRUE(Enabled(ids::kAngleFine[axis]));
    }
    // 28.65, -57.30 and 171.89 degrees.
    EXPECT_EQ("29", Text(ids::kAngle[0]));
    EXPECT_EQ("-57", Text(ids::kAngle[1]));
    EXPECT_EQ("172", Text(ids::kAngle[2]));
    EXPECT_EQ(0u, Beeps());
}

// Four characters hold an angle such as -180, and three hold a slot number up to 100 and beyond.
// Longer input is stopped by the edit itself.
TEST_F(EditorPageShowTest, EditsTakeWhatTheirTextsNeedAndTheSlotEditThreeDigits) {
    EXPECT_EQ(3, dialog_driver::TextLimit(page, ids::kSlotEdit));
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(7, dialog_driver::TextLimit(page, ids::kPos[axis]));
        EXPECT_EQ(4, dialog_driver::TextLimit(page, ids::kAngle[axis]));
    }
}

TEST_F(EditorPageShowTest, RefreshShowsWhatTheLibraryChangedMeanwhile) {
    const ObjectHandle sat = MakeVessel("Sat");
    Attach(sat, 0);
    // The attachment alone does not reach the open page: it still selects the first entry until
    // Refresh is clicked.
    EXPECT_EQ(0, Selection());

    dialog_driver::Click(page, ids::kRefresh);

    EXPECT_EQ((std::vector<std::string>{kNone, "Sat"}), Entries());
    EXPECT_EQ(1, Selection());
    EXPECT_TRUE(Enabled(ids::kPos[0]));
}

TEST_F(EditorPageShowTest, TheSlotCountShowsAHundredSlots) {
    // The count is read when the page is filled, so the page is opened again after the change.
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 100);
    ReopenPage();
    EXPECT_EQ("100", Text(ids::kSlotCount));
}

TEST_F(EditorPageShowTest, ALongCarrierNameIsCutToTheTitlesBuffer) {
    const std::string name(300, 'c');
    page = OpenPageFor(MakeCarrier(name)->GetHandle());
    ASSERT_NE(nullptr, page);
    // "Holdrix (" takes 9 of the 255 characters that fit, which leaves 246 of the 300 in the name.
    // The closing bracket is cut off too.
    EXPECT_EQ("Holdrix (" + name.substr(0, 255 - 9), Text(ids::kTitle));
}

// With no slot to show, the page must not read one: position and angle edits stay empty rather
// than showing 0, and the slot edit has no number.
TEST_F(EditorPageShowTest, ACarrierWithoutSlotsShowsNoneAndDisabledControlsAndNoSlotNumber) {
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 0);
    // A vessel that could be a payload exists, yet it must not be listed, as there is no slot to
    // put it in.
    MakeVessel("Sat");
    ReopenPage();

    EXPECT_EQ(std::vector<std::string>{kNone}, Entries());
    EXPECT_EQ(0, Selection());
    EXPECT_EQ("", Text(ids::kSlotEdit));
    EXPECT_EQ("0", Text(ids::kSlotCount));
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_FALSE(Enabled(ids::kPos[axis]));
        EXPECT_FALSE(Enabled(ids::kAngle[axis]));
        EXPECT_EQ("", Text(ids::kPos[axis]));
        EXPECT_EQ("", Text(ids::kAngle[axis]));
    }
    EXPECT_EQ(0u, Beeps());

    // A typed number is no slot: one beep, and the page writes nothing back.
    Type(ids::kSlotEdit, "1");
    // With slots, a refused text would be replaced by a stored value; here there is none, so the
    // typed 1 stays.
    EXPECT_EQ("1", Text(ids::kSlotEdit));
    EXPECT_EQ(1u, Beeps());
    dialog_driver::Click(page, ids::kRefresh);
    EXPECT_EQ(std::vector<std::string>{kNone}, Entries());
}

TEST_F(EditorPageShowTest, HelpOpensTheLibrarysHelpTopic) {
    // Sent as a message through the window, so the host's routing to the page procedure is covered
    // as well.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDHELP, 0), 0);

    ASSERT_EQ(1u, headless::HelpRequests().size());
    const headless::HelpRequest& help = headless::HelpRequests()[0];
    EXPECT_EQ("Html/Vessels/Holdrix.chm", help.file);
    EXPECT_EQ("HXuser_conf.htm", help.topic);
    EXPECT_EQ("Html/Vessels/Holdrix.chm::/Holdrix.hhc", help.contents);
    EXPECT_TRUE(help.indexIsNull);
}

// The result tells whether the page took the command as its own. The procedure is called directly
// because the result is what matters here.
TEST_F(EditorPageShowTest, CommandResultsFollowTheControls) {
    struct Case {
        int id;
        WORD code;
        INT_PTR result;
    };
    // The list gives 1 even for a notification other than a selection change. The slot is empty,
    // so the updates of position 1025 and angle 1014 give 0; with a payload attached, an angle's
    // update gives 1. An id the page does not know, such as 4711, gives 0.
    const Case cases[] = {
        {IDHELP, 0, 1},          {305, CBN_SELCHANGE + 1, 1}, {1001, BN_CLICKED, 1},
        {1023, EN_CHANGE, 1},    {1025, EN_CHANGE, 0},        {1014, EN_CHANGE, 0},
        {1025, EN_UPDATE, 0},    {1014, EN_UPDATE, 0},        {1003, BN_CLICKED, 0},
        {4711, EN_UPDATE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id) + ", code " + std::to_string(c.code));
        EXPECT_EQ(c.result, holdrix::EditorPageProc(page, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(c.id), c.code), 0));
    }
    EXPECT_EQ(0u, Beeps());
}

// A vessel without a record still gets a window, but the page procedure leaves it untouched: it
// fills nothing, beeps at nothing and opens no help.
TEST_F(EditorPageShowTest, AnUnregisteredVesselsPageDoesNothing) {
    const ObjectHandle plain = MakeVessel("Plain");
    page = OpenPageFor(plain);
    ASSERT_NE(nullptr, page);
    // The template's texts stay.
    EXPECT_EQ("Holdrix", Text(ids::kTitle));
    EXPECT_EQ("Holdrix version", Text(ids::kVersion));
    EXPECT_EQ("20", Text(ids::kSlotCount));
    EXPECT_TRUE(Entries().empty());

    // On a registered carrier without slots a typed number makes a beep; here the text is simply
    // left as it is.
    Type(ids::kSlotEdit, "0");
    EXPECT_EQ("0", Text(ids::kSlotEdit));
    EXPECT_EQ(0, holdrix::EditorPageProc(page, WM_COMMAND, MAKEWPARAM(IDHELP, 0), 0));
    // A second initialisation with the same vessel is turned down too, and the title keeps the
    // template's text.
    EXPECT_EQ(0, holdrix::EditorPageProc(page, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(plain)));
    EXPECT_EQ("Holdrix", Text(ids::kTitle));
    EXPECT_EQ(0u, Beeps());
    EXPECT_TRUE(headless::HelpRequests().empty());
}

}  // namespace
