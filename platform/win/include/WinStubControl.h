// Test interface of the Windows stand-in: answers message boxes, records
// what the product showed, beeped and asked the shell to open, can make the
// load of one library fail, and drives dialogs (DialogDriver.h).
#pragma once

#include "DialogDriver.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace winstub {

/// One message box the product showed.
struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;
    UINT flags;
    int answer;  ///< what the stand-in answered
};

/// One request to the shell.
struct ShellRecord {
    HWND owner;
    bool verbIsNull;  ///< true for the default verb (a null pointer)
    std::string verb;
    std::string file;
    bool parametersIsNull;
    std::string parameters;
    bool directoryIsNull;
    std::string directory;
    int show;
};

/// Forgets all records; message boxes are answered IDNO again and no
/// library load is made to fail. Windows stay as they are.
WINSTUB_API void Reset();
/// The answer every following message box returns.
WINSTUB_API void SetMessageBoxAnswer(int answer);
/// Message boxes shown since the last Reset, oldest first.
WINSTUB_API const std::vector<MessageBoxRecord>& MessageBoxes();
/// Shell requests made since the last Reset, oldest first.
WINSTUB_API const std::vector<ShellRecord>& ShellRequests();
/// The kinds of the MessageBeep calls since the last Reset, oldest first.
WINSTUB_API const std::vector<UINT>& Beeps();
/// Number of windows that exist (not yet destroyed).
WINSTUB_API std::size_t WindowCount();
/// From now on LoadLibraryA of exactly this file name (case ignored, as by
/// the Windows loader) returns null as for a missing file, whether or not
/// the file exists; other names load as before. Null or empty: no load fails.
WINSTUB_API void FailLibraryLoads(const char* windowsName);
/// Maps a Windows file name to the native one the loader opens
/// (separators; ".dll" to the platform's library suffix).
WINSTUB_API std::string NativeLibraryName(const char* windowsName);

}  // namespace winstub
