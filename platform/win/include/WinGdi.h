// Device contexts and text output of the stand-in: what a vessel's HUD
// callback draws with. Included by windows.h.
//
// A device context here is a record of the stand-in that draws nothing;
// every TextOutA call on a live one is recorded for the tests
// (WinStubDrawing.h). Handles are never reused, so a deleted or made-up
// handle is refused like an unknown one.
#pragma once

#if !defined(WINSTUB_API)
#error "include <windows.h>"
#endif

extern "C" {

/// A new memory device context; the stand-in ignores `reference`.
WINSTUB_API HDC WINAPI CreateCompatibleDC(HDC reference);
/// Deletes a device context made by CreateCompatibleDC; FALSE for any other handle.
WINSTUB_API BOOL WINAPI DeleteDC(HDC dc);
/// Writes `length` characters of `text` at (x, y) of the device context, in
/// logical units; FALSE, and nothing recorded, for a handle that is not a
/// live device context or a negative length.
WINSTUB_API BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length);

}  // extern "C"
