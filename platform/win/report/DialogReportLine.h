// The one line written to stderr for each message box, beep and shell
// request that never reaches a screen or a speaker, by the stand-in and by the test interception on
// Windows alike, so that a parent process reads a child's dialogs the same
// way on every system. Standard library only: usable on every target.
#pragma once

#include <cstdio>
#include <string>

namespace dialog_report {

/// `text` in double quotes with \n, \r, \t, \" and \\ escaped; (null) for a null pointer.
inline std::string Quoted(const char* text) {
    if (text == nullptr) {
        return "(null)";
    }
    std::string quoted = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            default: quoted += *c; break;
        }
    }
    quoted += '"';
    return quoted;
}

/// Writes "winstub: <line>" and a newline at once, so that whole lines arrive.
inline void Write(const std::string& line) {
    const std::string whole = "winstub: " + line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stderr);
    std::fflush(stderr);
}

inline void WriteMessageBox(const char* caption, unsigned flags, const char* text) {
    char flagText[16];
    std::snprintf(flagText, sizeof flagText, "0x%x", flags);
    Write("MessageBoxA caption=" + Quoted(caption) + " flags=" + flagText +
          " text=" + Quoted(text));
}

inline void WriteMessageBeep(unsigned type) {
    char typeText[16];
    std::snprintf(typeText, sizeof typeText, "0x%x", type);
    Write(std::string("MessageBeep type=") + typeText);
}

inline void WriteShellExecute(const char* verb, const char* file, const char* parameters,
                              const char* directory, int show) {
    Write("ShellExecuteA verb=" + Quoted(verb) + " file=" + Quoted(file) +
          " parameters=" + Quoted(parameters) + " directory=" + Quoted(directory) +
          " show=" + std::to_string(show));
}

}  // namespace dialog_report
