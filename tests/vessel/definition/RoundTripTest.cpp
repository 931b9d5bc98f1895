// Decoding and encoding are inverse: a block decodes and encodes back to
// the same bytes, the gap, names, padding, reserved and unnamed words and
// beacon file words included; a definition encodes and decodes back to
// itself.

#include "DefinitionCompare.h"
#include "DefinitionDecoder.h"
#include "DefinitionEncoder.h"
#include "DefinitionSamples.h"

#include <gtest/gtest.h>

#include <random>

namespace tarnhull::test {
namespace {

// Goes both ways from one sample: the decoded definition must equal the sample, and encoding it
// again must give the same block. The second check also covers what SameDefinition might not
// compare.
TEST(RoundTrip, DefinitionEncodesAndDecodesToItself) {
    const VesselDefinition sample = MakeSample();
    const Bytes block = Encode(sample);
    const DecodeOutcome out = DecodeBlock(block.data(), block.size());
    ASSERT_EQ(out.status, LoadStatus::Loaded);
    EXPECT_TRUE(SameDefinition(out.definition, sample));
    EXPECT_EQ(EncodeBlock(out.definition), block);

    // The comparison sees a change in a nested record.
    DecodeOutcome other = DecodeBlock(block.data(), block.size());
    // A separate decode supplies the copy to alter, so the first result stays intact as the
    // reference. Without this check a SameDefinition that returned true for any input would pass
    // the test above.
    other.definition.Def().tables.vcs[0].mfds[1].mfd = 7;
    EXPECT_FALSE(SameDefinition(out.definition, other.definition));
}

TEST(RoundTrip, BlockDecodesAndEncodesToTheSameBytesWhateverItsIgnoredBytesHold) {
    const DefinitionShape shape = SampleShape();
    const SectionOffsets o = OffsetsOf(shape);
    const Bytes sample = Encode(MakeSample());
    // Bytes no check reads: names, padding, reserved and unnamed words,
    // beacon pointer words, padding and active flag, and the gap.
    struct Range {
        std::size_t from, size;
    };
    // Each pair is an absolute start and a length, so {612, 4} covers bytes 612 to 615. The later
    // entries add a section offset and a record stride, because those sections move with the
    // counts in the shape.
    std::vector<Range> ignored = {{4, 516}, {612, 4}, {712, 16}, {731, 5}, {836, 4}};
    // Thruster records are 120 bytes apart and exhaust records 80. For the last thruster, i = 2
    // gives 240 + 116 = 356, so its final four bytes, 356 to 359 of the section, are filled. The
    // bound of 3 has to match the sample's counts, or the ranges would run into the next section.
    for (std::size_t i = 0; i < 3; ++i) {
        ignored.push_back({o.thrusters + 120 * i + 116, 4});
        ignored.push_back({o.exhausts + 80 * i + 4, 4});
        ignored.push_back({o.exhausts + 80 * i + 12, 4});
    }
    // Of the 268 bytes of a mesh record, 256 to 259 and 264 to 265 keep the sample's values. In a
    // beacon record, 4 to 15 hold the two pointer words and four more bytes, and byte 56 is the
    // active byte.
    for (std::size_t i = 0; i < 2; ++i) {
        ignored.push_back({o.meshes + 268 * i, 256});
        ignored.push_back({o.meshes + 268 * i + 260, 4});
        ignored.push_back({o.meshes + 268 * i + 266, 2});
        ignored.push_back({o.beacons + 112 * i + 4, 12});
        ignored.push_back({o.beacons + 112 * i + 56, 8});
    }
    ignored.push_back({o.gap, 5});
    // A fixed seed gives the same byte sequence on each run, so a round number printed by a
    // failure can be reproduced.
    std::mt19937 random(20060425);
    for (int round = 0; round < 20; ++round) {
        // Each round starts again from the sample, so a failure depends on that round's bytes
        // alone.
        Bytes block = sample;
        for (const Range& r : ignored) {
            for (std::size_t k = 0; k < r.size; ++k) {
                block.at(r.from + k) = static_cast<std::uint8_t>(random());
            }
        }
        const DecodeOutcome out = DecodeBlock(block.data(), block.size());
        ASSERT_EQ(out.status, LoadStatus::Loaded) << round;
        EXPECT_EQ(EncodeBlock(out.definition), block) << round;
    }
}

TEST(RoundTrip, EveryAcceptedBlockEncodesBackByteForByte) {
    // Random changes anywhere (counts, indices, values, the tail): a block
    // that still decodes writes back to exactly its bytes; one that does
    // not leaves nothing loaded.
    const Bytes sample = Encode(MakeSample());
    std::mt19937 random(1336);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes block = sample;
        // One to four changes, each flipping a single bit. Two changes can hit the same bit and
        // cancel out, which leaves the sample itself, still a valid case.
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k) {
            block.at(random() % block.size()) ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
        const DecodeOutcome out = DecodeBlock(block.data(), block.size());
        if (out.Loaded()) {
            ++accepted;
            EXPECT_EQ(EncodeBlock(out.definition), block) << round;
        } else {
            // A refused block must leave the definition empty and not half filled, so Kind is
            // checked even though the status already says that loading failed.
            EXPECT_EQ(out.definition.Kind(), BlockKind::None) << round;
        }
    }
    // Keeps the byte comparison from passing for want of cases: at least 1001 of the 3000 rounds
    // must decode. A stricter decoder or another seed can bring the count below this without any
    // fault in the encoder.
    EXPECT_GT(accepted, 1000);
}

TEST(RoundTrip, GapOfAnySizeIsKept) {
    VesselDefinition d = MakeSample();
    // Covers no gap at all, sizes on both sides of 8, and one far larger than the rest.
    for (const std::size_t size : {0u, 1u, 7u, 8u, 9u, 1000u}) {
        // assign replaces the whole gap, so nothing of the previous size carries over although d
        // is reused.
        d.Extras().gap.assign(size, 0xAB);
        const Bytes block = Encode(d);
        const DecodeOutcome out = DecodeBlock(block.data(), block.size());
        ASSERT_EQ(out.status, LoadStatus::Loaded) << size;
        EXPECT_EQ(out.definition.Extras().gap, d.Extras().gap);
        EXPECT_EQ(EncodeBlock(out.definition), block);
    }
}

TEST(RoundTrip, GeneratorBlockEncodesBackByteForByte) {
    const std::uint8_t bytes[] = {0, 1, 2, 3, 250};
    // Goes down to an empty blob, the case in which the table holds a null pointer with a size of
    // 0.
    for (const std::uint32_t size : {5u, 1u, 0u}) {
        SCOPED_TRACE(size);
        const VesselDefinition d = VesselDefinition::ForGenerator(bytes, size, {7, 7, 7});
        const DefTables& t = d.Def().tables;
        ASSERT_EQ(t.blobSize, size);
        // The blob is held whenever it has a byte.
        ASSERT_EQ(t.blob != nullptr, size != 0);
        // For size 0 both ranges are empty, and adding 0 to the null blob is allowed, so this line
        // needs no branch of its own.
        EXPECT_EQ(Bytes(t.blob, t.blob + t.blobSize), Bytes(bytes, bytes + size));
        const Bytes block = Encode(d);
        // The size grows only with the blob: 20, 16 and 15 bytes for blobs of 5, 1 and 0.
        ASSERT_EQ(block.size(), 4 + size + 3 + 8);
        const DecodeOutcome out = DecodeBlock(block.data(), block.size());
        ASSERT_EQ(out.status, LoadStatus::Loaded);
        EXPECT_TRUE(SameDefinition(out.definition, d));
        EXPECT_EQ(EncodeBlock(out.definition), block);
    }
}

TEST(BeaconWords, NeverReachMemoryAndAreWrittenBack) {
    const SectionOffsets o = OffsetsOf(SampleShape());
    const Bytes sample = Encode(MakeSample());
    for (const std::uint32_t word : {0u, 0xFFFFFFFFu, 0x00401000u}) {
        Bytes block = sample;
        // Patches only the second beacon: 112 skips the first record, and the words lie 4 and 8
        // bytes into the next.
        PutU32(block, o.beacons + 112 + 4, word);
        // The XOR makes the two words differ, 0 against 0x55 for instance, so swapping them on the
        // way in or out would show.
        PutU32(block, o.beacons + 112 + 8, word ^ 0x55u);
        const DecodeOutcome out = DecodeBlock(block.data(), block.size());
        ASSERT_EQ(out.status, LoadStatus::Loaded);
        for (int i = 0; i < 2; ++i) {
            const BeaconDef& b = out.definition.Def().tables.beacons[i];
            // The spec's pointers must lead to the fields of their own record, whatever the file
            // held. Both beacons are checked, though only the second was patched.
            EXPECT_EQ(b.spec.pos, &b.pos) << word;
            EXPECT_EQ(b.spec.col, &b.col) << word;
        }
        EXPECT_EQ(out.definition.Extras().beacons[1].posWord, word);
        EXPECT_EQ(out.definition.Extras().beacons[1].colWord, word ^ 0x55u);
        EXPECT_EQ(EncodeBlock(out.definition), block);
    }
}

TEST(BeaconWords, ActiveByteIsKeptWhileItAgreesWithTheFlag) {
    const SectionOffsets o = OffsetsOf(SampleShape());
    const std::size_t active = o.beacons + 56;
    const Bytes block = Encode(MakeSample());
    // The test needs a value other than 0 and 1 here: only then can a kept byte be told from one
    // rebuilt from the flag.
    ASSERT_EQ(block.at(active), 2);
    DecodeOutcome out = DecodeBlock(block.data(), block.size());
    ASSERT_EQ(out.status, LoadStatus::Loaded);
    // A reference into the decoded definition, so a change to the flag below is seen by the next
    // EncodeBlock.
    BEACONLIGHTSPEC& spec = out.definition.Def().tables.beacons[0].spec;
    EXPECT_TRUE(spec.active);
    EXPECT_EQ(EncodeBlock(out.definition).at(active), 2);
    // The kept byte 2 now contradicts the flag, so the flag wins and 0 is written.
    spec.active = false;
    EXPECT_EQ(EncodeBlock(out.definition).at(active), 0);
    // Sets the flag of the other beacon, whose active byte lies 112 bytes further on; a true flag
    // is expected there as 1.
    out.definition.Def().tables.beacons[1].spec.active = true;
    EXPECT_EQ(EncodeBlock(out.definition).at(active + 112), 1);
}

TEST(AnimId, OnFileIsDecodedAndWrittenBackAsItWas) {
    const SectionOffsets o = OffsetsOf(SampleShape());
    Bytes block = Encode(MakeSample());
    // The id is the first word of an animation record, so this changes record 0 only. Record 1
    // keeps the sample's id, which shows that neither value is replaced while decoding.
    PutU32(block, o.anims, 0xFFFFFFFFu);
    const DecodeOutcome out = DecodeBlock(block.data(), block.size());
    ASSERT_EQ(out.status, LoadStatus::Loaded);
    EXPECT_EQ(out.definition.Def().tables.anims[0].animId, 0xFFFFFFFFu);
    EXPECT_EQ(out.definition.Def().tables.anims[1].animId, 0xDEAD0001u);
    EXPECT_EQ(EncodeBlock(out.definition), block);
}

TEST(Crew, ThreeRecordsFollowAt76Bytes) {
    const SectionOffsets o = OffsetsOf(SampleShape());
    const Bytes block = Encode(MakeSample());
    for (std::size_t i = 0; i < 3; ++i) {
        // The limit is the last word of a 76-byte record. For i = 1 it is read at 76 + 72 = 148
        // and must be 5.
        EXPECT_EQ(GetU32(block, o.crew + 76 * i + 72), 4 + i);
    }
    const DecodeOutcome out = DecodeBlock(block.data(), block.size());
    ASSERT_EQ(out.status, LoadStatus::Loaded);
    const CrewDef* crew = out.definition.Def().tables.crew;
    // Has to hold before the loop, which indexes three records.
    ASSERT_EQ(out.definition.Def().header.nCrew, 3);
    for (int i = 0; i < 3; ++i) {
        // Packed on 4: copy the double before a reference binds to it.
        const double evaPosX = crew[i].evaPos.x;
        EXPECT_EQ(crew[i].crewLimit, 4 + i);
        EXPECT_EQ(evaPosX, i);
        // Measures the stride in memory in bytes: 0, 76 and 152. Padding added to CrewDef would
        // change it.
        EXPECT_EQ(reinterpret_cast<const char*>(&crew[i]) - reinterpret_cast<const char*>(crew), 76 * i);
    }
}

TEST(Encoder, RefusesACountWithoutItsArray) {
    // Each array missing alone, the other arrays of its record present.
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(VesselDef&);
    } cases[] = {
        {"docks", [](VesselDef& d) { d.tables.docks = nullptr; }},
        {"one group list", [](VesselDef& d) { d.tables.anims[0].groupLists[1] = nullptr; }},
        {"the group lists", [](VesselDef& d) { d.tables.anims[0].groupLists = nullptr; }},
        {"the components", [](VesselDef& d) { d.tables.anims[0].components = nullptr; }},
        {"the MFD entries", [](VesselDef& d) { d.tables.vcs[0].mfds = nullptr; }},
    };
    for (const auto& c : cases) {
        // A fresh sample for each case, so an array removed by an earlier case cannot be the
        // reason for the refusal.
        VesselDefinition d = MakeSample();
        c.change(d.Def());
        // The encoder reports a refusal as an empty block, so callers have to test for that before
        // using the bytes.
        EXPECT_TRUE(EncodeBlock(d).empty()) << c.name;
    }
}

}  // namespace
}  // namespace tarnhull::test
