// The fixture of the module suites: each test runs in a fresh folder of its
// own as the working directory and the headless host's root, in which it
// writes "test.ves", copies of the built module with a block appended
// ("Modules/<name>") and class configurations naming them
// ("Config/Vessels/<class>.cfg"). The folder lies below the tests' program
// folder, so that on Windows the test interception also covers the copies.
#pragma once

#include "HeadlessHost.h"
#include "VesselSetupView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace module_test {

using Bytes = std::vector<std::uint8_t>;

class ModuleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes `bytes` as "test.ves" in the working directory.
    void WriteTestVes(const Bytes& bytes) const;
    /// A copy of the built module with `block` appended (nothing for an
    /// empty block) as the module `moduleName`; returns its path.
    std::string WriteModule(const std::string& moduleName, const Bytes& block) const;
    /// The class configuration of `className`, naming `moduleName`.
    void WriteClass(const std::string& className, const std::string& moduleName) const;
    /// WriteModule and WriteClass under one name.
    void AddModuleClass(const std::string& name, const Bytes& block) const {
        WriteModule(name, block);
        WriteClass(name, name);
    }
    /// The native path of the module file `moduleName`.
    std::string ModuleFilePath(const std::string& moduleName) const;
    /// The Windows file name by which the host loads the module (as a
    /// class configuration leads it there).
    std::string ModuleLoadName(const std::string& moduleName) const;

    /// Creates a vessel of `className` as the simulator does.
    static ObjectHandle Create(const std::string& name, const std::string& className);
    static VESSEL* Vessel(ObjectHandle vessel) { return oapiGetVesselInterface(vessel); }
    /// True when the vessel is not of the module's class: the host gave it
    /// the plain class because the module created no vessel.
    static bool IsPlain(ObjectHandle vessel);
    /// Recorded calls on `vessel` (and those with no object, such as the
    /// mesh loader's), as "Function args" texts, in call order.
    static std::vector<std::string> CallsOn(ObjectHandle vessel);

    /// The fresh folder, an absolute path with a trailing separator.
    std::string folder;

private:
    std::string previousDirectory;
    std::string deathTestFolder;
};

/// The folder of the running program, with a trailing separator.
std::string ProgramFolder();
/// The built module's file next to the tests.
std::string BuiltModulePath();

/// Componentwise comparison of vectors within `tolerance`.
::testing::AssertionResult VectorNear(const VECTOR3& expected, const VECTOR3& actual,
                                      double tolerance = 1e-12);

}  // namespace module_test
