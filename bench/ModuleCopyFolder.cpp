/*
 * Gives the headless host a private root folder in which one vessel class is backed by a copy of
 * the built module with a definition block appended. The constructor writes the module and its
 * configuration first and switches the root last, and the destructor undoes this in reverse.
 */
#include "ModuleCopyFolder.h"

#include "HeadlessHost.h"

#include <windows.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bench {

namespace {

/// The folder of the running program, with a trailing '/'.
std::string ProgramFolder() {
    char path[4096];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A length equal to the buffer size means a cut-off path, which is treated as empty. With no
    // '/' found, npos + 1 wraps to 0 and the folder is empty too, so names resolve against the
    // current directory; "/opt/b/run" gives "/opt/b/".
    const std::string program(path, length < sizeof path ? length : 0);
    return program.substr(0, program.find_last_of('/') + 1);
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) {
        throw std::runtime_error("cannot write " + path);
    }
}

/// Numbers the folders of one program, so that no two share one.
std::atomic<int> folders{0};

}  // namespace

ModuleCopyFolder::ModuleCopyFolder(const std::string& className, const std::vector<std::uint8_t>& block) {
    headless::Reset();
    folder = (std::filesystem::temp_directory_path() /
              ("tarnhull-bench-" + std::to_string(getpid()) + "-" + std::to_string(folders++)))
                 .string();
    std::filesystem::create_directories(folder + "/Modules");
    std::filesystem::create_directories(folder + "/Config/Vessels");
    // A module that cannot be opened reads as zero bytes, which the check below turns into an
    // exception.
    std::ifstream built(ProgramFolder() + "Tarnhull.so", std::ios::binary);
    std::vector<std::uint8_t> module((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
    if (module.empty() || block.empty()) {
        throw std::runtime_error("no built module next to the benchmark, or no block");
    }
    module.insert(module.end(), block.begin(), block.end());
    WriteFile(folder + "/Modules/" + className + ".so", module);
    const std::string config = "Module = " + className + "\n";
    WriteFile(folder + "/Config/Vessels/" + className + ".cfg", std::vector<std::uint8_t>(config.begin(), config.end()));
    headless::SetRootDirectory(folder.c_str());
}

ModuleCopyFolder::~ModuleCopyFolder() {
    headless::Reset();
    headless::SetRootDirectory(".");
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder, error);
}

}  // namespace bench
