// The module's vessels as carriers of the payload library: creation and
// destruction through the entry points, the registration, the library's
// callbacks, and how the vessel's step, save and load interleave with the
// library's.

#include "DefinitionEncoder.h"
#include "FailingAllocations.h"
#include "Holdrix.h"
#include "HoldrixDownloadPage.h"
#include "ModuleDefinitions.h"
#include "ShownDialogs.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace module_test {
namespace {

using InitFn = void (*)(HINSTANCE);
using OvcInitFn = VESSEL* (*)(ObjectHandle, int);
using OvcExitFn = void (*)(VESSEL*);

/// A module copy the test loads itself, as the host would, to call its
/// entry points directly.
class LoadedCopy {
public:
    explicit LoadedCopy(const std::string& loadName) : module(LoadLibraryA(loadName.c_str())) {}
    LoadedCopy(const LoadedCopy&) = delete;
    LoadedCopy& operator=(const LoadedCopy&) = delete;
    ~LoadedCopy() {
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }

    template <class Fn>
    Fn Entry(const char* name) const {
        return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

    HMODULE module;
};

class Binding : public ModuleFixture {
protected:
    /// A definition with `nAnim` animations without components.
    static Bytes AnimatedBlock(int nAnim, int state = -2, double speed = 0.0) {
        tarnhull::DefinitionShape shape;
        shape.anims.resize(static_cast<std::size_t>(nAnim));
        tarnhull::VesselDefinition definition = MakeDefinition(shape);
        for (int i = 0; i < nAnim; ++i) {
            definition.Def().tables.anims[i].state = state;
            definition.Def().tables.anims[i].speed = speed;
        }
        return BlockOf(definition);
    }

    /// A plain vessel, attached to `carrier`'s slot `slot` by the library.
    static ObjectHandle AttachPayload(VESSEL* carrier, const std::string& name, int slot) {
        const ObjectHandle payload = Create(name, "");
        EXPECT_TRUE(Holdrix::AttachPayloadToSlot(carrier, payload, slot)) << name;
        return payload;
    }
};

TEST_F(Binding, OvcInitWithoutDefinitionCreatesNothingAndCallsNobody) {
    const std::uint8_t blob[] = {7};
    const struct {
        const char* name;
        Bytes block;
    } cases[] = {
        {"NoBlock", {}},
        {"GeneratorBlock", tarnhull::EncodeGeneratorBlock(blob, sizeof blob, {})},
    };
    const ObjectHandle host = Create("Host", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteModule(c.name, c.block);
        const LoadedCopy copy(ModuleLoadName(c.name));
        ASSERT_NE(nullptr, copy.module);
        copy.Entry<InitFn>("InitModule")(copy.module);
        // A vessel object would find no library: constructing one shows.
        shown::Reset();
        shown::FailLibraryLoads("Holdrix.dll");
        headless::RecordCalls(true);
        EXPECT_EQ(nullptr, copy.Entry<OvcInitFn>("ovcInit")(host, 1));
        headless::RecordCalls(false);
        EXPECT_TRUE(headless::Calls().empty());
        EXPECT_TRUE(shown::MessageBoxes().empty());
        shown::FailLibraryLoads(nullptr);
    }
}

TEST_F(Binding, OvcExitOfNullDoesNothingAndTheDefinitionOutlivesExitModule) {
    WriteModule("Ship", MassBlock(1111.0));
    const ObjectHandle host = Create("Host", "");
    const LoadedCopy copy(ModuleLoadName("Ship"));
    ASSERT_NE(nullptr, copy.module);
    copy.Entry<InitFn>("InitModule")(copy.module);

    headless::RecordCalls(true);
    copy.Entry<OvcExitFn>("ovcExit")(nullptr);
    EXPECT_TRUE(headless::Calls().empty());

    copy.Entry<InitFn>("ExitModule")(copy.module);
    VESSEL* vessel = copy.Entry<OvcInitFn>("ovcInit")(host, 1);
    ASSERT_NE(nullptr, vessel);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(vessel));
    copy.Entry<OvcExitFn>("ovcExit")(vessel);
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(vessel));
    headless::RecordCalls(false);
}

TEST_F(Binding, RunningOutOfMemoryLeavesNoExceptionToTheSimulator) {
    if (!ModuleAllocationsCanFail()) {
        GTEST_SKIP() << "the module's allocations cannot be made to fail here";
    }
    WriteModule("Ship", MassBlock(1111.0));
    const ObjectHandle host = Create("Host", "");
    const LoadedCopy copy(ModuleLoadName("Ship"));
    ASSERT_NE(nullptr, copy.module);
    const auto initModule = copy.Entry<InitFn>("InitModule");
    const auto ovcInit = copy.Entry<OvcInitFn>("ovcInit");
    const auto ovcExit = copy.Entry<OvcExitFn>("ovcExit");

    // Start-up loads nothing, whether memory runs out for the block or for
    // anything at all.
    for (const std::size_t size : {std::size_t{512}, std::size_t{1}}) {
        SCOPED_TRACE(size);
        FailAllocationsFrom(size);
        initModule(copy.module);
        FailAllocationsFrom(SIZE_MAX);
        EXPECT_EQ(nullptr, ovcInit(host, 1));
    }

    // No vessel object.
    initModule(copy.module);
    FailAllocationsFrom(1);
    VESSEL* failed = ovcInit(host, 1);
    FailAllocationsFrom(SIZE_MAX);
    EXPECT_EQ(nullptr, failed);

    // Class set-up builds nothing.
    VESSEL* vessel = ovcInit(host, 1);
    ASSERT_NE(nullptr, vessel);
    FailAllocationsFrom(1);
    static_cast<VESSEL2*>(vessel)->clbkSetClassCaps(nullptr);
    FailAllocationsFrom(SIZE_MAX);
    EXPECT_DOUBLE_EQ(1000.0, oapiGetEmptyMass(host));
    static_cast<VESSEL2*>(vessel)->clbkSetClassCaps(nullptr);
    EXPECT_DOUBLE_EQ(1111.0, oapiGetEmptyMass(host));
    ovcExit(vessel);
}

// The report lines a child writes (message boxes and shell requests),
// without the carriage returns a Windows child adds.
std::vector<std::string> ReportedLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind("winstub: ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return escaped;
}

// A matcher rather than a regular expression: the Windows build of
// GoogleTest reads only simple expressions, and the order and the absence of
// lines matter.
class ReportMatcher {
public:
    using is_gtest_matcher = void;

    explicit ReportMatcher(std::vector<std::string> expected) : expected(std::move(expected)) {}

    bool MatchAndExplain(const std::string& output, ::testing::MatchResultListener* listener) const {
        const std::vector<std::string> reported = ReportedLines(output);
        if (reported == expected) {
            return true;
        }
        *listener << "the child reported:";
        for (const std::string& line : reported) {
            *listener << "\n  " << line;
        }
        return false;
    }

    void DescribeTo(std::ostream* os) const {
        *os << "reports exactly:";
        for (const std::string& line : expected) {
            *os << "\n  " << line;
        }
    }

    void DescribeNegationTo(std::ostream* os) const { *os << "does not report as expected"; }

private:
    std::vector<std::string> expected;
};

class BindingDeathTest : public Binding {
protected:
    // Runs in the child: answers the box and creates a vessel of the class,
    // whose object finds no library and so ends the process.
    static void CreateWithoutLibrary(int answer) {
        shown::SetMessageBoxAnswer(answer);
        shown::FailLibraryLoads("Holdrix.dll");
        Create("Ship", "Ship");
    }
};

TEST_F(BindingDeathTest, VesselWithoutTheLibraryShowsTheMessageOnceAndEndsWithCodeOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AddModuleClass("Ship", MassBlock(1111.0));
    const std::string box =
        "winstub: MessageBoxA caption=\"Holdrix\" flags=0x1014 text=\"" +
        Escaped("Holdrix.dll not found.\n"
                "Please, reinstall Holdrix for Orbiter.\n"
                "You can download it from " HOLDRIX_DOWNLOAD_PAGE "\n"
                "Orbiter will be closed now, sorry for inconveniences.\n"
                "\n"
                "Would you like to open download location right now?") +
        "\"";
    const std::string shell = "winstub: ShellExecuteA verb=(null) file=\"" HOLDRIX_DOWNLOAD_PAGE
                              "\" parameters=(null) directory=(null) show=1";
    const struct {
        const char* name;
        int answer;
        std::vector<std::string> report;
    } answers[] = {{"No", IDNO, {box}}, {"Yes", IDYES, {box, shell}}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        // The analyser loses track of the matcher's reference count inside
        // GoogleTest's death-test machinery; nothing leaks.
        EXPECT_EXIT(CreateWithoutLibrary(a.answer), ::testing::ExitedWithCode(1),  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
                    ReportMatcher(a.report));
    }
}

TEST_F(Binding, LibraryCallbacksGetEachVesselsOwnInterfaceBack) {
    AddModuleClass("Ship", MassBlock(1234.0));
    VESSEL* a = Vessel(Create("A", "Ship"));
    VESSEL* b = Vessel(Create("B", "Ship"));
    // The slot's point sits where the vessel's set-up put the defaults.
    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    Holdrix::GetDefaultAttachmentParams(a, pos, dir, rot);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 0.0}, pos));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.0, 0.0}, dir));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0}, rot));

    // The attachment makes the library reset A's caps in the next pre-step;
    // B's is asked for.
    AttachPayload(a, "Payload", 0);
    Holdrix::RequestVehicleCapsReset(b);
    headless::RecordCalls(true);
    headless::Step(0.1);
    headless::RecordCalls(false);
    EXPECT_EQ(1, headless::CountCalls("SetCrossSections", a->GetHandle()));
    EXPECT_EQ(1, headless::CountCalls("SetPMI", b->GetHandle()));
    EXPECT_EQ(1, headless::CountCalls("SetCrossSections", b->GetHandle()));
    // The carrier's own figures as set-up gave them to the library; A's
    // payload (cross sections 10, 10, 10) overlaps along z only.
    const headless::VesselSetupView viewA = headless::GetVesselSetup(a->GetHandle());
    EXPECT_TRUE(VectorNear(VECTOR3{21.0, 22.0, 13.0}, viewA.settings.crossSections));
    const headless::VesselSetupView viewB = headless::GetVesselSetup(b->GetHandle());
    EXPECT_TRUE(VectorNear(VECTOR3{1.5, 2.5, 3.5}, viewB.settings.pmi));
    EXPECT_TRUE(VectorNear(VECTOR3{11.0, 12.0, 13.0}, viewB.settings.crossSections));
}

TEST_F(Binding, TwoVesselsAreTwoRegistrationsAndOneLeavesAlone) {
    AddModuleClass("Ship", MassBlock(1234.0));
    const ObjectHandle a = Create("A", "Ship");
    const ObjectHandle b = Create("B", "Ship");
    VESSEL* interfaceA = Vessel(a);
    VESSEL* interfaceB = Vessel(b);
    ASSERT_NE(interfaceA, interfaceB);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(interfaceA));
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(interfaceB));
    ASSERT_TRUE(headless::DeleteVessel(a));
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(interfaceA));
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(interfaceB));
}

TEST_F(Binding, JettisonRunsOnceEachPostStepBeforeTheAnimationsMove) {
    // One animation moving slowly towards 1: it is set in every step.
    AddModuleClass("Ship", AnimatedBlock(1, 1, 0.01));
    VESSEL* carrier = Vessel(Create("Carrier", "Ship"));
    for (int slot = 0; slot < 3; ++slot) {
        AttachPayload(carrier, "P" + std::to_string(slot), slot);
    }
    headless::Step(0.25);
    ASSERT_EQ(3, Holdrix::GetPayloadsNumber(carrier));
    ASSERT_TRUE(Holdrix::SetDetachInterval(carrier, 1.0));
    Holdrix::BeginDetachPayloads(carrier);

    // The first release does not wait; the next come one second apart.
    const int expected[] = {2, 2, 2, 2, 1, 1, 1, 1, 0};
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE("step " + std::to_string(step + 1));
        headless::ClearCalls();
        headless::RecordCalls(true);
        headless::Step(0.25);
        headless::RecordCalls(false);
        EXPECT_EQ(expected[step], Holdrix::GetPayloadsNumber(carrier));
        const std::vector<std::string> calls = CallsOn(carrier->GetHandle());
        const auto detach = std::find_if(calls.begin(), calls.end(),
                                         [](const std::string& c) { return c.rfind("DetachChild", 0) == 0; });
        const auto animate = std::find_if(calls.begin(), calls.end(),
                                          [](const std::string& c) { return c.rfind("SetAnimation", 0) == 0; });
        ASSERT_NE(calls.end(), animate);
        if (detach != calls.end()) {
            EXPECT_LT(detach - calls.begin(), animate - calls.begin());
        }
    }
}

/// The key of each line of the vessel `name`'s block in a saved scenario.
std::vector<std::string> SavedKeys(const std::string& scenario, const std::string& name) {
    std::vector<std::string> keys;
    std::istringstream in(scenario);
    std::string line;
    bool inBlock = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (!inBlock) {
            inBlock = key.rfind(name + ":", 0) == 0;
        } else if (key == "END") {
            break;
        } else if (!key.empty()) {
            keys.push_back(key);
        }
    }
    return keys;
}

TEST_F(Binding, SaveWritesTheSimulatorsLinesThenTheAnimationsThenTheLibrarysOnce) {
    AddModuleClass("Ship", AnimatedBlock(2));
    Create("A", "Ship");
    const std::vector<std::string> keys = SavedKeys(headless::SaveScenario(), "A");
    ASSERT_GT(keys.size(), 4u);
    EXPECT_EQ("STATUS", keys.front());
    const std::vector<std::string> tail(keys.end() - 4, keys.end());
    EXPECT_EQ((std::vector<std::string>{"ANIM_0", "ANIM_1", "IN_JETTISON", "J_MARKER"}), tail);
    EXPECT_EQ(1, std::count(keys.begin(), keys.end(), "IN_JETTISON"));
    EXPECT_EQ(1, std::count(keys.begin(), keys.end(), "ANIM_0"));
}

TEST_F(Binding, EachLoadedLineReachesTheLibraryTheAnimationsOrTheSimulator) {
    AddModuleClass("Ship", AnimatedBlock(1));
    const std::string scenario =
        "BEGIN_SHIPS\n"
        "A:Ship\n"
        "  STATUS Orbiting Earth\n"
        "  RPOS 7000000 0 0\n"
        "  EMPTY_MASS 777\n"
        "  IN_JETTISON 1 0\n"
        "  ANIM_0 1 0.5000\n"
        "END\n"
        "END_SHIPS\n";
    std::string error;
    ASSERT_TRUE(headless::LoadScenario(scenario, &error)) << error;
    const ObjectHandle a = oapiGetVesselByName("A");
    ASSERT_NE(nullptr, a);
    EXPECT_TRUE(Holdrix::IsInJettison(Vessel(a)));
    EXPECT_DOUBLE_EQ(777.0, oapiGetEmptyMass(a));
    const headless::VesselSetupView view = headless::GetVesselSetup(a);
    ASSERT_EQ(1u, view.animations.size());
    EXPECT_EQ(1, view.animations[0].setCount);
    EXPECT_DOUBLE_EQ(0.5, view.animations[0].state);
}

}  // namespace
}  // namespace module_test
