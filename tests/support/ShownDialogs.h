// What the product showed through the Windows API in this test process:
// message boxes (answered as the test says), beeps, requests to the shell
// and text written on device contexts; and a library whose load the test makes fail. On Windows the real calls are
// intercepted; elsewhere the stand-in records them.
#pragma once

#if defined(_WIN32)
// The system header makes MessageBox a macro; seeing it in every file keeps
// the record's name the same wherever this header is included.
#include <windows.h>
#endif

#include <string>
#include <vector>

namespace shown {

struct MessageBox {
    bool ownerIsNull;
    std::string text;
    std::string caption;
    unsigned flags;
};

/// One TextOutA call: where, what, and the length it was given.
struct DrawnText {
    void* dc;  ///< the device context written on
    int x;
    int y;
    std::string text;
    int length;
};

struct ShellRequest {
    bool ownerIsNull;
    bool verbIsNull;
    std::string file;
    bool parametersIsNull;
    bool directoryIsNull;
    int show;
};

/// Starts intercepting (idempotent), forgets all records, answers IDNO and
/// lets every library load again.
void Reset();
/// The answer every following message box returns (IDYES, IDNO, ...).
void SetMessageBoxAnswer(int answer);
/// From now on LoadLibraryA of exactly this file name (case ignored) returns
/// null as for a missing file; null or empty: no load fails. On Windows it
/// holds for the modules Reset intercepts in and those loaded after it.
void FailLibraryLoads(const char* fileName);
std::vector<MessageBox> MessageBoxes();
std::vector<ShellRequest> ShellRequests();
/// The kinds of the MessageBeep calls, oldest first (0xFFFFFFFF: the simple beep).
std::vector<unsigned> Beeps();
/// The TextOutA calls on device contexts, oldest first.
std::vector<DrawnText> TextOuts();

}  // namespace shown
