#include "StubRecords.h"

#include "WinStubDrawing.h"


namespace winstub {
namespace detail {

std::vector<MessageBoxRecord>& MessageBoxList() {
    static std::vector<MessageBoxRecord> list;
    return list;
}

std::vector<ShellRecord>& ShellList() {
    static std::vector<ShellRecord> list;
    return list;
}

std::vector<UINT>& BeepList() {
    static std::vector<UINT> list;
    return list;
}

int& MessageBoxAnswer() {
    static int answer = IDNO;
    return answer;
}

std::string& FailingLibraryName() {
    static std::string name;
    return name;
}

}  // namespace detail

// A new list or setting needs its line here, or it carries over past a Reset.
void Reset() {
    detail::MessageBoxList().clear();
    detail::ShellList().clear();
    detail::BeepList().clear();
    detail::MessageBoxAnswer() = IDNO;
    detail::FailingLibraryName().clear();
    ClearTextOuts();
}

void SetMessageBoxAnswer(int answer) {
    detail::MessageBoxAnswer() = answer;
}

void FailLibraryLoads(const char* windowsName) {
    detail::FailingLibraryName() = windowsName != nullptr ? windowsName : "";
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return detail::MessageBoxList();
}

const std::vector<ShellRecord>& ShellRequests() {
    return detail::ShellList();
}

const std::vector<UINT>& Beeps() {
    return detail::BeepList();
}

}  // namespace winstub
