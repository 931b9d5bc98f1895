// Library loading on top of the native loader. A handle is what dlopen gave.
#include "StubRecords.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/// The folder of the running program, with a trailing '/', or empty.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

/// `path` from the current folder when it is relative. The native loader
/// knows a library loaded by a relative path by that path: loaded again by
/// the same relative path from another folder, it would hand back the first
/// one. The Windows loader tells them apart by their full paths.
std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') {
        return path;
    }
    char folder[PATH_MAX];
    if (getcwd(folder, sizeof folder) == nullptr) {
        return path;
    }
    return std::string(folder) + "/" + path;
}

/// dlopen of the native form of `windowsName` with `flags`. A name with a
/// folder is taken from the current folder unless it is absolute; one
/// without a folder is looked for in the current folder, next to the
/// program and then where the native loader looks, as the Windows loader
/// would.
void* OpenLibrary(const char* windowsName, int flags) {
    const std::string name = winstub::NativeLibraryName(windowsName);
    if (name.empty()) {
        return nullptr;
    }
    if (name.find('/') != std::string::npos) {
        return dlopen(AbsolutePath(name).c_str(), flags);
    }
    if (void* handle = dlopen(("./" + name).c_str(), flags)) {
        return handle;
    }
    const std::string folder = ProgramFolder();
    if (!folder.empty()) {
        if (void* handle = dlopen((folder + name).c_str(), flags)) {
            return handle;
        }
    }
    return dlopen(name.c_str(), flags);
}

/// True when a test made the load of `windowsName` fail.
bool IsMadeToFail(const char* windowsName) {
    const std::string& failing = winstub::detail::FailingLibraryName();
    if (failing.empty() || std::strlen(windowsName) != failing.size()) {
        return false;
    }
    for (std::size_t i = 0; i < failing.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(windowsName[i])) !=
            std::tolower(static_cast<unsigned char>(failing[i]))) {
            return false;
        }
    }
    return true;
}

/// The native path of a loaded module's file, or empty.
std::string ModulePath(HMODULE module) {
    const char* name = nullptr;
    if (module != nullptr) {
        link_map* map = nullptr;
        if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
            return {};
        }
        name = map->l_name;
    }
    // The program's own entry has an empty name.
    if (name == nullptr || name[0] == '\0') {
        name = "/proc/self/exe";
    }
    char resolved[PATH_MAX];
    if (realpath(name, resolved) == nullptr) {
        return name;
    }
    return resolved;
}

}  // namespace

HMODULE WINAPI LoadLibraryA(LPCSTR fileName) {
    if (fileName != nullptr && IsMadeToFail(fileName)) {
        return nullptr;
    }
    return static_cast<HMODULE>(OpenLibrary(fileName, RTLD_NOW | RTLD_LOCAL));
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    if (module == nullptr || name == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(dlsym(module, name));
}

BOOL WINAPI FreeLibrary(HMODULE module) {
    if (module == nullptr) {
        return FALSE;
    }
    return dlclose(module) == 0 ? TRUE : FALSE;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
    if (moduleName == nullptr) {
        return static_cast<HMODULE>(dlopen(nullptr, RTLD_NOW));
    }
    void* handle = OpenLibrary(moduleName, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        // The module stays loaded by whoever loaded it; like the Windows call,
        // this lookup takes no reference of its own.
        dlclose(handle);
    }
    return static_cast<HMODULE>(handle);
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
    if (fileName == nullptr || size == 0) {
        return 0;
    }
    const std::string path = ModulePath(module);
    if (path.empty()) {
        fileName[0] = '\0';
        return 0;
    }
    // As on Windows: a name that does not fit is cut, terminated, and the
    // full buffer size is returned.
    if (path.size() >= size) {
        std::memcpy(fileName, path.data(), size - 1);
        fileName[size - 1] = '\0';
        return size;
    }
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}
