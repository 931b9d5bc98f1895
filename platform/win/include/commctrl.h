// The common controls the product's dialogs use, for builds on other
// systems: the up-down control. The stand-in has the class built in.
#pragma once

#include <windows.h>

/// Class name of the up-down control.
#define UPDOWN_CLASSA "msctls_updown32"

// Up-down styles
constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;

/// Sent (WM_NOTIFY) before an up-down control changes its position.
constexpr UINT UDN_FIRST = 0U - 721U;
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

/// The notification of UDN_DELTAPOS. With the control's default range the
/// upper arrow gives a delta of -1 and the lower one +1.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};
using LPNMUPDOWN = NMUPDOWN*;
