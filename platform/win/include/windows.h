// The part of the Windows API that the product calls, for builds on other
// systems. On Windows the system's own <windows.h> is used instead.
#pragma once

#if defined(_WIN32)
#error "platform/win is only for non-Windows builds"
#endif

#include <cstdint>

#define WINSTUB_API __attribute__((visibility("default")))
#define WINAPI

using BOOL = int;
using BYTE = unsigned char;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using LPSTR = char*;
using LPCSTR = const char*;

using HANDLE = void*;
using HWND = struct HWND__*;
using HDC = struct HDC__*;
using HINSTANCE = struct HINSTANCE__*;
using HMODULE = HINSTANCE;
using FARPROC = INT_PTR (*)();

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

constexpr DWORD MAX_PATH = 260;

// MessageBoxA styles and answers
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// ShellExecuteA show commands
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

extern "C" {

/// Shows a message box and returns the button the user chose.
WINSTUB_API int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
/// Asks the shell to open `file`; a value above 32 means success.
WINSTUB_API HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file,
                                           LPCSTR parameters, LPCSTR directory, int show);
/// Loads a library by its Windows file name ("Holdrix.dll", "modules\\x.dll").
WINSTUB_API HMODULE WINAPI LoadLibraryA(LPCSTR fileName);
WINSTUB_API FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
WINSTUB_API BOOL WINAPI FreeLibrary(HMODULE module);
/// A library already loaded in the process; null names the program itself.
WINSTUB_API HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
/// The native path of a loaded library's file (null: the program); the length
/// copied, `size` when the path was cut to fit, 0 on failure.
WINSTUB_API DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

}  // extern "C"

#include "WinDialogs.h"
#include "WinGdi.h"
