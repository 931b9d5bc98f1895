// The built module's exports: the six entry points the simulator looks up,
// under their plain names, and nothing else.

#include "ModuleFixture.h"

#include <windows.h>

#if !defined(_WIN32)
#include <link.h>
#endif

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace module_test {
namespace {

// Being sets, the expected and the found names compare without regard to order, and one comparison
// shows both missing and extra names.
const std::set<std::string> kEntryPoints = {"InitModule", "ExitModule", "GetModuleVersion",
                                            "ovcInit",    "ovcExit",    "secInit"};

#if defined(_WIN32)

/// The names in the export directory of a loaded module.
std::set<std::string> ExportedNames(HMODULE module) {
    // A module handle is the address at which the image is mapped, so the offsets in its headers
    // can be added to it directly.
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    std::set<std::string> names;
    // An image without exports has no directory; going on would read the DOS header as one.
    if (directory.VirtualAddress == 0) {
        return names;
    }
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const auto* nameOffsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    // Counts named exports only; a function exported by ordinal alone does not appear in the
    // result.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        names.insert(reinterpret_cast<const char*>(base + nameOffsets[i]));
    }
    return names;
}

#else

/// The symbols the module file's dynamic symbol table defines with default
/// visibility: what another library or dlsym can reach.
std::set<std::string> ExportedNames(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    // A file that cannot be opened reads as empty and ends here too.
    if (file.size() < sizeof(ElfW(Ehdr))) {
        ADD_FAILURE() << "not an ELF file: " << path;
        return names;
    }
    ElfW(Ehdr) header;
    std::memcpy(&header, file.data(), sizeof header);
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Entries lie e_shentsize apart, as the file states it. They are copied out because the
        // bytes of a char vector need not be aligned for the structure.
        std::memcpy(&sections[i], file.data() + header.e_shoff + i * header.e_shentsize, sizeof(ElfW(Shdr)));
    }
    for (const ElfW(Shdr)& section : sections) {
        if (section.sh_type != SHT_DYNSYM) {
            continue;
        }
        // For a symbol table, sh_link is the index of the section with its names; st_name counts
        // from the start of that section.
        const char* strings = file.data() + sections[section.sh_link].sh_offset;
        for (std::size_t offset = 0; offset + sizeof(ElfW(Sym)) <= section.sh_size; offset += sizeof(ElfW(Sym))) {
            ElfW(Sym) symbol;
            std::memcpy(&symbol, file.data() + section.sh_offset + offset, sizeof symbol);
            // The ELF64 macro serves 32-bit files as well, since st_info is divided alike in both.
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            const bool visible = binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE;
            // SHN_UNDEF marks symbols the module imports from elsewhere; they are not its exports.
            if (symbol.st_shndx != SHN_UNDEF && visible && ELF64_ST_VISIBILITY(symbol.st_other) == STV_DEFAULT) {
                names.insert(strings + symbol.st_name);
            }
        }
    }
    return names;
}

#endif

class ModuleExports : public ::testing::Test {
protected:
    void SetUp() override {
        // When this fails, GoogleTest skips the test body but still calls TearDown, hence the null
        // check there.
        module = LoadLibraryA(BuiltModulePath().c_str());
        ASSERT_NE(nullptr, module) << BuiltModulePath();
    }
    void TearDown() override {
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }

    HMODULE module = nullptr;
};

TEST_F(ModuleExports, EachEntryPointIsFoundByItsPlainName) {
    for (const std::string& name : kEntryPoints) {
        EXPECT_NE(nullptr, GetProcAddress(module, name.c_str())) << name;
    }
}

TEST_F(ModuleExports, NothingElseIsExported) {
#if defined(_WIN32)
    // Windows reads the names from the loaded image, the other branch from the file on disk.
    EXPECT_EQ(kEntryPoints, ExportedNames(module));
#else
    EXPECT_EQ(kEntryPoints, ExportedNames(BuiltModulePath()));
#endif
}

TEST_F(ModuleExports, ModuleVersionIsTheSdkDate) {
    using VersionFn = int (*)();
    // The step through void (*)() avoids the compiler warning about casts between unlike function
    // types. The pointer is checked before the call.
    auto version = reinterpret_cast<VersionFn>(reinterpret_cast<void (*)()>(GetProcAddress(module, "GetModuleVersion")));
    ASSERT_NE(nullptr, version);
    EXPECT_EQ(60425, version());
}

}  // namespace
}  // namespace module_test
