/*
 * Checks a date number from both ends: the conversion of a compiler date string to an integer, and
 * the number a built module exports and the host reads. The conversion is tested from a plain
 * table. The module test asks the loaded library directly, then has the host load the same module
 * by creating a vessel of its class.
 */
#include "SimFixture.h"

namespace {

// The number is (year - 2000) * 10000 + month * 100 + day, so Apr 25 2006 gives 60000 + 400 + 25 =
// 60425. Text that is not exactly such a date gives 0.
TEST(HostDateNumber, TurnsACompilerDateIntoYymmdd) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"Apr 25 2006", 60425},
        {"Jan  1 2000", 101},
        {"Jan 1 2000", 101},
        {"Dec 31 2099", 991231},
        {"Feb 29 2008", 80229},
        {"Feb 29 2006", 0},
        {"Apr 31 2006", 0},
        {"Apr  0 2006", 0},
        {"Apr 25 1999", 0},
        {"Apr 25 2100", 0},
        {"apr 25 2006", 0},
        {"Apr 25 2006 ", 0},
        {"Apr 25 06", 0},
        {"Apr 125 2006", 0},
        {"Apr", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "null");
        EXPECT_EQ(c.expected, HostDateNumber(c.text));
    }
    EXPECT_EQ(60425, kHostSdkDateNumber);
}

class ModuleVersion : public SimFixture {
protected:
    void TearDown() override {
        SimFixture::TearDown();
        headless::SetRootDirectory(".");
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }

    HMODULE module = nullptr;
};

TEST_F(ModuleVersion, ModuleExportsTheSdkDateAndTheHostReadsItWhenLoading) {
    // The test module links the SDK library code as every module does.
    module = LoadLibraryA("simroot\\Modules\\SimTestModule.dll");
    ASSERT_NE(nullptr, module) << "run the tests from their output folder";
    using VersionFn = int (*)();
    auto version = reinterpret_cast<VersionFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "GetModuleVersion")));
    ASSERT_NE(nullptr, version);
    EXPECT_EQ(60425, version());

    // Loading the library here does not count as the host loading it, so the host still answers 0.
    EXPECT_EQ(0, headless::ModuleVersion("SimTestModule"));
    headless::SetRootDirectory("simroot");
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Ship";
    vesselSpec.className = "ModuleShip";
    ASSERT_NE(nullptr, headless::CreateVessel(vesselSpec));
    EXPECT_EQ(60425, headless::ModuleVersion("SimTestModule"));
    headless::Reset();
    EXPECT_EQ(0, headless::ModuleVersion("SimTestModule"));
}

}  // namespace
