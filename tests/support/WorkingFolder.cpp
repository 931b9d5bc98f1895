/*
 * Gives a test a directory of its own by switching the current directory of the whole process
 * while the object lives. The static helpers resolve their names against whatever that directory
 * is at the time, so they reach the test's folder only while such an object exists. Nested objects
 * must end in reverse order, since each one goes back to the directory it found.
 */
#include "WorkingFolder.h"

#include <windows.h>

#if defined(_WIN32)
#include <process.h>
#else
#include "WinStubControl.h"

#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

unsigned long ProcessId() {
#if defined(_WIN32)
    return static_cast<unsigned long>(_getpid());
#else
    return static_cast<unsigned long>(getpid());
#endif
}

std::filesystem::path ProgramFolder() {
    char program[4096];
    // A length equal to the buffer size means the name was cut, so that case takes the fallback as
    // well.
    const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
    if (length == 0 || length >= sizeof program) {
        return std::filesystem::current_path();
    }
    return std::filesystem::path(std::string(program, length)).parent_path();
}

}  // namespace

WorkingFolder::WorkingFolder(const std::string& purpose) {
    static int serial = 0;
    // The serial runs on across purposes: in process 1234 the second object gets "1234-2" whatever
    // its purpose.
    const std::filesystem::path folder =
        ProgramFolder() / purpose / (std::to_string(ProcessId()) + "-" + std::to_string(++serial));
    std::error_code error;
    // Process numbers are reused, so a folder of this name may remain from an earlier run.
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    previous = std::filesystem::current_path().string();
    std::filesystem::current_path(folder, error);
    path = folder.string();
}

WorkingFolder::~WorkingFolder() {
    std::error_code error;
    // The directory is left first, because Windows does not remove one that is in use as the
    // current directory.
    std::filesystem::current_path(previous, error);
    std::filesystem::remove_all(path, error);
}

std::string WorkingFolder::NativeName(const char* windowsName) {
#if defined(_WIN32)
    return windowsName;
#else
    return winstub::NativeLibraryName(windowsName);
#endif
}

bool WorkingFolder::MakeFolder(const char* windowsName) {
    std::error_code error;
    std::filesystem::create_directories(NativeName(windowsName), error);
    // Asked separately because create_directories also returns false when the folder was there
    // already.
    return std::filesystem::is_directory(NativeName(windowsName), error);
}

bool WorkingFolder::Exists(const char* windowsName) {
    std::error_code error;
    return std::filesystem::exists(NativeName(windowsName), error);
}

bool WorkingFolder::WriteFile(const char* windowsName, const std::vector<unsigned char>& bytes) {
    std::ofstream out(NativeName(windowsName), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that only shows then still reaches fail().
    out.close();
    return !out.fail();
}

std::vector<unsigned char> WorkingFolder::ReadFile(const char* windowsName) {
    std::ifstream in(NativeName(windowsName), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WorkingFolder::RemoveFile(const char* windowsName) {
    std::error_code error;
    return std::filesystem::remove(NativeName(windowsName), error);
}
