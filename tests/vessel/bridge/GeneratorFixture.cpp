#include "GeneratorFixture.h"

#include "DefinitionEncoder.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

namespace bridge_test {

const char* const kLibraryMissing = "modules\\flexcraft.dll not found. Check installation.";
const char* const kInterfaceError = "flexcraft interface error. Check installation for version mix-up.";

namespace {

#if defined(_WIN32)
constexpr const char* kInstalledName = "modules\\flexcraft.dll";
#else
constexpr const char* kInstalledName = "modules/flexcraft.so";
#endif

}  // namespace

void GeneratorFixture::InstallGenerator(const std::string& libraryFile) const {
    std::error_code error;
    std::filesystem::create_directories(folder + "modules", error);
    std::filesystem::copy_file(module_test::ProgramFolder() + libraryFile, folder + kInstalledName,
                               std::filesystem::copy_options::overwrite_existing, error);
    ASSERT_FALSE(error) << "cannot install " << libraryFile << ": " << error.message();
}

const GeneratorProbeRecord* GeneratorFixture::ProbeRecord() {
    // The module loaded the library by this name from the working folder:
    // loading it again gives the same library.
    HMODULE library = LoadLibraryA("modules\\flexcraft.dll");
    if (library == nullptr) {
        return nullptr;
    }
    using Plain = void (*)();
    const auto record = reinterpret_cast<GeneratorProbeRecordFunction>(
        reinterpret_cast<Plain>(GetProcAddress(library, "generator_probe_record")));
    // The reference taken here is kept: the record must stay where it is,
    // also when the module never loaded the library.
    return record != nullptr ? record() : nullptr;
}

Bytes GeneratorBlock(const std::string& blob) {
    Bytes block = tarnhull::EncodeGeneratorBlock(reinterpret_cast<const std::uint8_t*>(blob.data()),
                                                 static_cast<std::uint32_t>(blob.size()), {});
    EXPECT_FALSE(block.empty());
    return block;
}

}  // namespace bridge_test
