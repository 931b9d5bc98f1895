/*
 * Answers a message box without showing one: the preset answer is recorded with the call, reported
 * on stderr and returned.
 */
#include "DialogReportLine.h"
#include "StubRecords.h"

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    const int answer = winstub::detail::MessageBoxAnswer();
    winstub::detail::MessageBoxList().push_back(winstub::MessageBoxRecord{
        owner, text != nullptr ? text : "", caption != nullptr ? caption : "", flags, answer});

    // Gets the original pointers, so a null text is reported as (null) although the record holds
    // an empty string.
    dialog_report::WriteMessageBox(caption, flags, text);
    return answer;
}
