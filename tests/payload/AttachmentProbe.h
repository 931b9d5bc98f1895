// What the payload suites read off the host about attachments, and a
// callbacks object for vessels that a test registers by hand.
#pragma once

#include "HeadlessHost.h"
#include "Holdrix.h"

#include <string>

namespace probe {

/// The object a vessel hangs on through any of its to-parent points, or null.
inline ObjectHandle ParentOf(ObjectHandle child) {
    const VESSEL* vessel = oapiGetVesselInterface(child);
    if (vessel == nullptr) {
        return nullptr;
    }
    const unsigned count = vessel->AttachmentCount(true);
    for (unsigned i = 0; i < count; ++i) {
        ObjectHandle parent = vessel->GetAttachmentStatus(vessel->GetAttachmentHandle(true, i));
        if (parent != nullptr) {
            return parent;
        }
    }
    return nullptr;
}

/// The object attached at the vessel's to-child point `index`, or null.
inline ObjectHandle ChildAt(ObjectHandle parent, unsigned index) {
    const VESSEL* vessel = oapiGetVesselInterface(parent);
    AttachmentHandle point = vessel->GetAttachmentHandle(false, index);
    return point != nullptr ? vessel->GetAttachmentStatus(point) : nullptr;
}

/// The last blank-separated word of a recorded call's arguments.
inline std::string LastWord(const std::string& text) {
    const std::string::size_type end = text.find_last_not_of(' ');
    if (end == std::string::npos) {
        return std::string();
    }
    const std::string::size_type begin = text.find_last_of(' ', end);
    return text.substr(begin == std::string::npos ? 0 : begin + 1, end - begin);
}

/// Recorded calls of `function` made on `object`.
inline std::vector<headless::HostCall> CallsOf(const char* function, ObjectHandle object) {
    std::vector<headless::HostCall> found;
    for (const headless::HostCall& call : headless::Calls()) {
        if (call.function == function && call.object == object) {
            found.push_back(call);
        }
    }
    return found;
}

/// Callbacks for a vessel that a test registers with init_hx itself.
class NullCallbacks final : public HoldrixCallbacks {
public:
    void DefineVehiclePMI() override {}
    void DefineVehicleCS() override {}
};

}  // namespace probe
