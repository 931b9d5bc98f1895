// Start-up of module copies loaded by the host: where each copy takes its
// definition from, and the blocks and files that load nothing. A copy that
// loaded nothing creates no vessel, so the host gives the vessel its plain
// class.

#include "BlockLocation.h"
#include "DefinitionEncoder.h"
#include "LittleEndian.h"
#include "ModuleDefinitions.h"

#include "HostVersion.h"

#include <windows.h>

#include <fstream>
#include <string>

namespace module_test {
namespace {

using ModuleStartup = ModuleFixture;

/// The empty mass of a vessel of the plain class (VesselSpec's default).
constexpr double kPlainMass = 1000.0;

TEST_F(ModuleStartup, EachModuleCopyBuildsItsVesselsFromItsOwnBlock) {
    AddModuleClass("ShipA", MassBlock(1111.0));
    AddModuleClass("ShipB", MassBlock(2222.0));
    const ObjectHandle a = Create("A", "ShipA");
    const ObjectHandle b = Create("B", "ShipB");
    const ObjectHandle a2 = Create("A2", "ShipA");
    EXPECT_DOUBLE_EQ(1111.0, oapiGetEmptyMass(a));
    EXPECT_DOUBLE_EQ(2222.0, oapiGetEmptyMass(b));
    EXPECT_DOUBLE_EQ(1111.0, oapiGetEmptyMass(a2));
    EXPECT_FALSE(IsPlain(a));
    EXPECT_FALSE(IsPlain(b));
    // The simulator's SDK date, as each module reports it.
    EXPECT_EQ(kHostSdkDateNumber, headless::ModuleVersion("ShipA"));
    EXPECT_EQ(kHostSdkDateNumber, headless::ModuleVersion("ShipB"));
}

TEST_F(ModuleStartup, TestVesInTheWorkingDirectoryServesEveryModuleCopy) {
    WriteTestVes(MassBlock(3333.0));
    AddModuleClass("ShipA", MassBlock(1111.0));
    AddModuleClass("ShipB", MassBlock(2222.0));
    // A copy without a block of its own loads test.ves as well.
    AddModuleClass("Bare", {});
    EXPECT_DOUBLE_EQ(3333.0, oapiGetEmptyMass(Create("A", "ShipA")));
    EXPECT_DOUBLE_EQ(3333.0, oapiGetEmptyMass(Create("B", "ShipB")));
    EXPECT_DOUBLE_EQ(3333.0, oapiGetEmptyMass(Create("C", "Bare")));
}

/// A valid block with one of its bytes or words changed.
struct Damage {
    const char* name;
    Bytes (*make)();
};

Bytes ValidBlock() {
    return MassBlock(3333.0);
}

const Damage kDamagedTestVes[] = {
    {"empty file", [] { return Bytes{}; }},
    {"shorter than its tail", [] { return Bytes{0xCD, 0xDB, 0xAA, 0xAE}; }},
    {"unknown trailing magic", [] {
         Bytes b = ValidBlock();
         tarnhull::StoreU32(b.data() + b.size() - 8, 0x12345678u);
         return b;
     }},
    {"tailSize beyond the file", [] {
         Bytes b = ValidBlock();
         tarnhull::StoreU32(b.data() + b.size() - 4, static_cast<std::uint32_t>(b.size()));
         return b;
     }},
    {"wrong header magic", [] {
         Bytes b = ValidBlock();
         tarnhull::StoreU32(b.data(), 0xAEAADBCEu);
         return b;
     }},
    {"header cut short", [] {
         // 100 bytes of the header, then a tail that counts them.
         const Bytes whole = ValidBlock();
         Bytes b(whole.begin(), whole.begin() + 100);
         tarnhull::AppendTail(b, VDEF_MAGIC);
         return b;
     }},
};

TEST_F(ModuleStartup, DamagedTestVesStopsTheLoadAlthoughTheModuleBlockIsIntact) {
    int copy = 0;
    for (const Damage& damage : kDamagedTestVes) {
        SCOPED_TRACE(damage.name);
        WriteTestVes(damage.make());
        // A copy of its own for each case: the block is read when the host loads it.
        const std::string name = "Ship" + std::to_string(++copy);
        AddModuleClass(name, MassBlock(1111.0));
        const ObjectHandle ship = Create(name, name);
        EXPECT_TRUE(IsPlain(ship));
        EXPECT_DOUBLE_EQ(kPlainMass, oapiGetEmptyMass(ship));
    }
}

TEST_F(ModuleStartup, ModuleWithoutAStaticBlockCreatesNoVessel) {
    const std::uint8_t blob[] = {1, 2, 3, 4};
    const struct {
        const char* name;
        Bytes block;
    } cases[] = {
        {"NoBlock", {}},
        // The generator library is not bound: its blocks load nothing.
        {"GeneratorBlock", tarnhull::EncodeGeneratorBlock(blob, sizeof blob, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddModuleClass(c.name, c.block);
        const ObjectHandle ship = Create(c.name, c.name);
        EXPECT_EQ(kHostSdkDateNumber, headless::ModuleVersion(c.name)) << "the module was not loaded";
        EXPECT_TRUE(IsPlain(ship));
        EXPECT_DOUBLE_EQ(kPlainMass, oapiGetEmptyMass(ship));
    }
}

TEST_F(ModuleStartup, ModulePathCutToTheNameBufferLoadsNothing) {
    // A module name that takes the module's path beyond the MAX_PATH - 1
    // characters its buffer holds, the cut falling within the name. The
    // Windows loader takes paths of at most MAX_PATH characters.
#if defined(_WIN32)
    const std::size_t pathLength = MAX_PATH;
#else
    const std::size_t pathLength = MAX_PATH + 40;
#endif
    const std::size_t otherLength = ModuleFilePath("").size();
    ASSERT_LT(otherLength + 20, pathLength) << "the test folder's path is too long for this test";
    const std::string name(pathLength - otherLength, 'n');
    ASSERT_LE(name.size(), 250u) << "the test folder's path is too short for this test";
    WriteModule(name, MassBlock(1111.0));
    WriteClass("Long", name);
    HMODULE module = LoadLibraryA(ModuleLoadName(name).c_str());
    if (module == nullptr) {
        GTEST_SKIP() << "this system loads no library from a path of " << pathLength << " characters";
    }
    char path[1024] = {};
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    ASSERT_GE(length, MAX_PATH);
    ASSERT_LT(length, sizeof path);
    // What the cut name names: a file with a valid block of its own. (Wine,
    // like older Windows, fills the whole buffer without a terminator
    // instead of cutting: a name read from it would run past its end.)
    const std::string full(path, length);
    const std::string cut = full.substr(0, MAX_PATH - 1);
    ASSERT_EQ(cut.find_last_of("/\\"), full.find_last_of("/\\")) << "the cut must fall within the name";
    {
        const Bytes decoy = MassBlock(2222.0);
        std::ofstream out(cut, std::ios::binary);
        out.write(reinterpret_cast<const char*>(decoy.data()), static_cast<std::streamsize>(decoy.size()));
        ASSERT_TRUE(out.good()) << cut;
    }

    const ObjectHandle ship = Create("Ship", "Long");
    EXPECT_EQ(kHostSdkDateNumber, headless::ModuleVersion(name.c_str())) << "the host did not load the module";
    EXPECT_TRUE(IsPlain(ship));
    EXPECT_DOUBLE_EQ(kPlainMass, oapiGetEmptyMass(ship));
    headless::Reset();
    FreeLibrary(module);
}

}  // namespace
}  // namespace module_test
