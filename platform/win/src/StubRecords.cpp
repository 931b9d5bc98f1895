#include "StubRecords.h"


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

int& MessageBoxAnswer() {
    static int answer = IDNO;
    return answer;
}

}  // namespace detail

void Reset() {
    detail::MessageBoxList().clear();
    detail::ShellList().clear();
    detail::MessageBoxAnswer() = IDNO;
}

void SetMessageBoxAnswer(int answer) {
    detail::MessageBoxAnswer() = answer;
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return detail::MessageBoxList();
}

const std::vector<ShellRecord>& ShellRequests() {
    return detail::ShellList();
}

}  // namespace winstub
