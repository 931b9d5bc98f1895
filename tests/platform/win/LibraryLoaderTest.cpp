/*
 * Loads a small test library through the Windows loader calls and checks that Windows names reach
 * the native file, that its entry point can be called, and that paths, short buffers and failures
 * behave as promised. The tests share no fixture: each one that loads the module also frees it.
 * The program's own path, asked for with a null module, serves where no library is needed.
 */
#include "WinStubControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr const char* kTestModule = "WinstubTestModule.dll";

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(LibraryLoaderTest, LoadsByWindowsNameAndResolvesCEntryPoint) {
    HMODULE module = LoadLibraryA(kTestModule);
    ASSERT_NE(nullptr, module);

    using AnswerFunction = int (*)();
    // The step through void* avoids the compiler's warning about a cast between unrelated function
    // types.
    auto answer = reinterpret_cast<AnswerFunction>(
        reinterpret_cast<void*>(GetProcAddress(module, "winstub_test_answer")));
    ASSERT_NE(nullptr, answer);
    EXPECT_EQ(4711, answer());

    // GetModuleHandleA adds no reference, so the single FreeLibrary below balances the single
    // load.
    EXPECT_EQ(module, GetModuleHandleA(kTestModule));
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(LibraryLoaderTest, LoadsByRelativePathWithWindowsSeparators) {
    HMODULE module = LoadLibraryA(".\\WinstubTestModule.dll");
    ASSERT_NE(nullptr, module);
    EXPECT_NE(nullptr, GetProcAddress(module, "winstub_test_answer"));
    FreeLibrary(module);
}

TEST(LibraryLoaderTest, FileNameOfLibraryIsItsNativePath) {
    HMODULE module = LoadLibraryA(kTestModule);
    ASSERT_NE(nullptr, module);
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::strlen(path), length);
    EXPECT_EQ('/', path[0]);
    EXPECT_TRUE(EndsWith(path, "/WinstubTestModule.so")) << path;
    FreeLibrary(module);
}

TEST(LibraryLoaderTest, FileNameOfProgramIsTheRunningTestProgram) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    EXPECT_TRUE(EndsWith(path, "/winstub_tests")) << path;
    // The program's own handle and null must name the same file.
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), path, sizeof path), length);
}

// A buffer too small for the path is filled, terminated and never overrun.
TEST(LibraryLoaderTest, FileNameIsCutToTheBuffer) {
    char full[MAX_PATH];
    const DWORD fullLength = GetModuleFileNameA(nullptr, full, sizeof full);
    ASSERT_GT(fullLength, 4u);

    char small[8];
    std::memset(small, 'x', sizeof small);
    // With room for 5 the result is 5, the buffer size, while the text is 4 characters and a
    // terminator; index 5 keeps its 'x'. An untruncated call returns the length without the
    // terminator.
    EXPECT_EQ(5u, GetModuleFileNameA(nullptr, small, 5));
    EXPECT_EQ(std::string(full, 4), std::string(small));
    EXPECT_EQ('x', small[5]);

    // Size 0 leaves no room even for a terminator, so nothing may be written.
    EXPECT_EQ(0u, GetModuleFileNameA(nullptr, small, 0));
    EXPECT_EQ('x', small[5]);
}

TEST(LibraryLoaderTest, FailuresGiveNull) {
    EXPECT_EQ(nullptr, LoadLibraryA("NoSuchLibrary.dll"));
    EXPECT_EQ(nullptr, LoadLibraryA(nullptr));
    EXPECT_EQ(nullptr, LoadLibraryA(""));
    EXPECT_EQ(nullptr, GetModuleHandleA("NoSuchLibrary.dll"));
    EXPECT_EQ(nullptr, GetProcAddress(nullptr, "winstub_test_answer"));
    EXPECT_FALSE(FreeLibrary(nullptr));

    // The same failing lookups are repeated on a valid module, so that the name alone is at fault.
    HMODULE module = LoadLibraryA(kTestModule);
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(nullptr, GetProcAddress(module, "no_such_function"));
    EXPECT_EQ(nullptr, GetProcAddress(module, nullptr));
    FreeLibrary(module);
}

}  // namespace
