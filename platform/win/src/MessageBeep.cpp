/*
 * Records a beep's type and reports it on stderr, without sound.
 */
#include "DialogReportLine.h"
#include "StubRecords.h"

BOOL WINAPI MessageBeep(UINT type) {
    winstub::detail::BeepList().push_back(type);
    dialog_report::WriteMessageBeep(type);
    return TRUE;
}
