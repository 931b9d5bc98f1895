// Finding the block at the end of a file and telling its kind: the trailing
// magic, tailSize, and the header magic of a static block.

#include "BlockLocation.h"
#include "DefinitionDecoder.h"
#include "DefinitionFile.h"
#include "DefinitionSamples.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstring>

namespace tarnhull::test {
namespace {

/// A stand-in for the module file in front of its block.
Bytes ModuleBytes(std::size_t n) {
    // A fixed pattern that starts 3, 10, 17 and repeats every 256 bytes, so each run uses the same
    // input.
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return bytes;
}

// Takes the first part by value, so the caller's bytes are unchanged.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// One mesh, two touchdown sets, one crew record, four unread bytes.
VesselDefinition FramingExample() {
    DefinitionShape shape;
    shape.nMesh = 1;
    shape.nTouchdownSet = 2;
    shape.nCrew = 1;
    // Gives zero values that pass the check, so the framing tests can reach Loaded without setting
    // every field.
    VesselDefinition d = MakeValid(shape);
    std::strcpy(d.Def().tables.meshes[0].file, "Example");
    d.Def().tables.crew[0].crewLimit = 3;
    d.Extras().gap = {0xDE, 0xAD, 0xBE, 0xEF};
    return d;
}

TEST(Framing, ExampleBlockIsTheLast1340BytesOfItsFile) {
    const Bytes block = Encode(FramingExample());
    // 840 for the header, 268 for the mesh, 144 for two touchdown sets, 76 for the crew record, 4
    // for the gap and 8 for the tail.
    ASSERT_EQ(block.size(), 1340u);
    EXPECT_EQ(GetU32(block, 1332), VDEF_MAGIC);
    // tailSize counts everything in the block except its own 4 bytes: 1340 - 4.
    EXPECT_EQ(GetU32(block, 1336), 1336u);

    const Bytes file = Concat(ModuleBytes(3000), block);
    const std::string path = WriteTestFile(file);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    BlockLocation where;
    EXPECT_EQ(LocateBlockInFile(f, where), LoadStatus::Loaded);
    EXPECT_EQ(where.kind, BlockKind::Static);
    EXPECT_EQ(where.tailSize, 1336u);
    // The file has 4340 bytes, and 4340 - 4 - 1336 = 3000, exactly where the bytes in front end.
    EXPECT_EQ(where.start, 3000u);
    EXPECT_EQ(where.size, 1340u);
    // Locating also leaves the file positioned at the start of the block, so a caller can read it
    // from there.
    EXPECT_EQ(std::ftell(f), 3000);
    std::fclose(f);

    // The same content through the file and through memory; both have to give the same result.
    const DecodeOutcome outcomes[] = {LoadDefinitionFile(path.c_str()), LoadDefinitionBytes(file.data(), file.size())};
    for (const DecodeOutcome& out : outcomes) {
        // Must be fatal: the lines below follow pointers into arrays that exist only after a
        // successful load.
        ASSERT_EQ(out.status, LoadStatus::Loaded);
        EXPECT_EQ(out.kind, BlockKind::Static);
        const VesselDef& def = out.definition.Def();
        EXPECT_EQ(def.header.nMesh, 1);
        EXPECT_EQ(def.header.nTouchdownSet, 2);
        EXPECT_EQ(def.header.nCrew, 1);
        EXPECT_STREQ(def.tables.meshes[0].file, "Example");
        EXPECT_EQ(def.tables.crew[0].crewLimit, 3);
        EXPECT_EQ(out.definition.Extras().gap, (Bytes{0xDE, 0xAD, 0xBE, 0xEF}));
    }
    std::remove(path.c_str());
}

TEST(Framing, AllZeroBlockIsTheHeaderAloneWithTailSize844) {
    // Built by hand and not by the encoder, so the comparison below checks the encoder against
    // independent bytes.
    Bytes block(840, 0);
    PutU32(block, 0, VDEF_MAGIC);
    // Adds room for the two tail words after the 840-byte header.
    block.resize(848, 0);
    PutU32(block, 840, VDEF_MAGIC);
    // 848 bytes in the block less the 4 of tailSize itself.
    PutU32(block, 844, 844);
    // Also shows that allocation sets the header magic, the only nonzero word in the body.
    EXPECT_EQ(Encode(VesselDefinition::Allocate(DefinitionShape{})), block);

    const DecodeOutcome out = LoadDefinitionBytes(block.data(), block.size());
    ASSERT_EQ(out.status, LoadStatus::Loaded);
    const VesselDef& def = out.definition.Def();
    EXPECT_EQ(def.header.nAnim, 0);
    // A count of 0 gives a null array pointer, so code must look at the count before using it.
    EXPECT_EQ(def.tables.anims, nullptr);
    EXPECT_EQ(def.tables.beacons, nullptr);
    EXPECT_TRUE(out.definition.Extras().gap.empty());
}

// A row gives either a literal tailSize or an offset from the right one. As 0 selects the offset
// form, a literal tailSize of 0 cannot be expressed.
struct TailCase {
    const char* name;
    std::uint32_t tailSize;  ///< 0 here means "the right value"
    std::int64_t adjust;     ///< added to the right value
    LoadStatus expected;
};

void PrintTo(const TailCase& c, std::ostream* os) { *os << c.name; }

class TailSize : public ::testing::TestWithParam<TailCase> {};

TEST_P(TailSize, IsCheckedAgainstTheFileLengthInSixtyFourBits) {
    const TailCase& c = GetParam();
    // The block is the whole file: the right tailSize is the length - 4.
    Bytes file = Encode(FramingExample());
    // 1336 for this example, whose 1340-byte block is the whole file.
    const std::uint32_t right = static_cast<std::uint32_t>(file.size() - 4);
    // The sum is made in signed 64 bits so that an adjustment of -1 works, then narrowed to the
    // 32-bit word the file holds.
    const std::uint32_t tailSize =
        c.tailSize != 0 ? c.tailSize : static_cast<std::uint32_t>(static_cast<std::int64_t>(right) + c.adjust);
    PutU32(file, file.size() - 4, tailSize);

    BlockLocation where;
    const LoadStatus located = LocateBlockInBytes(file.data(), file.size(), where);
    // Bytes in memory and a file on disk have to be refused with the same status.
    EXPECT_EQ(LoadDefinitionBytes(file.data(), file.size()).status, c.expected);
    const std::string path = WriteTestFile(file);
    EXPECT_EQ(LoadDefinitionFile(path.c_str()).status, c.expected);
    std::remove(path.c_str());
    // The locating step alone is asked only about BadTailSize; for the other rows just the status
    // of the whole load is compared.
    if (c.expected == LoadStatus::BadTailSize) {
        EXPECT_EQ(located, LoadStatus::BadTailSize);
    }
}

// With 1340 bytes, a tailSize of 1337 would need a block of 1341, one more than there is. 1335
// fits but starts one byte late, so the header magic is misread. 0xFFFFFFFC + 4 is 2^32, which has
// to be seen as too large and not as 0. A tailSize of 3 cannot cover the 4-byte magic, while 4
// covers it and leaves an empty body, hence Truncated.
INSTANTIATE_TEST_SUITE_P(
    Cases, TailSize,
    ::testing::Values(TailCase{"Exact", 0, 0, LoadStatus::Loaded},
                      TailCase{"OneBeyondTheFile", 0, 1, LoadStatus::BadTailSize},
                      // The block would start at the header's second byte.
                      TailCase{"OneShort", 0, -1, LoadStatus::WrongHeaderMagic},
                      TailCase{"AllOnes", 0xFFFFFFFFu, 0, LoadStatus::BadTailSize},
                      // The block would be 2^32 bytes: 0 in 32-bit arithmetic.
                      TailCase{"WrapsToZero", 0xFFFFFFFCu, 0, LoadStatus::BadTailSize},
                      TailCase{"BelowItsMagic", 3, 0, LoadStatus::BadTailSize},
                      TailCase{"OnlyTheMagic", 4, 0, LoadStatus::Truncated}),
    [](const ::testing::TestParamInfo<TailCase>& info) { return std::string(info.param.name); });

TEST(Framing, FileWithoutBlockLoadsNothing) {
    struct Case {
        const char* name;
        Bytes file;
        LoadStatus expected;
    };
    Bytes noMagic = ModuleBytes(4096);
    // Offset 4088 is 8 bytes before the end, where the trailing magic is read.
    PutU32(noMagic, 4088, 0xAEAADBCEu);
    Bytes byteSwapped = Encode(FramingExample());
    // Only the trailing magic changes; the body and tailSize stay valid, so the magic alone causes
    // the refusal.
    PutU32(byteSwapped, byteSwapped.size() - 8, 0xCDDBAAAEu);
    const Case cases[] = {
        {"empty", {}, LoadStatus::NoTail},
        {"seven bytes", Bytes(7, 0), LoadStatus::NoTail},
        {"module without block", noMagic, LoadStatus::UnknownMagic},
        {"byte-swapped magic", byteSwapped, LoadStatus::UnknownMagic},
    };
    // Seven bytes cannot hold the 8-byte tail and give NoTail, like the empty file; the longer
    // rows get as far as the magic and give UnknownMagic.
    for (const Case& c : cases) {
        const DecodeOutcome fromBytes = LoadDefinitionBytes(c.file.data(), c.file.size());
        EXPECT_EQ(fromBytes.status, c.expected) << c.name;
        EXPECT_EQ(fromBytes.kind, BlockKind::None) << c.name;
        EXPECT_EQ(fromBytes.definition.Kind(), BlockKind::None) << c.name;
        const std::string path = WriteTestFile(c.file);
        EXPECT_EQ(LoadDefinitionFile(path.c_str()).status, c.expected) << c.name;
        std::remove(path.c_str());
    }
}

TEST(Framing, MissingFileCannotOpen) {
    const std::string path = ::testing::TempDir() + "definition_no_such_file.ves";
    // Clears away a leftover of the same name, so that the open is sure to find nothing.
    std::remove(path.c_str());
    const DecodeOutcome out = LoadDefinitionFile(path.c_str());
    EXPECT_EQ(out.status, LoadStatus::CannotOpen);
    EXPECT_EQ(out.definition.Kind(), BlockKind::None);
}

TEST(Framing, WrongHeaderMagicLoadsNothing) {
    VesselDefinition d = FramingExample();
    // Only the header's magic changes. The encoder still writes a static tail, so the two magics
    // disagree.
    d.Def().header.magic = VGEN_MAGIC;
    const Bytes block = Encode(d);
    const DecodeOutcome out = DecodeBlock(block.data(), block.size());
    EXPECT_EQ(out.status, LoadStatus::WrongHeaderMagic);
    // The kind comes from the tail and is reported even though the load failed, whereas the
    // definition itself stays empty.
    EXPECT_EQ(out.kind, BlockKind::Static);
    EXPECT_EQ(out.definition.Kind(), BlockKind::None);
    ASSERT_EQ(out.problems.size(), 1u);
    EXPECT_STREQ(out.problems[0].field, "magic");
    // The value reported is the one found in the header.
    EXPECT_EQ(out.problems[0].value, VGEN_MAGIC);
}

TEST(Framing, DecodeRefusesATailThatDoesNotSpanTheBytesGiven) {
    const Bytes block = Encode(FramingExample());
    // One byte in front makes the input longer than tailSize + 4. DecodeBlock wants exactly the
    // block and does not search for it, unlike the functions that load a file.
    const Bytes longer = Concat(ModuleBytes(1), block);
    EXPECT_EQ(DecodeBlock(longer.data(), longer.size()).status, LoadStatus::BadTailSize);
    EXPECT_EQ(DecodeBlock(block.data(), block.size()).status, LoadStatus::Loaded);
}

TEST(GeneratorBlock, DecodesAsItsBlobAndGap) {
    // The terminator is part of the blob, so its size is 5 and not 4.
    const std::uint8_t blob[] = {'f', 'l', 'e', 'x', 0};
    const Bytes block = Encode(VesselDefinition::ForGenerator(blob, sizeof blob, {9}));
    // The blobSize word, the blob, the gap byte and the tail, 18 bytes in all.
    ASSERT_EQ(block.size(), 4u + 5u + 1u + 8u);
    EXPECT_EQ(GetU32(block, 0), 5u);
    EXPECT_EQ(GetU32(block, block.size() - 8), VGEN_MAGIC);

    const Bytes file = Concat(ModuleBytes(100), block);
    const std::string path = WriteTestFile(file);
    const DecodeOutcome out = LoadDefinitionFile(path.c_str());
    std::remove(path.c_str());
    ASSERT_EQ(out.status, LoadStatus::Loaded);
    EXPECT_EQ(out.kind, BlockKind::Generator);
    ASSERT_EQ(out.definition.Kind(), BlockKind::Generator);
    const DefTables& t = out.definition.Def().tables;
    ASSERT_EQ(t.blobSize, 5u);
    // Compared by length, so the zero at the end is checked too.
    EXPECT_EQ(Bytes(t.blob, t.blob + t.blobSize), Bytes(blob, blob + sizeof blob));
    EXPECT_EQ(t.anims, nullptr);
    EXPECT_EQ(out.definition.Extras().gap, Bytes{9});
}

TEST(GeneratorBlock, BlobSizeBeyondItsBytesLoadsNothing) {
    const std::uint8_t blob[] = {1, 2, 3, 4, 5};
    // After the blobSize word the body has 6 bytes, 5 of blob and 1 of gap.
    const Bytes block = Encode(VesselDefinition::ForGenerator(blob, sizeof blob, {9}));
    struct Case {
        std::uint32_t blobSize;
        LoadStatus expected;
        std::size_t gap;
    };
    // Up to 6 the blob fits and the rest becomes gap: a size of 6 leaves 0 and a size of 0 leaves
    // all 6. From 7 on it is too long. The all-ones size has to be refused too, which a 32-bit sum
    // of size and offset could miss by wrapping.
    const Case cases[] = {
        {6, LoadStatus::Loaded, 0},  // the gap byte becomes blob
        {7, LoadStatus::BlobTooLong, 0},
        {0xFFFFFFFFu, LoadStatus::BlobTooLong, 0},
        {0, LoadStatus::Loaded, 6},
    };
    for (const Case& c : cases) {
        // Patches a copy, so each case starts from the valid block.
        Bytes patched = block;
        PutU32(patched, 0, c.blobSize);
        const DecodeOutcome out = DecodeBlock(patched.data(), patched.size());
        EXPECT_EQ(out.status, c.expected) << c.blobSize;
        if (c.expected == LoadStatus::Loaded) {
            EXPECT_EQ(out.definition.Def().tables.blobSize, c.blobSize);
            EXPECT_EQ(out.definition.Extras().gap.size(), c.gap);
        } else {
            EXPECT_EQ(out.definition.Kind(), BlockKind::None);
            ASSERT_EQ(out.problems.size(), 1u);
            EXPECT_EQ(out.problems[0].record, RecordKind::Blob);
            EXPECT_STREQ(out.problems[0].field, "blobSize");
        }
    }
    // A tail with no room for blobSize.
    for (std::size_t body = 0; body < 4; ++body) {
        // Bodies of 0 to 3 bytes cannot hold the 4-byte size. CutBody writes a matching tail, so
        // the result is Truncated and not BadTailSize.
        const Bytes cut = CutBody(block, body);
        EXPECT_EQ(DecodeBlock(cut.data(), cut.size()).status, LoadStatus::Truncated) << body;
    }
}

}  // namespace
}  // namespace tarnhull::test
