// The style names a resource script may use, with their values.
#pragma once

#include <windows.h>

#include <string>

namespace winstub {
namespace detail {

/// The value of a style name of <windows.h> or <commctrl.h>; false when the
/// stand-in does not know the name.
bool StyleValue(const std::string& name, DWORD* value);

}  // namespace detail
}  // namespace winstub
