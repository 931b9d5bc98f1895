/*
 * Checks the mapping of Windows library names to native ones, a pure text conversion that needs no
 * file to exist.
 */
#include "WinStubControl.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* windowsName;
    const char* nativeName;
};

class NativeLibraryNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NativeLibraryNameTest, MapsSeparatorsAndSuffix) {
    EXPECT_EQ(GetParam().nativeName, winstub::NativeLibraryName(GetParam().windowsName));
}

// Backslashes change in any name, but the suffix only when it ends the name, in any case: "dll"
// without a dot and "name.dll.bak" stay as they are.
const NameCase kNameCases[] = {
    {"Holdrix.dll", "Holdrix.so"},
    {"HOLDRIX.DLL", "HOLDRIX.so"},
    {"Module.Dll", "Module.so"},
    {"modules\\flexcraft.dll", "modules/flexcraft.so"},
    {"a\\b\\c.dll", "a/b/c.so"},
    {"config\\UMmutmp.cfg", "config/UMmutmp.cfg"},
    {"already/native.so", "already/native.so"},
    {"dll", "dll"},
    {".dll", ".so"},
    {"name.dll.bak", "name.dll.bak"},
    {"", ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, NativeLibraryNameTest, ::testing::ValuesIn(kNameCases));

TEST(NativeLibraryNameNullTest, NullIsEmpty) {
    EXPECT_EQ("", winstub::NativeLibraryName(nullptr));
}

}  // namespace
