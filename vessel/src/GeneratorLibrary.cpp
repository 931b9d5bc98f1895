#include "GeneratorLibrary.h"

#include "BridgeTable.h"

#include <string>

namespace tarnhull {

namespace {

constexpr const char* kErrorCaption = "Error!";
constexpr const char* kInterfaceError = "flexcraft interface error. Check installation for version mix-up.";

/// An entry of `library` as the function type `Fn`, or null. The detour
/// through a function type without parameters keeps the compiler from
/// warning about the cast between unrelated function types.
template <class Fn>
Fn Entry(HMODULE library, const char* name) {
    using Plain = void (*)();
    return reinterpret_cast<Fn>(reinterpret_cast<Plain>(GetProcAddress(library, name)));
}

}  // namespace

HMODULE SetUpBridge(const char* path) {
    HMODULE library = LoadLibraryA(path);
    if (library == nullptr) {
        const std::string text = std::string(path) + " not found. Check installation.";
        MessageBoxA(nullptr, text.c_str(), kErrorCaption, MB_OK);
        return nullptr;
    }
    const auto initint = Entry<GeneratorInitFunction>(library, "initint");
    BridgeFunction* table = ModuleBridgeTable();
    FillBridgeTable(table);
    // A library without the entry is never handed the table.
    if (initint != nullptr) {
        initint(table);
    }
    return library;
}

GeneratorEntries LookUpGeneratorEntries(HMODULE library) {
    GeneratorEntries entries;
    entries.library = library;
    entries.makeVesselMesh = Entry<GeneratorMakeMeshFunction>(library, "make_vesselmesh");
    entries.makeVessel = Entry<GeneratorMakeVesselFunction>(library, "make_vessel");
    if (entries.makeVesselMesh == nullptr || entries.makeVessel == nullptr) {
        MessageBoxA(nullptr, kInterfaceError, kErrorCaption, MB_OK);
    }
    return entries;
}

GeneratorEntries& ModuleGenerator() {
    static GeneratorEntries entries;
    return entries;
}

}  // namespace tarnhull
