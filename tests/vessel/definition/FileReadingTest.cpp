// Reading a block from its file: the file's bytes are read a piece at a
// time while they are decoded, so records and lists that cross from one
// piece to the next, and ones longer than a piece, must come out as the
// block's bytes decoded from memory give them.

#include "BlockLocation.h"
#include "DefinitionCompare.h"
#include "DefinitionDecoder.h"
#include "DefinitionFile.h"
#include "DefinitionSamples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tarnhull::test {
namespace {

/// Animations whose components together span several pieces, each
/// component's values telling where it belongs.
VesselDefinition ManyComponents() {
    DefinitionShape shape;
    shape.nMesh = 1;
    constexpr int kAnims = 700;
    constexpr int kComponents = 37;
    shape.anims.assign(kAnims, {1, kComponents});
    shape.groupListSizes.assign(kAnims, 3);
    VesselDefinition d = MakeValid(shape);
    for (int i = 0; i < kAnims; ++i) {
        AnimDef& a = d.Def().tables.anims[i];
        a.speed = 1.0 + i;
        for (std::uint32_t j = 1; j <= 3; ++j) {
            a.groupLists[0][j] = static_cast<std::uint32_t>(i * 3) + j;
        }
        for (int c = 0; c < kComponents; ++c) {
            AnimComponentDef& x = a.components[c];
            x.ref = VECTOR3{1.0 * i, 1.0 * c, 0.5};
            x.state1 = 1.0;
        }
    }
    return d;
}

/// One group list much longer than a piece, between two short ones.
VesselDefinition LongGroupList() {
    DefinitionShape shape;
    shape.nMesh = 1;
    shape.anims = {{1, 1}, {1, 2}, {1, 1}};
    shape.groupListSizes = {5, 300000, 7};
    shape.nBeacon = 2;
    VesselDefinition d = MakeValid(shape);
    std::uint32_t* longList = d.Def().tables.anims[1].groupLists[0];
    for (std::uint32_t j = 1; j <= 300000; ++j) {
        longList[j] = j * 2654435761u;
    }
    d.Extras().gap = {1, 2, 3};
    return d;
}

/// A generator block whose blob is longer than a piece.
VesselDefinition LongBlob() {
    Bytes blob(1500000);
    for (std::size_t i = 0; i < blob.size(); ++i) {
        blob[i] = static_cast<std::uint8_t>(i * 31 + i / 977);
    }
    return VesselDefinition::ForGenerator(blob.data(), static_cast<std::uint32_t>(blob.size()), {7, 8});
}

TEST(FileReading, BlocksLongerThanAPieceLoadAsTheirBytesDecode) {
    struct Case {
        const char* name;
        std::function<VesselDefinition()> make;
    };
    const Case cases[] = {
        {"components over several pieces", ManyComponents},
        {"a group list longer than a piece", LongGroupList},
        {"a blob longer than a piece", LongBlob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VesselDefinition original = c.make();
        const Bytes block = Encode(original);
        ASSERT_GT(block.size(), std::size_t{1} << 20);
        // Behind a module's bytes, so that the block starts inside the file.
        Bytes file(4099, 0x5A);
        file.insert(file.end(), block.begin(), block.end());
        const std::string path = WriteTestFile(file);
        const DecodeOutcome fromFile = LoadDefinitionFile(path.c_str());
        std::remove(path.c_str());
        ASSERT_EQ(fromFile.status, LoadStatus::Loaded) << LoadStatusName(fromFile.status);
        EXPECT_TRUE(SameDefinition(fromFile.definition, original));
        EXPECT_EQ(Encode(fromFile.definition), block);
    }
}

TEST(FileReading, AFileShorterThanItsBlockIsAFailedRead) {
    // A file that ends before the block its location names (as when the
    // file is cut while it is read): nothing loads, and no block problem is
    // blamed for it.
    const Bytes block = Encode(ManyComponents());
    const Bytes half(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(block.size() / 2));
    const std::string path = WriteTestFile(half);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    BlockLocation where;
    where.kind = BlockKind::Static;
    where.tailSize = static_cast<std::uint32_t>(block.size() - 4);
    where.size = block.size();
    const DecodeOutcome out = DecodeFileBlock(file, where);
    std::fclose(file);
    std::remove(path.c_str());
    EXPECT_EQ(out.status, LoadStatus::ReadFailed);
    EXPECT_EQ(out.kind, BlockKind::Static);
    EXPECT_TRUE(out.problems.empty());
    EXPECT_EQ(out.definition.Kind(), BlockKind::None);
}

}  // namespace
}  // namespace tarnhull::test
