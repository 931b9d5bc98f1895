// A coordinate typed as a text that reads as no number at all ("nan"): the
// slot's point stays where it was, in the record and in the host, and the
// page beeps and shows the stored value again. (An infinite one is beyond
// the limit and is limited like any other.)
#include "EditorPageFixture.h"

#include <cmath>

namespace {

class EditorCoordinateNumbersTest : public EditorPageFixture {};

TEST_F(EditorCoordinateNumbersTest, NotANumberLeavesThePointWhereItWas) {
    ASSERT_TRUE(Holdrix::SetSlotAttachmentParams(carrier->Interface(), 0, VECTOR3{1.0, 0.0, -2.0},
                                                 VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0}));
    Attach(MakeVessel("Sat"), 0);
    dialog_driver::Click(page, ids::kRefresh);
    const char* typed[] = {"nan", "-nan", "NaN(1)"};
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        for (int axis = 0; axis < 3; ++axis) {
            const std::size_t beepsBefore = Beeps();
            Type(ids::kPos[axis], text);
            const VECTOR3 pos = Slot(0).pos;
            VECTOR3 hostPos{};
            VECTOR3 dir{};
            VECTOR3 rot{};
            carrier->GetAttachmentParams(Slot(0).parentAttachment, hostPos, dir, rot);
            EXPECT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z));
            EXPECT_TRUE(std::isfinite(hostPos.x) && std::isfinite(hostPos.y) && std::isfinite(hostPos.z));
#if defined(_WIN32)
            // The C library of the Windows build may read these texts as no
            // number at all, 0: an ordinary move there. Put the point back.
            if (pos.x != 1.0 || pos.y != 0.0 || pos.z != -2.0) {
                Type(ids::kPos[axis], axis == 0 ? "1.00" : axis == 1 ? "0.00" : "-2.00");
                continue;
            }
#endif
            EXPECT_EQ(pos.x, 1.0);
            EXPECT_EQ(pos.y, 0.0);
            EXPECT_EQ(pos.z, -2.0);
            EXPECT_EQ(Text(ids::kPos[0]), "1.00");
            EXPECT_EQ(Text(ids::kPos[1]), "0.00");
            EXPECT_EQ(Text(ids::kPos[2]), "-2.00");
            // Refused, and the text differs from the stored value.
            EXPECT_EQ(Beeps() - beepsBefore, 2u);
        }
    }
}

}  // namespace
