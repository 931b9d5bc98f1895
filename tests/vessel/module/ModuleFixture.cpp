/*
 * Gives every test a private folder tree, makes it the working directory and the headless host's
 * root, and removes it afterwards. Within a test, WriteModule and WriteClass place a module copy
 * and the configuration that names it; only then can Create have the host build a vessel of that
 * class. IsPlain and CallsOn tell what came of it. The built module is looked up beside the test
 * program, so the tests do not depend on the directory they are started from.
 */
#include "ModuleFixture.h"

#include "Holdrix.h"
#include "ShownDialogs.h"

#include <windows.h>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace module_test {

namespace {

#if defined(_WIN32)
constexpr char kSeparator = '\\';
constexpr const char* kLibrarySuffix = ".dll";
unsigned long ProcessId() { return GetCurrentProcessId(); }
#else
constexpr char kSeparator = '/';
constexpr const char* kLibrarySuffix = ".so";
unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }
#endif

// A missing file gives an empty result rather than an error, so the caller has to check for it.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns void because ASSERT_TRUE needs it; a failure leaves this function only, and the caller
// goes on.
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

}  // namespace

std::string ProgramFolder() {
    char path[4096];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A length equal to the buffer size means that the path was cut; it is dropped, and the folder
    // comes out empty.
    std::string program(path, length < sizeof path ? length : 0);
    const std::size_t end = program.find_last_of("/\\");
    // The separator is kept: "/a/b/tests" gives "/a/b/".
    return end == std::string::npos ? std::string() : program.substr(0, end + 1);
}

std::string BuiltModulePath() {
    return ProgramFolder() + TARNHULL_MODULE_FILE;
}

void ModuleFixture::SetUp() {
    // Tells apart the tests of one process, as the process number does for programs running side
    // by side: the second test of process 4711 gets "4711-2".
    static int serial = 0;
    headless::Reset();
    // No test may reach a real message box; every one is answered and recorded.
    shown::Reset();
    const std::string base = ProgramFolder() + "module-tests" + kSeparator;
    // The child process of a death test ends without its TearDown: it works
    // in a folder named after the test, which the parent removes.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    deathTestFolder = base + "death-" + test->test_suite_name() + "." + test->name() + kSeparator;
    // GoogleTest sets this flag in a child that it starts anew for a death test; elsewhere it is
    // empty.
    const bool deathTestChild = !GTEST_FLAG_GET(internal_run_death_test).empty();
    folder = deathTestChild ? deathTestFolder
                            : base + std::to_string(ProcessId()) + "-" + std::to_string(++serial) + kSeparator;
    std::error_code error;
    // Clears what an earlier run may have left under the same name. create_directories answers
    // false for a folder that exists, so the assertions below would fail.
    std::filesystem::remove_all(folder, error);
    ASSERT_TRUE(std::filesystem::create_directories(folder + "Modules", error)) << folder;
    ASSERT_TRUE(std::filesystem::create_directories(folder + "Config" + kSeparator + "Vessels", error));
    previousDirectory = std::filesystem::current_path().string();
    std::filesystem::current_path(folder);
    // The host gets the root without the trailing separator.
    headless::SetRootDirectory(folder.substr(0, folder.size() - 1).c_str());
}

void ModuleFixture::TearDown() {
    // The vessels go first, then the modules: nothing of the folder is in use after.
    headless::Reset();
    headless::SetRootDirectory(".");
    shown::Reset();
    // Empty when SetUp stopped before it changed the directory. Otherwise the way back comes
    // before the removal, since Windows does not delete a process's working directory.
    if (!previousDirectory.empty()) {
        std::filesystem::current_path(previousDirectory);
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    // Mostly there is no such folder, which remove_all accepts. With the error code it does not
    // throw, and a failed removal does not fail the test.
    std::filesystem::remove_all(deathTestFolder, error);
}

void ModuleFixture::WriteTestVes(const Bytes& bytes) const {
    WriteFile(folder + "test.ves", bytes);
}

std::string ModuleFixture::WriteModule(const std::string& moduleName, const Bytes& block) const {
    Bytes file = ReadFile(BuiltModulePath());
    EXPECT_FALSE(file.empty()) << "the built module is missing: " << BuiltModulePath();
    // The block goes behind the last byte of the library, so the copy's code is the same whatever
    // definition it carries.
    file.insert(file.end(), block.begin(), block.end());
    const std::string path = ModuleFilePath(moduleName);
    WriteFile(path, file);
    return path;
}

std::string ModuleFixture::ModuleFilePath(const std::string& moduleName) const {
    return folder + "Modules" + kSeparator + moduleName + kLibrarySuffix;
}

void ModuleFixture::WriteClass(const std::string& className, const std::string& moduleName) const {
    const std::string text = "ClassName = " + className + "\nModule = " + moduleName + "\n";
    WriteFile(folder + "Config" + kSeparator + "Vessels" + kSeparator + className + ".cfg",
              Bytes(text.begin(), text.end()));
}

std::string ModuleFixture::ModuleLoadName(const std::string& moduleName) const {
    // Backslashes and ".dll" on every platform, unlike ModuleFilePath: "Ship" gives the folder
    // followed by "\Modules\Ship.dll".
    return folder.substr(0, folder.size() - 1) + "\\Modules\\" + moduleName + ".dll";
}

ObjectHandle ModuleFixture::Create(const std::string& name, const std::string& className) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = className;
    return headless::CreateVessel(vesselSpec);
}

bool ModuleFixture::IsPlain(ObjectHandle vessel) {
    return !Holdrix::HasVesselHoldrix(Vessel(vessel));
}

std::vector<std::string> ModuleFixture::CallsOn(ObjectHandle vessel) {
    std::vector<std::string> calls;
    for (const headless::HostCall& call : headless::Calls()) {
        // Calls without an object cannot be assigned to one vessel, so those made while another
        // was built are in the list too.
        if (call.object == vessel || call.object == nullptr) {
            calls.push_back(call.args.empty() ? call.function : call.function + " " + call.args);
        }
    }
    return calls;
}

::testing::AssertionResult VectorNear(const VECTOR3& expected, const VECTOR3& actual, double tolerance) {
    // The limit itself still passes. A NaN component fails, as each comparison with it is false.
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << "), got (" << actual.x << ", " << actual.y
                                         << ", " << actual.z << ")";
}

}  // namespace module_test
