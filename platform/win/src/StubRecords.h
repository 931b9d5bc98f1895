// What the stand-in's calls share inside the library: the record lists and
// the one-line report each call writes to stderr.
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
/// The answer the next message box gives.
int& MessageBoxAnswer();

/// `text` in double quotes with \n, \r, \t, \" and \\ escaped; (null) for a null pointer.
std::string QuotedForLine(const char* text);
/// Writes "winstub: <line>" and a newline to stderr at once, so that a
/// parent process reading a child's stderr sees whole lines.
void WriteStderrLine(const std::string& line);

}  // namespace detail
}  // namespace winstub
