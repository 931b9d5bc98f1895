// Records the calls modules make into the host while recording is on.
// Arguments are formatted only when recording, so a call costs one test
// of a flag otherwise.
#pragma once

#include "Universe.h"

#include <string>

namespace sim {

void AppendArg(std::string& out, double value);
void AppendArg(std::string& out, int value);
void AppendArg(std::string& out, unsigned value);
void AppendArg(std::string& out, bool value);
void AppendArg(std::string& out, const char* text);
void AppendArg(std::string& out, const VECTOR3& value);
void AppendArg(std::string& out, ObjectHandle object);
void AppendArg(std::string& out, AttachmentHandle attachment);
void AppendArg(std::string& out, const void* pointer);

inline void AppendArgs(std::string& /*out*/) {}

template <class First, class... Rest>
void AppendArgs(std::string& out, const First& first, const Rest&... rest) {
    if (!out.empty()) {
        out += ' ';
    }
    AppendArg(out, first);
    AppendArgs(out, rest...);
}

void StoreCall(const char* function, ObjectHandle object, std::string args);

/// Records `function` on `object` with the given arguments when recording is on.
template <class... Args>
void Record(const char* function, ObjectHandle object, const Args&... args) {
    if (!World().recording) {
        return;
    }
    std::string text;
    AppendArgs(text, args...);
    StoreCall(function, object, std::move(text));
}

/// The object handle of a vessel interface's core (null when unbound).
inline ObjectHandle HandleOf(const HostVesselCore* core) {
    return core != nullptr ? core->object : nullptr;
}

}  // namespace sim
