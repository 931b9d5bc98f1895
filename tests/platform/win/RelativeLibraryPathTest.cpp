// A library loaded by a relative path with a folder, as the vessel module
// loads "modules\flexcraft.dll": the path is taken from the current folder,
// so that the same relative path from two folders names two libraries, as
// the Windows loader resolves it to two full paths.
#include "WinStubControl.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

TEST(RelativeLibraryPathTest, SameRelativePathFromTwoFoldersNamesTwoLibraries) {
    const fs::path start = fs::current_path();
    const fs::path base = start / ("relative-path-" + std::to_string(getpid()));
    std::error_code error;
    for (const char* folder : {"a", "b"}) {
        fs::create_directories(base / folder / "modules", error);
        fs::copy_file(start / "WinstubTestModule.so", base / folder / "modules" / "WinstubTestModule.so",
                      fs::copy_options::overwrite_existing, error);
        ASSERT_FALSE(error) << error.message();
    }
    fs::current_path(base / "a");
    HMODULE first = LoadLibraryA("modules\\WinstubTestModule.dll");
    fs::current_path(base / "b");
    HMODULE second = LoadLibraryA("modules\\WinstubTestModule.dll");
    fs::current_path(start);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(second, path, sizeof path), 0u);
    EXPECT_EQ((base / "b" / "modules" / "WinstubTestModule.so").string(), path);
    FreeLibrary(first);
    FreeLibrary(second);
    fs::remove_all(base, error);
}

}  // namespace
