// What the stand-in's calls share inside the library: the record lists and
// the test's settings.
#pragma once

#include "WinStubControl.h"

#include <string>
#include <vector>

namespace winstub {
namespace detail {

/// Message boxes shown since the last Reset, for appending.
std::vector<MessageBoxRecord>& MessageBoxList();
/// Shell requests made since the last Reset, for appending.
std::vector<ShellRecord>& ShellList();
/// Beeps since the last Reset, for appending.
std::vector<UINT>& BeepList();
/// The answer the next message box gives.
int& MessageBoxAnswer();
/// The file name whose LoadLibraryA fails; empty: none.
std::string& FailingLibraryName();

}  // namespace detail
}  // namespace winstub
