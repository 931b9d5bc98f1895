// Module copies built by the tool, loaded by the headless host as the
// simulator loads them through the class configurations the tool writes:
// the class's vessels are made from the block, and a second build onto a
// copy replaces its block instead of stacking another.

#include "HeadlessHost.h"
#include "Holdrix.h"
#include "HostApi.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Builds module copies by running the tool through the shell, then has the headless host create
// vessels from them inside the test process. The fixture makes a folder with Modules and
// Config/Vessels, enters it and names it as the host's root, so the relative paths given to the
// tool and the files the host looks up meet in one place. A class must be built before a vessel of
// it is created. The working directory and host root belong to the whole process, so TearDown sets
// both again.
std::string ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/"; }

class ModuleCopy : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        folder = ProgramFolder() + "tool-module-tests/" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        // A folder left by an earlier process with the same id must go first: create_directories
        // returns false for one that exists, which would fail the asserts below.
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
        // Leave the folder before deleting it, or the process would stay in a working directory
        // that no longer exists.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    /// Runs `tarnhull-def build <definition> --module <module> -o <output>
    /// --config Config/Vessels`.
    int Build(const std::string& definition, const std::string& module, const std::string& output) const {
        const std::string command = std::string(TARNHULL_DEF_PROGRAM) + " build " + definition + " --module " +
                                    module + " -o " + output + " --config Config/Vessels >/dev/null";
        const int status = std::system(command.c_str());
        // system returns a wait status, not the exit code. A tool ended by a signal gives -1, so
        // it cannot pass for the 0 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// An absolute path, since SetUp changes the working directory before the tests use it.
const std::string kBuiltModule = ProgramFolder() + TARNHULL_MODULE_FILE;
const std::string kExamples = std::string(TARNHULL_EXAMPLES_DIR) + "/";

TEST_F(ModuleCopy, AModuleCopyWithTheToolsBlockMakesVesselsOfTheClass) {
    ASSERT_EQ(Build(kExamples + "HxCarrier.toml", kBuiltModule, "Modules/HxCarrier.so"), 0);
    ASSERT_EQ(Build(kExamples + "HxProbe.toml", kBuiltModule, "Modules/HxProbe.so"), 0);
    VESSEL* carrier = Create("Carrier-1", "HxCarrier");
    VESSEL* probe = Create("Probe-1", "HxProbe");
    ASSERT_NE(carrier, nullptr);
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(carrier));
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(probe));
    // Two copies of one module are in use at once, so the differing masses, 42000 and 180, show
    // that each copy reads its own block.
    EXPECT_EQ(carrier->GetEmptyMass(), 42000.0);
    EXPECT_EQ(carrier->DockCount(), 1u);
    EXPECT_EQ(probe->GetEmptyMass(), 180.0);
    EXPECT_EQ(probe->GetPropellantCount(), 1u);
    EXPECT_EQ(probe->GetThrusterCount(), 1u);
}

TEST_F(ModuleCopy, BuildingOntoACopyThatCarriesABlockReplacesItInsteadOfStacking) {
    ASSERT_EQ(Build(kExamples + "HxCarrier.toml", kBuiltModule, "Modules/First.so"), 0);
    ASSERT_EQ(Build(kExamples + "HxCrate.toml", kBuiltModule, "Modules/Fresh.so"), 0);
    ASSERT_EQ(Build(kExamples + "HxCrate.toml", "Modules/First.so", "Modules/HxCrate.so"), 0);
    // A stacked build would still hold the carrier's block and be larger than the copy made from
    // the plain module.
    EXPECT_EQ(Size("Modules/HxCrate.so"), Size("Modules/Fresh.so"));
    VESSEL* crate = Create("Crate-1", "HxCrate");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(crate));
    EXPECT_EQ(crate->GetEmptyMass(), 450.0);
    EXPECT_EQ(crate->DockCount(), 0u);
}

}  // namespace
