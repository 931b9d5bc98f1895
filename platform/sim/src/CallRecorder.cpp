#include "CallRecorder.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace sim {

void AppendArg(std::string& out, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    out += text;
}

// Integers are written in full: "%g" would round ids such as all bits set.
void AppendArg(std::string& out, int value) {
    out += std::to_string(value);
}

void AppendArg(std::string& out, unsigned value) {
    out += std::to_string(value);
}

void AppendArg(std::string& out, bool value) {
    out += value ? '1' : '0';
}

void AppendArg(std::string& out, const char* text) {
    out += text != nullptr ? text : "null";
}

void AppendArg(std::string& out, const VECTOR3& value) {
    AppendArg(out, value.x);
    out += ' ';
    AppendArg(out, value.y);
    out += ' ';
    AppendArg(out, value.z);
}

void AppendArg(std::string& out, ObjectHandle object) {
    const HostObject* live = Object(object);
    if (live != nullptr) {
        out += live->name;
    } else {
        out += "null";
    }
}

void AppendArg(std::string& out, AttachmentHandle attachment) {
    // A point is named by its kind and index, which identify it on its vessel.
    if (!IsLiveAttachment(attachment)) {
        out += "null";
        return;
    }
    out += attachment->toParent ? "P" : "C";
    out += std::to_string(attachment->index);
}

void AppendArg(std::string& out, const void* pointer) {
    out += pointer != nullptr ? "ptr" : "null";
}

void StoreCall(const char* function, ObjectHandle object, std::string args) {
    World().calls.push_back(headless::HostCall{function, object, std::move(args)});
}

}  // namespace sim
