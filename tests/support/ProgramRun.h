// Starting a built program as a user starts it, on every system: in a
// folder of the test's choosing, each argument passed through unchanged,
// standard output and standard error into files.
#pragma once

#include <string>
#include <vector>

namespace program_run {

/// Where a run starts and where its output goes.
struct RunPlace {
    std::string folder;   ///< the program's working directory
    std::string outFile;  ///< receives its standard output (created or emptied)
    std::string errFile;  ///< receives its standard error (created or emptied)
};

/// Runs `program` with `arguments` and waits for it. Standard input is
/// empty. Returns the exit code, or -1 when it could not be started or
/// ended by a signal or an exception.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments, const RunPlace& place);

/// The words of `line` as a POSIX shell splits them: blanks between words,
/// '...' and "..." quote, a backslash outside single quotes takes the next
/// character as it is. Nothing else is expanded.
std::vector<std::string> ShellWords(const std::string& line);

/// Removes `folder` and everything in it, trying again for a while when a
/// file is still held: under wine a program's output file may stay open a
/// moment after the program ended. True when the folder is gone.
bool RemoveFolder(const std::string& folder);

/// The process's id, for folder names that runs in parallel keep apart.
unsigned long ProcessId();

/// The folder of the running program, with a trailing separator.
std::string ProgramFolder();

}  // namespace program_run
