/*
 * Starts a program with its three standard streams redirected, waits for it and reduces the
 * outcome to an exit code or -1. RunProgram hands over to one of two Run functions, chosen by
 * platform: one builds a quoted command line for CreateProcessA, the other forks and execs. The
 * remaining functions stand on their own and serve the callers around such a run: splitting a
 * command line into words, finding the running program's folder and removing folders afterwards.
 */
#include "ProgramRun.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace program_run {
namespace {

#if defined(_WIN32)

/// `argument` as the C runtime's command-line parser reads it back: in
/// quotes when it is empty or holds blanks or quotes, with the backslashes
/// before a quote (and before the closing quote) doubled.
std::string QuotedForCommandLine(const std::string& argument) {
    // An empty argument must go on to be quoted, or it would vanish between two blanks of the
    // command line.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        return argument;
    }
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // The pending backslashes are doubled and one more escapes the quote itself: a\"b has one
        // pending, so 2 * 1 + 1 = 3 are written before the quote.
        if (c == '"') {
            quoted.append(backslashes * 2 + 1, '\\');
        } else {
            // Backslashes before any other character are literal and are written as they came, so
            // C:\dir keeps its single one.
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted += c;
    }
    // Trailing backslashes are doubled because the closing quote follows them; a single one would
    // escape that quote and pull the next argument into this one.
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

HANDLE InheritableFile(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{};
    inherit.nLength = sizeof inherit;
    // Without this flag the child could not use the handle, even though CreateProcessA is told to
    // let handles be inherited.
    inherit.bInheritHandle = TRUE;
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

int Run(const std::string& program, const std::vector<std::string>& arguments, const RunPlace& place) {
    // The path is made absolute because the child starts in another folder, and the same text
    // serves as program name and as first word of the command line.
    const std::string programPath = std::filesystem::absolute(program).make_preferred().string();
    std::string commandLine = QuotedForCommandLine(programPath);
    for (const std::string& argument : arguments) {
        commandLine += " " + QuotedForCommandLine(argument);
    }
    const HANDLE in = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = InheritableFile(place.outFile, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = InheritableFile(place.errFile, GENERIC_WRITE, CREATE_ALWAYS);
    int exitCode = -1;
    // When one of the files cannot be opened, nothing is started and exitCode keeps its -1; the
    // handles that did open are still closed below.
    if (in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = err;
        PROCESS_INFORMATION process{};
        if (CreateProcessA(programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           place.folder.c_str(), &startup, &process)) {
            WaitForSingleObject(process.hProcess, INFINITE);
            DWORD code = 0;
            // An unhandled exception ends a program with the exception's
            // code (0xC0000005 and the like), as a signal does on Linux.
            if (GetExitCodeProcess(process.hProcess, &code) && code < 0xC0000000u) {
                exitCode = static_cast<int>(code);
            }
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
    // The parent's copies are closed on every path, after the wait when a child was started.
    for (const HANDLE h : {in, out, err}) {
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
        }
    }
    return exitCode;
}

#else

int Run(const std::string& program, const std::vector<std::string>& arguments, const RunPlace& place) {
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a copy of a process are made. A pipe that the
    // exec closes tells the parent whether the child got as far.
    std::vector<std::string> words{program};
    // argv points into these strings, so words must be complete before the loop below takes the
    // pointers; growing it later could move them.
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int started[2];
    // O_CLOEXEC makes a successful exec close the child's write end, so the parent reads end of
    // file. A failed start sends one byte instead.
    if (pipe2(started, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(started[0]);
        const int in = open("/dev/null", O_RDONLY);
        // Both output files are opened before chdir, so relative paths count from the caller's
        // folder and not from place.folder.
        const int out = open(place.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(place.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in >= 0 && out >= 0 && err >= 0 && dup2(in, STDIN_FILENO) >= 0 && dup2(out, STDOUT_FILENO) >= 0 &&
            dup2(err, STDERR_FILENO) >= 0 && chdir(place.folder.c_str()) == 0) {
            execv(argv[0], argv.data());
        }
        // Reached when a redirection, the chdir or the exec failed, since a successful execv does
        // not return. _exit leaves without running exit handlers or flushing buffers copied from
        // the parent.
        const char failed = 1;
        static_cast<void>(write(started[1], &failed, 1));
        _exit(127);
    }
    // The parent has to drop its own write end before reading; while it stayed open, the read
    // would never see end of file after a successful exec.
    close(started[1]);
    char failed = 0;
    const bool childFailed = child > 0 && read(started[0], &failed, 1) == 1;
    close(started[0]);
    if (child < 0) {
        return -1;
    }
    int status = 0;
    pid_t waited = 0;
    // A signal handled by the parent can interrupt the wait, which is then simply repeated.
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // childFailed tells a program that itself returned 127 from a child that never got to the
    // exec: the first yields 127, the second -1.
    return waited == child && !childFailed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments, const RunPlace& place) {
    return Run(program, arguments, place);
}

std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that '' or "" yields an empty word: a '' b gives three
    // words.
    bool inWord = false;
    char quote = '\0';
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Tested before the backslash, which is an ordinary character inside single quotes.
        if (quote == '\'') {
            if (c == '\'') {
                quote = '\0';
            } else {
                word += c;
            }
        } else if (c == '\\' && i + 1 < line.size() && (quote == '\0' || line[i + 1] == '"' || line[i + 1] == '\\')) {
            // Inside double quotes this is reached only for \" and \\; in "a\n" the backslash
            // stays. A backslash at the very end of the line also stays as it is.
            word += line[++i];
            inWord = true;
        } else if (quote == '"') {
            if (c == '"') {
                quote = '\0';
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        // The last word has no blank after it to end it; an unclosed quote ends here too, with
        // what was gathered so far.
        words.push_back(word);
    }
    return words;
}

bool RemoveFolder(const std::string& folder) {
    // With the 20 ms pause after each failed try, this gives up after about a second. A folder
    // that does not exist counts as removed at the first try.
    constexpr int kTries = 50;
    for (int i = 0; i < kTries; ++i) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        if (!error && !std::filesystem::exists(folder, error)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

unsigned long ProcessId() {
#if defined(_WIN32)
    return static_cast<unsigned long>(GetCurrentProcessId());
#else
    return static_cast<unsigned long>(getpid());
#endif
}

std::string ProgramFolder() {
#if defined(_WIN32)
    char program[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
    // A path too long for the buffer is cut and reported with the buffer's full size, so only a
    // smaller length is a whole path.
    const std::filesystem::path path =
        length > 0 && length < sizeof program ? std::filesystem::path(std::string(program, length)) : "";
#else
    std::error_code error;
    // On failure the path is empty, and the current folder is used instead.
    const std::filesystem::path path = std::filesystem::canonical("/proc/self/exe", error);
#endif
    return (path.empty() ? std::filesystem::current_path() : path.parent_path()).string() + "/";
}

}  // namespace program_run
