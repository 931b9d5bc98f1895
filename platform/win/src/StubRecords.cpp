#include "StubRecords.h"

#include <cstdio>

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

std::string QuotedForLine(const char* text) {
    if (text == nullptr) {
        return "(null)";
    }
    std::string quoted = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            default: quoted += *c; break;
        }
    }
    quoted += '"';
    return quoted;
}

void WriteStderrLine(const std::string& line) {
    const std::string whole = "winstub: " + line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stderr);
    std::fflush(stderr);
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
