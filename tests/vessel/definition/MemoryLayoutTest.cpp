// The decoded definition in memory: what the generator contract and the
// module rely on. On the 32-bit targets the records are the documented
// byte images, pointer words included.

#include "DefinitionDecoder.h"
#include "DefinitionSamples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace tarnhull::test {
namespace {

// Decodes one sample definition and checks where the result lies in memory, not only what it
// holds. SetUp encodes the sample into block_ and decodes it into out_ afresh for each
// DecodedSample test, and the tests read it through Def(). Links and alignment are checked on
// every target; strides and pointer words are checked only where a pointer has 32 bits, since a
// wider pointer would move the fields behind it. The last test takes its definition from
// ForGenerator instead of a decoded block.
class DecodedSample : public ::testing::Test {
protected:
    void SetUp() override {
        block_ = Encode(MakeSample());
        out_ = DecodeBlock(block_.data(), block_.size());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test follows table
        // pointers after a failed decode.
        ASSERT_EQ(out_.status, LoadStatus::Loaded);
    }

    const VesselDef& Def() const { return out_.definition.Def(); }

    static std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

    /// The pointer-sized word at `offset` bytes into `record`.
    static std::uintptr_t WordAt(const void* record, std::size_t offset) {
        // Copying the bytes avoids reading a record through an unrelated pointer type. The word is
        // as wide as a pointer of the build, 4 bytes in the 32-bit tests that use it.
        std::uintptr_t word;
        std::memcpy(&word, static_cast<const char*>(record) + offset, sizeof word);
        return word;
    }

    Bytes block_;
    DecodeOutcome out_;
};

TEST_F(DecodedSample, NestedListsAndBeaconPointersAreLinked) {
    const DefTables& t = Def().tables;
    const AnimDef& a0 = t.anims[0];
    ASSERT_EQ(a0.nGroupLists, 2);
    // Element 0 of a group list is its count and the indices follow: {2, 4, 9} holds the two
    // indices 4 and 9, while the next list is a lone 0 and holds none.
    EXPECT_EQ(a0.groupLists[0][0], 2u);
    EXPECT_EQ(a0.groupLists[0][1], 4u);
    EXPECT_EQ(a0.groupLists[0][2], 9u);
    EXPECT_EQ(a0.groupLists[1][0], 0u);
    EXPECT_EQ(t.anims[2].groupLists[0][0], 3u);
    // An index with all bits set must come through decoding unchanged.
    EXPECT_EQ(t.anims[2].groupLists[0][1], 0xFFFFFFFFu);
    EXPECT_EQ(a0.components[2].groupList, 1);
    EXPECT_EQ(a0.components[2].transform, nullptr);
    EXPECT_EQ(a0.components[2].component, nullptr);
    EXPECT_EQ(t.anims[2].components[0].mesh, 1u);
    // An animation without lists or components has null here, not a pointer to an empty array.
    EXPECT_EQ(t.anims[1].groupLists, nullptr);
    EXPECT_EQ(t.anims[1].components, nullptr);
    EXPECT_EQ(t.vcs[0].mfds[1].group, 31u);
    EXPECT_EQ(t.vcs[1].mfds, nullptr);
    for (int i = 0; i < 2; ++i) {
        // Addresses are compared, not values, so a pointer to an equal vector in another record
        // would fail.
        EXPECT_EQ(t.beacons[i].spec.pos, &t.beacons[i].pos);
        EXPECT_EQ(t.beacons[i].spec.col, &t.beacons[i].col);
    }
    EXPECT_EQ(t.blob, nullptr);
    EXPECT_EQ(t.blobSize, 0u);
}

TEST_F(DecodedSample, DoublesLieOnEightByteBoundaries) {
    const DefTables& t = Def().tables;
    EXPECT_EQ(Address(&Def().header) % 8, 0u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Address(&t.propellant[i]) % 8, 0u);
        EXPECT_EQ(Address(&t.thrusters[i].maxThrust) % 8, 0u);
        EXPECT_EQ(Address(&t.exhausts[i].lscale) % 8, 0u);
        EXPECT_EQ(Address(&t.anims[i].speed) % 8, 0u);
        EXPECT_EQ(Address(&t.vcs[i].hudSize) % 8, 0u);
        EXPECT_EQ(Address(&t.touchdownSets[i].p1) % 8, 0u);
        EXPECT_EQ(Address(&t.beacons[i].spec.size) % 8, 0u);
        EXPECT_EQ(Address(&t.docks[i].rot) % 8, 0u);
        EXPECT_EQ(Address(&t.aero[i].coef) % 8, 0u);
        // Packed on 4.
        EXPECT_EQ(Address(&t.anims[0].components[i]) % 4, 0u);
        // At a stride of 76 bytes, crew[0] on a multiple of 8 puts crew[1] 4 bytes past one, so
        // only 4 can be asked for.
        EXPECT_EQ(Address(&t.crew[i]) % 4, 0u);
    }
}

#if UINTPTR_MAX == 0xFFFFFFFFu

// Measures in bytes through char pointers, so the result does not depend on the element type.
std::ptrdiff_t Stride(const void* first, const void* second) {
    return static_cast<const char*>(second) - static_cast<const char*>(first);
}

TEST_F(DecodedSample, RecordsHaveTheDocumented32BitStridesAndPointerWords) {
    const DefTables& t = Def().tables;
    EXPECT_EQ(Stride(&t.thrusters[0], &t.thrusters[1]), 120);
    EXPECT_EQ(Stride(&t.exhausts[0], &t.exhausts[1]), 80);
    EXPECT_EQ(Stride(&t.meshes[0], &t.meshes[1]), 268);
    EXPECT_EQ(Stride(&t.anims[0], &t.anims[1]), 56);
    // The 80 bytes a component takes in the block, plus two 4-byte pointers at 80 and 84.
    EXPECT_EQ(Stride(&t.anims[0].components[0], &t.anims[0].components[1]), 88);
    EXPECT_EQ(Stride(&t.vcs[0], &t.vcs[1]), 184);
    EXPECT_EQ(Stride(&t.vcs[0].mfds[0], &t.vcs[0].mfds[1]), 12);
    EXPECT_EQ(Stride(&t.beacons[0], &t.beacons[1]), 112);
    EXPECT_EQ(Stride(&t.crew[0], &t.crew[1]), 76);
    EXPECT_EQ(Stride(&t.aero[0], &t.aero[1]), 64);

    for (int i = 0; i < 2; ++i) {
        const BeaconDef& b = t.beacons[i];
        // pos starts at 64 and col 24 bytes later at 88, which ends the record at 112, its stride.
        EXPECT_EQ(WordAt(&b, 4), Address(&b) + 64);
        EXPECT_EQ(WordAt(&b, 8), Address(&b) + 88);
    }
    const AnimDef& a0 = t.anims[0];
    EXPECT_EQ(WordAt(&a0, 48), Address(a0.groupLists));
    EXPECT_EQ(WordAt(&a0, 52), Address(a0.components));
    EXPECT_EQ(WordAt(&t.anims[1], 48), 0u);
    // The MFD pointer follows the 180 bytes of the block record and brings the stride to 184.
    EXPECT_EQ(WordAt(&t.vcs[0], 180), Address(t.vcs[0].mfds));
    EXPECT_EQ(WordAt(&a0.components[0], 80), 0u);
    EXPECT_EQ(WordAt(&a0.components[0], 84), 0u);
    // A group list in memory: n + 1 consecutive words, the count first.
    const std::uint32_t* list = a0.groupLists[0];
    EXPECT_EQ(WordAt(a0.groupLists, 0), Address(list));
    EXPECT_EQ(Stride(list, &list[2]), 8);
}

TEST_F(DecodedSample, TablesAreThirteenWordsAfterThe840ByteHeader) {
    const VesselDef& def = Def();
    EXPECT_EQ(Stride(&def.header, &def.tables), 840);
    const void* arrays[] = {def.tables.propellant, def.tables.thrusters,     def.tables.exhausts, def.tables.meshes,
                            def.tables.anims,      def.tables.vcs,           def.tables.touchdownSets,
                            def.tables.beacons,    def.tables.docks,         def.tables.crew,     def.tables.aero};
    for (std::size_t k = 0; k < 11; ++k) {
        EXPECT_NE(arrays[k], nullptr) << k;
        // The order of the array above is the order of the words: k = 10, aero, is read at byte
        // 40.
        EXPECT_EQ(WordAt(&def.tables, 4 * k), Address(arrays[k])) << k;
    }
    // Words 11 and 12, the blob pointer and its size, are zero because the decoded sample has no
    // blob.
    EXPECT_EQ(WordAt(&def.tables, 44), 0u);
    EXPECT_EQ(WordAt(&def.tables, 48), 0u);
}

TEST(GeneratorLayout, BlobIsWordElevenAndItsSizeWordTwelve) {
    const std::uint8_t blob[] = {1, 2, 3};
    const VesselDefinition d = VesselDefinition::ForGenerator(blob, sizeof blob);
    std::uint32_t words[13];
    // Takes the 13 words, 52 bytes, in one copy, so the checks see raw positions and not named
    // members.
    std::memcpy(words, &d.Def().tables, sizeof words);
    EXPECT_EQ(words[11], reinterpret_cast<std::uintptr_t>(d.Def().tables.blob));
    EXPECT_EQ(words[12], 3u);
}

#endif

}  // namespace
}  // namespace tarnhull::test
