// Module copies built by the tool, loaded by the headless host as the
// simulator loads them through the class configurations the tool writes:
// the class's vessels are made from the block, and a second build onto a
// copy replaces its block instead of stacking another.

#include "HeadlessHost.h"
#include "Holdrix.h"
#include "HostApi.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using program_run::ProgramFolder;

/// The module copies' file suffix as the host looks them up on this system
/// (".dll" on Windows, ".so" elsewhere), like the built module's.
const std::string kSuffix = std::filesystem::path(TARNHULL_MODULE_FILE).extension().string();

/// `Modules/<name>` with this system's suffix.
std::string CopyName(const std::string& name) { return "Modules/" + name + kSuffix; }

class ModuleCopy : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        folder = ProgramFolder() + "tool-module-tests/" + std::to_string(program_run::ProcessId()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(std::filesystem::create_directories(folder + "Modules"));
        ASSERT_TRUE(std::filesystem::create_directories(folder + "Config/Vessels"));
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        headless::SetRootDirectory(folder.substr(0, folder.size() - 1).c_str());
    }

    void TearDown() override {
        headless::Reset();
        headless::SetRootDirectory(".");
        std::filesystem::current_path(previous);
        program_run::RemoveFolder(folder);
    }

    /// Runs `tarnhull-def build <definition> --module <module> -o <output>
    /// --config Config/Vessels`.
    int Build(const std::string& definition, const std::string& module, const std::string& output) const {
        return program_run::RunProgram(
            TARNHULL_DEF_PROGRAM,
            {"build", definition, "--module", module, "-o", output, "--config", "Config/Vessels"},
            {folder, folder + "build.out", folder + "build.err"});
    }

    static VESSEL* Create(const std::string& name, const std::string& className) {
        headless::VesselSpec vesselSpec;
        vesselSpec.name = name;
        vesselSpec.className = className;
        const ObjectHandle vessel = headless::CreateVessel(vesselSpec);
        return vessel != nullptr ? oapiGetVesselInterface(vessel) : nullptr;
    }

    static std::uintmax_t Size(const std::string& path) { return std::filesystem::file_size(path); }

    std::string folder;
    std::filesystem::path previous;
};

const std::string kBuiltModule = ProgramFolder() + TARNHULL_MODULE_FILE;
const std::string kExamples = std::string(TARNHULL_EXAMPLES_DIR) + "/";

TEST_F(ModuleCopy, AModuleCopyWithTheToolsBlockMakesVesselsOfTheClass) {
    ASSERT_EQ(Build(kExamples + "HxCarrier.toml", kBuiltModule, CopyName("HxCarrier")), 0);
    ASSERT_EQ(Build(kExamples + "HxProbe.toml", kBuiltModule, CopyName("HxProbe")), 0);
    VESSEL* carrier = Create("Carrier-1", "HxCarrier");
    VESSEL* probe = Create("Probe-1", "HxProbe");
    ASSERT_NE(carrier, nullptr);
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(carrier));
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(probe));
    EXPECT_EQ(carrier->GetEmptyMass(), 42000.0);
    EXPECT_EQ(carrier->DockCount(), 1u);
    EXPECT_EQ(probe->GetEmptyMass(), 180.0);
    EXPECT_EQ(probe->GetPropellantCount(), 1u);
    EXPECT_EQ(probe->GetThrusterCount(), 1u);
}

TEST_F(ModuleCopy, BuildingOntoACopyThatCarriesABlockReplacesItInsteadOfStacking) {
    ASSERT_EQ(Build(kExamples + "HxCarrier.toml", kBuiltModule, CopyName("First")), 0);
    ASSERT_EQ(Build(kExamples + "HxCrate.toml", kBuiltModule, CopyName("Fresh")), 0);
    ASSERT_EQ(Build(kExamples + "HxCrate.toml", CopyName("First"), CopyName("HxCrate")), 0);
    EXPECT_EQ(Size(CopyName("HxCrate")), Size(CopyName("Fresh")));
    VESSEL* crate = Create("Crate-1", "HxCrate");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(crate));
    EXPECT_EQ(crate->GetEmptyMass(), 450.0);
    EXPECT_EQ(crate->DockCount(), 0u);
}

}  // namespace
