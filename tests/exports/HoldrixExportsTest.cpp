/*
 * Loads Holdrix.dll at run time and looks its functions up by their mangled names, as a module
 * linked against it would have them resolved. One table pairs each function with its exported
 * name; it drives a test per entry and also serves the tests that call a few functions through the
 * pointers found. Those calls pass a null vessel, so they need no host and no registered carrier.
 * The fixture holds the library loaded for the length of each test, and the pointers must not be
 * used beyond that.
 */
#include "Holdrix.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Holdrix's exports as the linker names them: the same Itanium-mangled names
// from gcc on Linux and from mingw-w64 on 32-bit Windows (static members use
// the default calling convention, so no decoration is added).
struct Export {
    // The key for ExportedName and also the suffix of the test's name, so it has to be unique and
    // made of letters, digits and underscores only.
    const char* function;
    // Holds the scope, the name and the parameter types, each name preceded by its length: in
    // _ZN7Holdrix11clbkPreStepEP6VESSELddd, 7 and 11 are the lengths of Holdrix and clbkPreStep,
    // P6VESSEL is a pointer to VESSEL and ddd three doubles. The return type is not part of it, so
    // a change there goes unnoticed here.
    const char* exportedName;
};

// A changed parameter type changes the name, and modules already built would no longer find the
// function. Repeated types are written as references back: after R7VECTOR3, S3_ is another VECTOR3
// by reference, while after 7VECTOR3, S2_ is another by value.
const Export kExports[] = {
    {"ApplyPayloadsForcesToVessel", "_ZN7Holdrix27ApplyPayloadsForcesToVesselEP6VESSELS1_"},
    {"AttachPayloadToSlot", "_ZN7Holdrix19AttachPayloadToSlotEP6VESSELP10HostObjecti"},
    {"BeginDetachPayloads", "_ZN7Holdrix19BeginDetachPayloadsEP6VESSEL"},
    {"clbkPostStep", "_ZN7Holdrix12clbkPostStepEP6VESSELddd"},
    {"clbkPreStep", "_ZN7Holdrix11clbkPreStepEP6VESSELddd"},
    {"clbkSaveState", "_ZN7Holdrix13clbkSaveStateEP6VESSELPv"},
    {"DefineScenarioEditorPage", "_ZN7Holdrix24DefineScenarioEditorPageEP6HWND__Pv"},
    {"DefineVehicleCS", "_ZN7Holdrix15DefineVehicleCSEP6VESSEL"},
    {"DefineVehiclePMI", "_ZN7Holdrix16DefineVehiclePMIEP6VESSEL"},
    {"delete_hx", "_ZN7Holdrix9delete_hxEP6VESSEL"},
    {"DetachPayloadByIndex", "_ZN7Holdrix20DetachPayloadByIndexEP6VESSELi"},
    {"GetCapsRefreshPeriod", "_ZN7Holdrix20GetCapsRefreshPeriodEP6VESSEL"},
    {"GetCurrentForceMoment", "_ZN7Holdrix21GetCurrentForceMomentEP6VESSEL"},
    {"GetDefaultAttachmentParams", "_ZN7Holdrix26GetDefaultAttachmentParamsEP6VESSELR7VECTOR3S3_S3_"},
    {"GetDetachInterval", "_ZN7Holdrix17GetDetachIntervalEP6VESSEL"},
    {"GetDetachSpeed", "_ZN7Holdrix14GetDetachSpeedEP6VESSEL"},
    {"GetDistantVectorToPayload", "_ZN7Holdrix25GetDistantVectorToPayloadEP6VESSELi"},
    {"GetHXMajorVersion", "_ZN7Holdrix17GetHXMajorVersionEP6VESSEL"},
    {"GetHXMinorVersion", "_ZN7Holdrix17GetHXMinorVersionEP6VESSEL"},
    {"GetHXVersion", "_ZN7Holdrix12GetHXVersionEP6VESSELPc"},
    {"GetIndexOfPayload", "_ZN7Holdrix17GetIndexOfPayloadEP6VESSELP10HostObject"},
    {"GetMaximumPayloadsNumber", "_ZN7Holdrix24GetMaximumPayloadsNumberEP6VESSEL"},
    {"GetPayloadByIndex", "_ZN7Holdrix17GetPayloadByIndexEP6VESSELi"},
    {"GetPayloadMass", "_ZN7Holdrix14GetPayloadMassEP6VESSELi"},
    {"GetPayloadName", "_ZN7Holdrix14GetPayloadNameEP6VESSELiPci"},
    {"GetPayloadSlotParams", "_ZN7Holdrix20GetPayloadSlotParamsEP6VESSELiR7VECTOR3S3_S3_"},
    {"GetPayloadsNumber", "_ZN7Holdrix17GetPayloadsNumberEP6VESSEL"},
    {"GetSendFocus", "_ZN7Holdrix12GetSendFocusEP6VESSEL"},
    {"GetSendFocusStrong", "_ZN7Holdrix18GetSendFocusStrongEP6VESSEL"},
    {"GetSlotRotationAngles", "_ZN7Holdrix21GetSlotRotationAnglesEP6VESSELiR7VECTOR3"},
    {"GetTotalPayloadsMass", "_ZN7Holdrix20GetTotalPayloadsMassEP6VESSEL"},
    {"HasVesselHoldrix", "_ZN7Holdrix16HasVesselHoldrixEP6VESSEL"},
    {"init_hx", "_ZN7Holdrix7init_hxEP6VESSELP16HoldrixCallbacksjj"},
    {"IsAllDetached", "_ZN7Holdrix13IsAllDetachedEP6VESSEL"},
    {"IsInJettison", "_ZN7Holdrix12IsInJettisonEP6VESSEL"},
    {"loadState", "_ZN7Holdrix9loadStateEP6VESSELPc"},
    {"RequestVehicleCapsReset", "_ZN7Holdrix23RequestVehicleCapsResetEP6VESSEL"},
    {"SetCapsRefreshPeriod", "_ZN7Holdrix20SetCapsRefreshPeriodEP6VESSELd"},
    {"SetDefaultAttachmentParams", "_ZN7Holdrix26SetDefaultAttachmentParamsEP6VESSEL7VECTOR3S2_S2_"},
    {"SetDetachInterval", "_ZN7Holdrix17SetDetachIntervalEP6VESSELd"},
    {"SetDetachSpeed", "_ZN7Holdrix14SetDetachSpeedEP6VESSELd"},
    {"SetMaximumPayloadsNumber", "_ZN7Holdrix24SetMaximumPayloadsNumberEP6VESSELi"},
    {"SetSendFocus", "_ZN7Holdrix12SetSendFocusEP6VESSELb"},
    {"SetSendFocusStrong", "_ZN7Holdrix18SetSendFocusStrongEP6VESSELb"},
    {"SetSlotAttachmentParams", "_ZN7Holdrix23SetSlotAttachmentParamsEP6VESSELi7VECTOR3S2_S2_"},
    {"SetSlotRotationAngles", "_ZN7Holdrix21SetSlotRotationAnglesEP6VESSELiddd"},
    {"SetVehicleCS", "_ZN7Holdrix12SetVehicleCSEP6VESSEL7VECTOR3S2_"},
    {"SetVehicleEmptyMass", "_ZN7Holdrix19SetVehicleEmptyMassEP6VESSELd"},
    {"SetVehiclePMI", "_ZN7Holdrix13SetVehiclePMIEP6VESSEL7VECTOR3"},
    {"VehicleEmptyMassWasChanged", "_ZN7Holdrix26VehicleEmptyMassWasChangedEP6VESSEL"},
};

// Makes a failing test end in the function's name instead of its index in the table.
std::string NameOf(const ::testing::TestParamInfo<Export>& info) {
    return info.param.function;
}

class HoldrixExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = LoadLibraryA("Holdrix.dll");
        // A fatal failure here skips the test body, so the tests can use library_ without checking
        // it. TearDown still runs, which is why it tests for null.
        ASSERT_NE(nullptr, library_) << "Holdrix.dll not found next to the tests";
    }
    void TearDown() override {
        if (library_ != nullptr) {
            // Gives back the reference that LoadLibraryA took.
            FreeLibrary(library_);
        }
    }

    // The caller names the type with decltype of the Holdrix member. These are static members, so
    // that is a plain function pointer, and decltype does not evaluate its operand, so it adds no
    // link to the function itself. The result is null when the name is not exported and has to be
    // checked before a call.
    template <class Function>
    Function Resolve(const char* exportedName) {
        // Goes through void* because compilers warn about a direct cast between unrelated function
        // types.
        return reinterpret_cast<Function>(
            reinterpret_cast<void*>(GetProcAddress(library_, exportedName)));
    }

    HMODULE library_ = nullptr;
};

class HoldrixExportNameTest : public HoldrixExportsTest,
                              public ::testing::WithParamInterface<Export> {};

// Compares only with null: it shows that the name exists, not that the function behind it works.
TEST_P(HoldrixExportNameTest, IsExportedUnderItsLinkName) {
    EXPECT_NE(nullptr, GetProcAddress(library_, GetParam().exportedName))
        << GetParam().function << " is not exported as " << GetParam().exportedName;
}
INSTANTIATE_TEST_SUITE_P(Holdrix, HoldrixExportNameTest, ::testing::ValuesIn(kExports), NameOf);

// Looks for the whole name and gives null for one that is not in the table, so a function needs
// its entry there before a test can resolve it.
const char* ExportedName(const char* function) {
    for (const Export& e : kExports) {
        if (std::strcmp(e.function, function) == 0) {
            return e.exportedName;
        }
    }
    return nullptr;
}

// The functions found by name are the library's own: the version queries
// answer without a registered vessel.
TEST_F(HoldrixExportsTest, ResolvedVersionQueriesAnswerTheLibraryVersion) {
    auto getVersion = Resolve<decltype(&Holdrix::GetHXVersion)>(ExportedName("GetHXVersion"));
    auto getMajor = Resolve<decltype(&Holdrix::GetHXMajorVersion)>(ExportedName("GetHXMajorVersion"));
    auto getMinor = Resolve<decltype(&Holdrix::GetHXMinorVersion)>(ExportedName("GetHXMinorVersion"));
    ASSERT_NE(nullptr, getVersion);
    ASSERT_NE(nullptr, getMajor);
    ASSERT_NE(nullptr, getMinor);

    // Filled with a visible letter rather than zeros, so that a missing terminator or a write too
    // far can be seen.
    char text[16];
    std::memset(text, 'x', sizeof text);
    getVersion(nullptr, text);
    EXPECT_STREQ("2.2.3.0", text);
    EXPECT_EQ('x', text[8]);
    EXPECT_EQ(2u, getMajor(nullptr));
    EXPECT_EQ(2u, getMinor(nullptr));
}

// A null vessel is never registered. The queries have to answer false and 0 for it instead of
// reading through the pointer.
TEST_F(HoldrixExportsTest, ResolvedQueriesRefuseAnUnregisteredVessel) {
    auto hasHoldrix = Resolve<decltype(&Holdrix::HasVesselHoldrix)>(ExportedName("HasVesselHoldrix"));
    auto payloads = Resolve<decltype(&Holdrix::GetPayloadsNumber)>(ExportedName("GetPayloadsNumber"));
    ASSERT_NE(nullptr, hasHoldrix);
    ASSERT_NE(nullptr, payloads);
    EXPECT_FALSE(hasHoldrix(nullptr));
    EXPECT_EQ(0, payloads(nullptr));
}

// Shows that a lookup can fail, without which the null checks above would prove nothing. The plain
// name is refused because only the mangled one is exported, and the second name is well formed but
// belongs to no function.
TEST_F(HoldrixExportsTest, UnknownNameIsNotFound) {
    EXPECT_EQ(nullptr, GetProcAddress(library_, "GetHXVersion"));
    EXPECT_EQ(nullptr, GetProcAddress(library_, "_ZN7Holdrix12NoSuchExportEP6VESSEL"));
}

}  // namespace
