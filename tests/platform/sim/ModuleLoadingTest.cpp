#include "SimFixture.h"

#include <string>

namespace {

using ModuleLog = const char* (*)();

class ModuleLoading : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        // The build puts the module and the class configurations below the
        // tests' folder, the working directory of their runs; tests running
        // at the same time only read them. Holding it keeps its log alive while the
        // host unloads it.
        module = LoadLibraryA("simroot\\Modules\\SimTestModule.dll");
        ASSERT_NE(nullptr, module) << "run the tests from their output folder";
        log = reinterpret_cast<ModuleLog>(reinterpret_cast<void (*)()>(GetProcAddress(module, "SimTestModuleLog")));
        ASSERT_NE(nullptr, log);
        baseline = log();
        headless::SetRootDirectory("simroot");
    }

    void TearDown() override {
        SimFixture::TearDown();
        headless::SetRootDirectory(".");
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }

    /// What the module logged since the test began.
    std::string NewLog() const { return std::string(log()).substr(baseline.size()); }

    HMODULE module = nullptr;
    ModuleLog log = nullptr;
    std::string baseline;
};

TEST_F(ModuleLoading, ClassConfigurationNamesTheModuleThatServesTheClass) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "First";
    vesselSpec.className = "ModuleShip";
    ObjectHandle first = headless::CreateVessel(vesselSpec);
    vesselSpec.name = "Second";
    ObjectHandle second = headless::CreateVessel(vesselSpec);
    ASSERT_NE(nullptr, second);
    EXPECT_DOUBLE_EQ(4321.0, oapiGetEmptyMass(first));
    EXPECT_STREQ("ModuleShip", Vessel(first)->GetClassName());
    EXPECT_EQ("InitModule;ovcInit;caps(cfg);ovcInit;caps(cfg);", NewLog());

    headless::Reset();
    EXPECT_EQ("InitModule;ovcInit;caps(cfg);ovcInit;caps(cfg);ovcExit;ovcExit;ExitModule;", NewLog());
}

TEST_F(ModuleLoading, ClassWithoutConfigurationOrModuleIsThePlainClass) {
    const char* classes[] = {"NoConfigAnywhere", "Broken"};
    for (const char* className : classes) {
        SCOPED_TRACE(className);
        headless::VesselSpec vesselSpec;
        vesselSpec.name = className;
        vesselSpec.className = className;
        vesselSpec.emptyMass = 77.0;
        ObjectHandle ship = headless::CreateVessel(vesselSpec);
        ASSERT_NE(nullptr, ship);
        EXPECT_DOUBLE_EQ(77.0, oapiGetEmptyMass(ship));
        EXPECT_STREQ(className, Vessel(ship)->GetClassName());
    }
    EXPECT_EQ("", NewLog());
}

}  // namespace
