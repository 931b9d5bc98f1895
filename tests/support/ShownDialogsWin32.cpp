// On Windows the product calls the system's MessageBoxA, MessageBeep,
// ShellExecuteA, TextOutA and LoadLibraryA. The test process replaces them in the
// import tables of its own modules (the program and the libraries in its
// folder or below) with recorders, so that no window opens and nothing
// sounds, the tests see what was asked and a test can make one library's
// load fail. The LoadLibraryA replacement patches what it loaded as well, so
// a module loaded after Reset (a vessel module the host loads) calls through
// the recorders from the moment its load returns.
#if defined(_WIN32)

#include "DialogReportLine.h"
#include "ShownDialogs.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace shown {
namespace {

std::vector<MessageBox>& BoxList() {
    static std::vector<MessageBox> list;
    return list;
}

std::vector<ShellRequest>& ShellList() {
    static std::vector<ShellRequest> list;
    return list;
}

std::vector<unsigned>& BeepList() {
    static std::vector<unsigned> list;
    return list;
}

std::vector<DrawnText>& TextOutList() {
    static std::vector<DrawnText> list;
    return list;
}

int& Answer() {
    static int answer = IDNO;
    return answer;
}

/// The file name whose load fails; empty: none.
std::string& FailingLibrary() {
    static std::string name;
    return name;
}

void InterceptInLoadedModules();

int WINAPI RecordMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    BoxList().push_back(MessageBox{owner == nullptr, text != nullptr ? text : "",
                                   caption != nullptr ? caption : "", flags});
    dialog_report::WriteMessageBox(caption, flags, text);
    return Answer();
}

BOOL WINAPI RecordMessageBeep(UINT type) {
    BeepList().push_back(type);
    dialog_report::WriteMessageBeep(type);
    return TRUE;
}

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                    LPCSTR directory, INT show) {
    ShellList().push_back(ShellRequest{owner == nullptr, verb == nullptr,
                                       file != nullptr ? file : "", parameters == nullptr,
                                       directory == nullptr, show});
    dialog_report::WriteShellExecute(verb, file, parameters, directory, show);
    // Above 32 is success; nothing is opened.
    return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(42));
}

using TextOutFunction = BOOL(WINAPI*)(HDC, int, int, LPCSTR, int);

/// The system's TextOutA, whatever the import tables point at.
TextOutFunction SystemTextOut() {
    static const auto textOut = reinterpret_cast<TextOutFunction>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("gdi32.dll"), "TextOutA")));
    return textOut;
}

// The text still goes to the device context, so the call answers as the
// system's does.
BOOL WINAPI RecordTextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    const BOOL drawn = SystemTextOut() != nullptr ? SystemTextOut()(dc, x, y, text, length) : FALSE;
    if (drawn != FALSE) {
        TextOutList().push_back(DrawnText{dc, x, y,
                                          std::string(text, static_cast<std::size_t>(length)),
                                          length});
    }
    return drawn;
}

using LoadLibraryFunction = HMODULE(WINAPI*)(LPCSTR);

/// The system's LoadLibraryA, whatever the import tables point at.
LoadLibraryFunction SystemLoadLibrary() {
    static const auto load = reinterpret_cast<LoadLibraryFunction>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
    return load;
}

HMODULE WINAPI RedirectLoadLibrary(LPCSTR fileName) {
    if (fileName != nullptr && !FailingLibrary().empty() &&
        lstrcmpiA(fileName, FailingLibrary().c_str()) == 0) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    HMODULE module = SystemLoadLibrary()(fileName);
    if (module != nullptr) {
        // The new module and the libraries it brought along.
        InterceptInLoadedModules();
    }
    return module;
}

/// One imported function and what replaces it.
struct Replacement {
    const char* library;
    const char* function;
    std::uintptr_t recorder;
};

const Replacement kReplacements[] = {
    {"user32.dll", "MessageBoxA", reinterpret_cast<std::uintptr_t>(&RecordMessageBox)},
    {"user32.dll", "MessageBeep", reinterpret_cast<std::uintptr_t>(&RecordMessageBeep)},
    {"shell32.dll", "ShellExecuteA", reinterpret_cast<std::uintptr_t>(&RecordShellExecute)},
    {"gdi32.dll", "TextOutA", reinterpret_cast<std::uintptr_t>(&RecordTextOut)},
    {"kernel32.dll", "LoadLibraryA", reinterpret_cast<std::uintptr_t>(&RedirectLoadLibrary)},
};

void WriteThunk(IMAGE_THUNK_DATA* thunk, std::uintptr_t target) {
    if (thunk->u1.Function == target) {
        return;
    }
    DWORD oldProtection = 0;
    if (VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, PAGE_READWRITE,
                       &oldProtection) == 0) {
        return;
    }
    thunk->u1.Function = target;
    VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, oldProtection,
                   &oldProtection);
}

/// Points the module's imports of `replacement` at the recorder. The import
/// lookup table keeps the names; the address table is what calls go through.
void PatchImports(BYTE* base, const IMAGE_IMPORT_DESCRIPTOR& import,
                  const Replacement& replacement) {
    const DWORD lookupOffset =
        import.OriginalFirstThunk != 0 ? import.OriginalFirstThunk : import.FirstThunk;
    const auto* lookup = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + lookupOffset);
    auto* address = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import.FirstThunk);
    for (; lookup->u1.AddressOfData != 0; ++lookup, ++address) {
        if (IMAGE_SNAP_BY_ORDINAL(lookup->u1.Ordinal)) {
            continue;
        }
        const auto* byName =
            reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + lookup->u1.AddressOfData);
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), replacement.function) == 0) {
            WriteThunk(address, replacement.recorder);
        }
    }
}

void PatchModule(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) {
        return;
    }
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE ||
        nt->OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) {
        return;
    }
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0 || directory.Size == 0) {
        return;
    }
    for (const auto* import =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         import->Name != 0; ++import) {
        const char* library = reinterpret_cast<const char*>(base + import->Name);
        for (const Replacement& replacement : kReplacements) {
            if (lstrcmpiA(library, replacement.library) == 0) {
                PatchImports(base, *import, replacement);
            }
        }
    }
}

/// The folder part of a path, up to and with the last separator.
std::string FolderOf(const char* path) {
    const char* end = std::strrchr(path, '\\');
    const char* slash = std::strrchr(path, '/');
    if (slash != nullptr && (end == nullptr || slash > end)) {
        end = slash;
    }
    return end == nullptr ? std::string() : std::string(path, end + 1);
}

/// True when `path` lies in `folder` (which ends with a separator) or below.
bool IsInFolder(const char* path, const std::string& folder) {
    return !folder.empty() && std::strlen(path) > folder.size() &&
           lstrcmpiA(std::string(path, folder.size()).c_str(), folder.c_str()) == 0;
}

/// Patches the program and every module loaded from the program's folder or
/// a folder below it (the libraries under test, the vessel modules of a test
/// installation); the system's own libraries are left alone.
void InterceptInLoadedModules() {
    HMODULE program = GetModuleHandleA(nullptr);
    PatchModule(program);

    char programPath[MAX_PATH];
    const DWORD length = GetModuleFileNameA(program, programPath, sizeof programPath);
    if (length == 0 || length >= sizeof programPath) {
        return;
    }
    const std::string programFolder = FolderOf(programPath);

    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return;
    }
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32First(snapshot, &entry); more != FALSE;
         more = Module32Next(snapshot, &entry)) {
        if (entry.hModule != program && IsInFolder(entry.szExePath, programFolder)) {
            PatchModule(entry.hModule);
        }
    }
    CloseHandle(snapshot);
}

}  // namespace

// Patching again on every call is harmless and also covers libraries that a
// test loaded since the last call.
void Reset() {
    InterceptInLoadedModules();
    BoxList().clear();
    ShellList().clear();
    BeepList().clear();
    TextOutList().clear();
    Answer() = IDNO;
    FailingLibrary().clear();
}

void SetMessageBoxAnswer(int answer) {
    Answer() = answer;
}

void FailLibraryLoads(const char* fileName) {
    FailingLibrary() = fileName != nullptr ? fileName : "";
}

std::vector<MessageBox> MessageBoxes() {
    return BoxList();
}

std::vector<ShellRequest> ShellRequests() {
    return ShellList();
}

std::vector<unsigned> Beeps() {
    return BeepList();
}

std::vector<DrawnText> TextOuts() {
    return TextOutList();
}

}  // namespace shown

#endif
