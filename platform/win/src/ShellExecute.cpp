/*
 * Records a shell request instead of carrying it out: ShellExecuteA appends its arguments to the
 * shared ShellList, passes them to the dialog report and returns a fixed success value.
 */
#include "DialogReportLine.h"
#include "StubRecords.h"

#include <cstdint>

HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                               LPCSTR directory, int show) {
    winstub::ShellRecord record{};
    record.owner = owner;
    // Noted apart because null and an empty string both leave the text empty.
    record.verbIsNull = verb == nullptr;
    record.verb = verb != nullptr ? verb : "";
    record.file = file != nullptr ? file : "";
    record.parametersIsNull = parameters == nullptr;
    record.parameters = parameters != nullptr ? parameters : "";
    record.directoryIsNull = directory == nullptr;
    record.directory = directory != nullptr ? directory : "";
    record.show = show;
    winstub::detail::ShellList().push_back(record);

    dialog_report::WriteShellExecute(verb, file, parameters, directory, show);
    // Above 32 is success; nothing is opened here.
    return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(42));
}
