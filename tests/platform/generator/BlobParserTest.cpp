// The blob reader of our generator library: the documented example, and
// blobs it refuses with the line and the reason.
#include "FlexcraftBlob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

using flexcraft::BlobResult;
using flexcraft::ParseBlob;

/// Reads `text` from an allocation of exactly its size, without a
/// terminator, so that a read beyond the blob shows under AddressSanitizer.
BlobResult Parse(const std::string& text) {
    // An empty text still gets one byte of storage while ParseBlob is told size 0, so that case
    // has a real pointer; the null pointer has its own test.
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[text.size() + (text.empty() ? 1 : 0)]);
    std::memcpy(bytes.get(), text.data(), text.size());
    return ParseBlob(bytes.get(), text.size());
}

/// The example of FlexcraftBlob.h, line by line.
const char* const kExample =
    "flexcraft 1\n"
    "size 6.5\n"
    "mass 4200\n"
    "pmi 2.1 2.3 1.4              # principal moments of inertia, m^2\n"
    "cs 12 12 6\n"
    "rotdrag 0.7 0.7 0.3\n"
    "camera 0 1.2 3.5\n"
    "friction 0.1 0.5\n"
    "cw 0.3 0.3 0.6 0.9\n"
    "gear 0\n"
    "\n"
    "tank 800\n"
    "thruster 0 main 0 0 -3 0 0 1 20000 3500\n"
    "thruster 0 hover,7 0 -1 0 0 1 0 4000 3500\n"
    "exhaust 0 6 0.6\n"
    "mesh file ShuttleA\n"
    "mesh generated always\n"
    "touchdown 0 -2 3 -2 -2 -2 2 -2 -2\n"
    "dock 0 1.5 0 0 1 0 0 0 1\n"
    "anim 34 0.25\n"
    "rotate 0 2,3 0 0 -2 1 0 0 90\n"
    "translate 1 0 0 1 0 0 0.5\n"
    "scale 1 4 0 0 0 1 1 2\n"
    "reshape 1 scale 2 1 1 offset 0 0 3\n";

// Several records are checked by their last numbers alone, which come out right only if the parser
// has consumed the numbers before them in the right order and count.
TEST(BlobParser, ReadsTheDocumentedExample) {
    const BlobResult r = Parse(kExample);
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    const flexcraft::Craft& c = r.craft;
    EXPECT_DOUBLE_EQ(6.5, c.size);
    EXPECT_DOUBLE_EQ(4200.0, c.mass);
    EXPECT_DOUBLE_EQ(1.4, c.pmi.z);
    EXPECT_DOUBLE_EQ(6.0, c.crossSections.z);
    EXPECT_DOUBLE_EQ(0.3, c.rotDrag.z);
    EXPECT_DOUBLE_EQ(3.5, c.cameraOffset.z);
    EXPECT_DOUBLE_EQ(0.5, c.muLat);
    EXPECT_DOUBLE_EQ(0.9, c.cw[3]);
    EXPECT_EQ(0, c.gear);
    EXPECT_EQ((std::vector<double>{800.0}), c.tanks);
    ASSERT_EQ(2u, c.thrusters.size());
    EXPECT_EQ((std::vector<int>{0}), c.thrusters[0].groups);
    // Group names and numbers mix in one list: hover is 2, as main is 0 above.
    EXPECT_EQ((std::vector<int>{2, 7}), c.thrusters[1].groups);
    EXPECT_DOUBLE_EQ(-1.0, c.thrusters[1].pos.y);
    EXPECT_DOUBLE_EQ(1.0, c.thrusters[1].dir.y);
    EXPECT_DOUBLE_EQ(4000.0, c.thrusters[1].maxThrust);
    ASSERT_EQ(1u, c.exhausts.size());
    EXPECT_DOUBLE_EQ(0.6, c.exhausts[0].width);
    ASSERT_EQ(2u, c.meshes.size());
    EXPECT_EQ("ShuttleA", c.meshes[0].file);
    EXPECT_FALSE(c.meshes[0].generated);
    // A mesh record without a visibility word gets 1; the word always gives 3.
    EXPECT_EQ(1, c.meshes[0].visibility);
    EXPECT_TRUE(c.meshes[1].generated);
    EXPECT_EQ(3, c.meshes[1].visibility);
    ASSERT_EQ(1u, c.touchdownSets.size());
    // Nine numbers make three points, so p3 is 2 -2 -2 and its y is the eighth number.
    EXPECT_DOUBLE_EQ(-2.0, c.touchdownSets[0].p3.y);
    ASSERT_EQ(1u, c.docks.size());
    EXPECT_DOUBLE_EQ(1.0, c.docks[0].rot.z);
    ASSERT_EQ(1u, c.animations.size());
    const flexcraft::Animation& a = c.animations[0];
    EXPECT_EQ(34, a.key);
    EXPECT_DOUBLE_EQ(0.25, a.speed);
    ASSERT_EQ(3u, a.components.size());
    EXPECT_EQ(flexcraft::Motion::Rotate, a.components[0].motion);
    EXPECT_EQ((std::vector<std::uint32_t>{2, 3}), a.components[0].groups);
    EXPECT_DOUBLE_EQ(-2.0, a.components[0].ref.z);
    EXPECT_NEAR(1.5707963267948966, a.components[0].angle, 1e-15);
    // The rotate record gives no states, so state1 is the default 1.
    EXPECT_DOUBLE_EQ(1.0, a.components[0].state1);
    EXPECT_EQ(flexcraft::Motion::Translate, a.components[1].motion);
    EXPECT_DOUBLE_EQ(1.0, a.components[1].vec.y);
    // The last two numbers of the translate record are its states, 0 and 0.5, after mesh 1, group
    // 0 and the vector 0 1 0.
    EXPECT_DOUBLE_EQ(0.5, a.components[1].state1);
    EXPECT_EQ(flexcraft::Motion::Scale, a.components[2].motion);
    EXPECT_DOUBLE_EQ(2.0, a.components[2].vec.z);
    ASSERT_EQ(1u, c.reshapes.size());
    EXPECT_EQ(1u, c.reshapes[0].group);
    EXPECT_DOUBLE_EQ(2.0, c.reshapes[0].scale.x);
    EXPECT_DOUBLE_EQ(3.0, c.reshapes[0].offset.z);
}

TEST(BlobParser, TakesWindowsLineEndsTabsCommentsAndNoFinalLineEnd) {
    // One blob packs the layout variants together: a comment and a blank line ahead of the format
    // line, tabs between words, an indented record, a trailing comment and a last line without an
    // end. In the anim record the dash reads as key -1, and the optional third value is the start.
    const BlobResult r = Parse("# made by hand\r\n\r\nflexcraft\t1\r\n  mass\t250 # kg\r\nanim - 1 1");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    EXPECT_DOUBLE_EQ(250.0, r.craft.mass);
    ASSERT_EQ(1u, r.craft.animations.size());
    EXPECT_EQ(-1, r.craft.animations[0].key);
    EXPECT_EQ(1, r.craft.animations[0].start);
    // Without a gear record the value is -1, which keeps it distinct from the 0 that the example
    // sets.
    EXPECT_EQ(-1, Parse("flexcraft 1\n").craft.gear);
}

struct Refused {
    const char* name;
    // A std::string rather than a char pointer, as one case holds a zero byte before its end.
    std::string text;
    // Counted from 1; 0 means that the blob has no line to blame, as when it holds nothing but
    // comments.
    int line;
    const char* reason;  ///< a part of the message
};

// Tanks are numbered from 0 and the number in a tank record is its contents, so after a single
// "tank 1" a thruster on tank 1 has no tank. Values just past a limit mark the edge: group 32,
// nine groups, key 256, gear -2, a mesh name of 256 characters. The zero byte row passes its
// length, 12 + 6 + 1 + 1 = 20, because a string made from the plain literal would end at the zero.
const Refused kRefused[] = {
    {"empty blob", "", 0, "empty"},
    {"comments only", "# nothing\n\n", 0, "empty"},
    {"another format", "flexcraft 2\nmass 1\n", 1, "must start with"},
    {"no format line", "mass 1\n", 1, "must start with"},
    {"unknown record", "flexcraft 1\nwarp 9\n", 2, "unknown record \"warp\""},
    {"missing number", "flexcraft 1\nmass\n", 2, "mass expects one number"},
    {"extra word", "flexcraft 1\nmass 1 2\n", 2, "mass expects one number"},
    {"not a number", "flexcraft 1\nsize big\n", 2, "finite"},
    {"number with a tail", "flexcraft 1\nsize 1.5m\n", 2, "finite"},
    {"infinite number", "flexcraft 1\nsize inf\n", 2, "finite"},
    {"not a number at all", "flexcraft 1\npmi 1 nan 1\n", 2, "finite"},
    {"thruster without a tank", "flexcraft 1\nthruster 0 main 0 0 0 0 0 1 1 1\n", 2, "no tank"},
    {"thruster naming a later tank", "flexcraft 1\ntank 1\nthruster 1 - 0 0 0 0 0 1 1 1\n", 3, "no tank"},
    {"group twice", "flexcraft 1\ntank 1\nthruster 0 main,0 0 0 0 0 0 1 1 1\n", 3, "twice"},
    {"group above 31", "flexcraft 1\ntank 1\nthruster 0 32 0 0 0 0 0 1 1 1\n", 3, "0..31"},
    {"unknown group name", "flexcraft 1\ntank 1\nthruster 0 sideways 0 0 0 0 0 1 1 1\n", 3, "0..31"},
    {"nine groups", "flexcraft 1\ntank 1\nthruster 0 0,1,2,3,4,5,6,7,8 0 0 0 0 0 1 1 1\n", 3, "eight"},
    {"empty group", "flexcraft 1\ntank 1\nthruster 0 main, 0 0 0 0 0 1 1 1\n", 3, "0..31"},
    {"exhaust without a thruster", "flexcraft 1\nexhaust 0 1 1\n", 2, "no thruster"},
    {"mesh without a kind", "flexcraft 1\nmesh\n", 2, "file"},
    {"mesh with an unknown visibility", "flexcraft 1\nmesh generated sometimes\n", 2, "visibility"},
    {"mesh name of 256 characters", "flexcraft 1\nmesh file " + std::string(256, 'm') + "\n", 2, "255"},
    {"component before anim", "flexcraft 1\nmesh generated\nrotate 0 1 0 0 0 1 0 0 90\n", 3, "before any anim"},
    {"component of a later mesh", "flexcraft 1\nanim 1 1\nrotate 0 1 0 0 0 1 0 0 90\n", 3, "no mesh"},
    {"component with one state", "flexcraft 1\nmesh generated\nanim 1 1\ntranslate 0 1 0 1 0 0.5\n", 4,
     "two states"},
    {"component group not a number", "flexcraft 1\nmesh generated\nanim 1 1\nscale 0 a 0 0 0 1 1 1\n", 4,
     "group numbers"},
    {"key above 255", "flexcraft 1\nanim 256 1\n", 2, "0..255"},
    {"start of 2", "flexcraft 1\nanim 1 1 2\n", 2, "0 or 1"},
    {"reshape without offset", "flexcraft 1\nreshape 0 scale 1 1 1 shift 0 0 0\n", 2, "offset"},
    {"gear below -1", "flexcraft 1\ngear -2\n", 2, "-1"},
    {"a zero byte", std::string("flexcraft 1\nmass 1\0\n", 20), 2, "mass"},
};

TEST(BlobParser, RefusesMalformedBlobsWithTheLineAndTheReason) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.name);
        const BlobResult r = Parse(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(c.line, r.line);
        // The message need only contain the reason, so its other wording may change without
        // breaking the table.
        EXPECT_NE(std::string::npos, r.message.find(c.reason)) << r.message;
    }
}

TEST(BlobParser, NullBlobOfSizeZeroIsEmpty) {
    const BlobResult r = ParseBlob(nullptr, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(0, r.line);
}

TEST(BlobParser, UnknownRecordRepeatsAtMost32Characters) {
    // The message quotes the blob's own text, so the cut keeps a word of 1000 characters from
    // filling it. Comparing the full message shows that nothing marks the cut.
    const BlobResult r = Parse("flexcraft 1\n" + std::string(1000, 'w') + "\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ("unknown record \"" + std::string(32, 'w') + "\"", r.message);
}

}  // namespace
