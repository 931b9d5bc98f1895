// The whole-number rules of the editor page's angles.
#include "EditorPage.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// An input angle and its expected result after at most one turn of 360 degrees has been added or
// taken away.
struct Wrapped {
    int degrees;
    int wrapped;
};

// GoogleTest finds this by argument-dependent lookup and shows the input angle as the parameter of
// a failing case.
void PrintTo(const Wrapped& w, std::ostream* out) {
    *out << w.degrees;
}

class WrapDegreesTest : public ::testing::TestWithParam<Wrapped> {};

TEST_P(WrapDegreesTest, FoldsOneTurn) {
    EXPECT_EQ(GetParam().wrapped, holdrix::page::WrapDegrees(GetParam().degrees));
}

// 190 - 360 gives -170, but 600 - 360 gives 240, which stays outside the half turn because no
// second turn is removed. Both 180 and -180 are kept as they are.
INSTANTIATE_TEST_SUITE_P(, WrapDegreesTest,
                         ::testing::Values(Wrapped{190, -170}, Wrapped{-190, 170},
                                           Wrapped{600, 240}, Wrapped{-600, -240},
                                           Wrapped{180, 180}, Wrapped{-180, -180},
                                           Wrapped{181, -179}, Wrapped{185, -175},
                                           Wrapped{540, 180}, Wrapped{0, 0},
                                           Wrapped{45, 45}));

struct Rounded {
    double x;
    int nearest;
};

void PrintTo(const Rounded& r, std::ostream* out) {
    *out << r.x;
}

class NearestIntTest : public ::testing::TestWithParam<Rounded> {};

TEST_P(NearestIntTest, RoundsHalvesUpwards) {
    EXPECT_EQ(GetParam().nearest, holdrix::page::NearestInt(GetParam().x));
}

// The results match floor(x + 0.5): -12.5 becomes -12, where rounding halves away from zero would
// give -13.
INSTANTIATE_TEST_SUITE_P(, NearestIntTest,
                         ::testing::Values(Rounded{12.5, 13}, Rounded{-12.5, -12},
                                           Rounded{12.49, 12}, Rounded{-12.51, -13},
                                           Rounded{0.0, 0}, Rounded{-0.4, 0},
                                           Rounded{179.99999, 180}, Rounded{-171.9, -172}));

}  // namespace
