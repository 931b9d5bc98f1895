#include "StubRecords.h"

#include <cstdio>

using winstub::detail::QuotedForLine;

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    const int answer = winstub::detail::MessageBoxAnswer();
    winstub::detail::MessageBoxList().push_back(winstub::MessageBoxRecord{
        owner, text != nullptr ? text : "", caption != nullptr ? caption : "", flags, answer});

    char flagText[16];
    std::snprintf(flagText, sizeof flagText, "0x%x", flags);
    winstub::detail::WriteStderrLine("MessageBoxA caption=" + QuotedForLine(caption) +
                                     " flags=" + flagText + " text=" + QuotedForLine(text));
    return answer;
}
