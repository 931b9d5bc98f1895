// A rotation angle of a blob becomes a single-precision number in the
// definition: one that reads as a finite number of degrees but does not fit
// there in radians is out of range and refuses the blob, like any number out
// of range; the largest that fits is taken.
#include "FlexcraftBlob.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace {

flexcraft::BlobResult Parse(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return flexcraft::ParseBlob(bytes.data(), bytes.size());
}

std::string RotationBlob(const std::string& degrees) {
    return "flexcraft 1\nmesh generated\nanim 1 1\nrotate 0 1 0 0 0 1 0 0 " + degrees + "\n";
}

TEST(BlobAngleRange, AngleBeyondSinglePrecisionInRadiansIsRefused) {
    for (const char* degrees : {"1e300", "-1e300", "2e40"}) {
        SCOPED_TRACE(degrees);
        const flexcraft::BlobResult r = Parse(RotationBlob(degrees));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(4, r.line);
        EXPECT_NE(std::string::npos, r.message.find("angle")) << r.message;
    }
}

TEST(BlobAngleRange, LargeAngleThatFitsIsTaken) {
    const flexcraft::BlobResult r = Parse(RotationBlob("1e38"));
    ASSERT_TRUE(r.ok) << r.message;
    const double angle = r.craft.animations[0].components[0].angle;
    EXPECT_LE(angle, FLT_MAX);
    EXPECT_GT(angle, 1e36);
}

}  // namespace
