// build -> dump -> build through the program gives the same bytes, for the
// example classes, a definition with every record kind, blocks the tool
// did not write (unread bytes, values that are not finite) and a generator
// block; what build writes is a block the module loads.

#include "DefinitionDecoder.h"
#include "DefinitionEncoder.h"
#include "DefinitionFile.h"
#include "RandomDefinition.h"
#include "ToolRun.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tool_test {

namespace {

// Checks that a block survives being dumped to text and built again. The block is either built by
// the tool from a definition file or encoded in the test and written to disk, and
// ExpectDumpRebuilds then compares the whole files. Some tests also look at the loaded fields or
// the dump's wording, since equal bytes alone would not show that a value was read or written as
// meant.
class RoundTrip : public ToolFixture {
protected:
    /// Dumps `blockFile`, builds the dump and expects the same bytes.
    void ExpectDumpRebuilds(const std::string& blockFile) {
        // dumped.toml and rebuilt.ves are overwritten by each call, so blockFile must be neither.
        const ToolResult dump = Run({"dump", blockFile});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        WriteText("dumped.toml", dump.out);
        const ToolResult rebuild = Run({"build", "dumped.toml", "-o", "rebuilt.ves"});
        ASSERT_EQ(rebuild.exitCode, 0) << rebuild.err << "\n" << dump.out;
        EXPECT_EQ(ReadBytes(blockFile), ReadBytes("rebuilt.ves")) << dump.out;
    }
};

TEST_F(RoundTrip, EveryExampleAndEveryRecordKindRebuildsTheSameBytes) {
    const std::string sources[] = {ExamplesFolder() + "HxCarrier.toml", ExamplesFolder() + "HxProbe.toml",
                                   ExamplesFolder() + "HxCrate.toml",
                                   std::string(TARNHULL_TEST_DATA_DIR) + "/EveryKind.toml"};
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        const ToolResult build = Run({"build", source, "-o", "test.ves"});
        ASSERT_EQ(build.exitCode, 0) << build.err;
        const Bytes block = ReadBytes("test.ves");
        // Loaded in the test process itself, so a block that only the tool's own dump and build
        // agree on does not pass.
        EXPECT_TRUE(tarnhull::LoadDefinitionBytes(block.data(), block.size()).Loaded());
        ExpectDumpRebuilds("test.ves");
    }
}

TEST_F(RoundTrip, EveryKindTextGivesEveryRecordKindAndItsNestedLists) {
    ASSERT_EQ(Run({"build", std::string(TARNHULL_TEST_DATA_DIR) + "/EveryKind.toml", "-o", "test.ves"}).exitCode, 0);
    const Bytes file = ReadBytes("test.ves");
    const tarnhull::DecodeOutcome loaded = tarnhull::LoadDefinitionBytes(file.data(), file.size());
    ASSERT_TRUE(loaded.Loaded());
    const VesselDef& def = loaded.definition.Def();
    const VesselDefHeader& h = def.header;
    EXPECT_EQ(h.nPropellant, 2);
    EXPECT_EQ(h.nThruster, 2);
    // Thruster 0 names group 16, so there must be at least 17 groups, 0 to 16.
    EXPECT_EQ(h.nThrusterGroup, 17);
    EXPECT_EQ(h.nExhaust, 2);
    EXPECT_EQ(h.nMesh, 3);
    EXPECT_EQ(h.nAnim, 3);
    EXPECT_EQ(h.nVc, 2);
    EXPECT_EQ(h.nTouchdownSet, 2);
    EXPECT_EQ(h.nBeacon, 2);
    EXPECT_EQ(h.nDock, 1);
    EXPECT_EQ(h.nCrew, 1);
    EXPECT_EQ(h.nAero, 3);
    EXPECT_EQ(h.albedo[0], 255);
    EXPECT_EQ(h.albedo[1], 128);
    EXPECT_EQ(def.tables.thrusters[0].groups[0], 0);
    EXPECT_EQ(def.tables.thrusters[0].groups[1], 16);
    EXPECT_EQ(def.tables.thrusters[0].groups[2], 9999);
    // Slot 0 holds 9999, outside the 17 groups, while slot 2 holds group 2: entries keep their
    // place and are not packed to the front.
    EXPECT_EQ(def.tables.thrusters[1].groups[0], 9999);
    EXPECT_EQ(def.tables.thrusters[1].groups[2], 2);
    // The keyboard scan codes of K and G, 0x25 and 0x22.
    EXPECT_EQ(def.tables.anims[0].key, 0x25);
    EXPECT_EQ(def.tables.anims[1].key, 0x22);
    EXPECT_EQ(def.tables.anims[0].nGroupLists, 2);
    EXPECT_EQ(def.tables.anims[0].groupLists[0][0], 5u);
    EXPECT_EQ(def.tables.anims[0].groupLists[0][5], 5u);
    EXPECT_EQ(def.tables.anims[0].nComponents, 2);
    // The float nearest to a quarter turn in radians.
    EXPECT_EQ(def.tables.anims[0].components[0].angle, 1.5707964f);
    EXPECT_EQ(def.tables.vcs[0].nMfd, 2);
    EXPECT_EQ(def.tables.vcs[0].mfds[1].group, 5u);
    EXPECT_TRUE(def.tables.beacons[0].spec.active);
    EXPECT_FALSE(def.tables.beacons[1].spec.active);
    EXPECT_EQ(def.tables.aero[0].anim, -1);
    EXPECT_EQ(def.tables.aero[1].anim, 2);
    EXPECT_EQ(def.tables.crew[0].crewLimit, 4);
}

TEST_F(RoundTrip, AnAnimationWithoutGroupListsDumpsWithoutThem) {
    WriteText("def.toml", "[[anim]]\nkey = \"G\"\nspeed = 0.5\n[[dock]]\n");
    ASSERT_EQ(Run({"build", "def.toml", "-o", "test.ves"}).exitCode, 0);
    const ToolResult dump = Run({"dump", "test.ves"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The expected text runs from initialState straight to the dock header, so a list key written
    // for the animation would break the match. It also shows that fields the definition left out,
    // such as keyMode, are written with their values.
    EXPECT_NE(dump.out.find("\n[[anim]]  # 0\nkeyMode = 0\nkey = \"G\"\nstate = 0\nspeed = 0.5\nposition = 0.0\n"
                            "initialState = 0.0\n\n[[dock]]  # 0\n"),
              std::string::npos)
        << dump.out;
    ExpectDumpRebuilds("test.ves");
}

TEST_F(RoundTrip, BlocksWithUnreadBytesThatTheToolDidNotWriteRebuildExactly) {
    for (const std::uint32_t seed : {3u, 17u, 4242u}) {
        SCOPED_TRACE(seed);
        WriteBytes("odd.ves", tarnhull::EncodeBlock(tarnhull::test::RandomDefinition(seed)));
        ExpectDumpRebuilds("odd.ves");
    }
}

TEST_F(RoundTrip, ValuesThatAreNotFiniteRebuildBitForBit) {
    tarnhull::test::RandomDefinitionOptions options;
    options.unreadBytes = false;
    tarnhull::VesselDefinition definition = tarnhull::test::RandomDefinition(7, options);
    VesselDef& def = definition.Def();
    // A NaN carrying payload 0x123, copied in as bits. Text that said only nan would lose the
    // payload, and the rebuilt bytes would differ.
    const std::uint64_t nanBits = 0x7ff8000000000123ull;
    std::memcpy(&def.header.size, &nanBits, sizeof nanBits);
    def.header.emptyMass = -std::numeric_limits<double>::infinity();
    // Minus zero compares equal to 0.0, so a writer that skipped zero fields by value would drop
    // this sign bit.
    def.header.reserved2 = -0.0;
    // The lines below write to anims[0], so seed 7 must yield at least one animation; if the
    // generator changes, another seed may be needed.
    ASSERT_GT(def.header.nAnim, 0);
    // Counts are only lowered here, which stays within the entries the generator made; a component
    // count of 0 stays 0, and the angle is then left alone.
    def.header.nAnim = 1;
    def.tables.anims[0].nComponents = def.tables.anims[0].nComponents > 0 ? 1 : 0;
    if (def.tables.anims[0].nComponents > 0) {
        def.tables.anims[0].components[0].angle = std::numeric_limits<float>::infinity();
    }
    WriteBytes("odd.ves", tarnhull::EncodeBlock(definition));
    ExpectDumpRebuilds("odd.ves");
    const ToolResult dump = Run({"dump", "odd.ves"});
    EXPECT_NE(dump.out.find("size = \"f64:7ff8000000000123\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("emptyMass = \"f64:fff0000000000000\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("reserved2 = -0.0"), std::string::npos) << dump.out;
}

TEST_F(RoundTrip, AGeneratorBlockIsNamedWithItsBlobSizeAndRebuilds) {
    const std::uint8_t blob[] = {0x00, 0x01, 0xFE, 0xFF, 0x7F};
    WriteBytes("gen.ves", tarnhull::EncodeGeneratorBlock(blob, sizeof blob, {0xAA, 0x00}));
    const ToolResult dump = Run({"dump", "gen.ves"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("Generator block: a blob of 5 bytes"), std::string::npos) << dump.out;
    // Two hex digits for each byte, in order, so the five bytes take ten digits.
    EXPECT_NE(dump.out.find("blob = \"0001feff7f\""), std::string::npos) << dump.out;
    ExpectDumpRebuilds("gen.ves");
}

}  // namespace

}  // namespace tool_test
