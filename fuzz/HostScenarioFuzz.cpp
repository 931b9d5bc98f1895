// Fuzz target: arbitrary text read as a scenario by the headless host.
//
// What the host accepts it must write back stably: saving, loading the
// saved text into a fresh universe and saving again gives the same text,
// and no vessel's state holds a number that is not finite. A failed check
// aborts, so that libFuzzer reports the input and the replay test fails.

#include "HeadlessHost.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "host scenario fuzz: %s\n", what);
    std::fwrite(detail.data(), 1, detail.size(), stderr);
    std::abort();
}

/// A class with a tank, a to-child point and a port, so that join and
/// level lines meet points to join and tanks to fill.
class Rack final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;
    void clbkSetClassCaps(FileHandle /*cfg*/) override {
        CreatePropellantResource(100.0);
        CreateAttachment(false, {0, -2, 0}, {0, -1, 0}, {0, 0, 1}, "RACK");
        CreateAttachment(true, {0, 2, 0}, {0, 1, 0}, {0, 0, 1}, "RACK");
        CreateDock({0, 0, 5}, {0, 0, 1}, {0, 1, 0});
    }
};

void RegisterClasses() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        headless::RegisterVesselClass(
            "Rack", [](ObjectHandle h, int fm) -> VESSEL* { return new Rack(h, fm); },
            [](VESSEL* v) { delete static_cast<Rack*>(v); });
    }
}

bool Finite(const VECTOR3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void CheckStates(const std::string& text) {
    for (unsigned i = 0; i < oapiGetVesselCount(); ++i) {
        VESSEL* vessel = oapiGetVesselInterface(oapiGetVesselByIndex(i));
        VECTOR3 pos{};
        VECTOR3 vel{};
        MATRIX3 r{};
        vessel->GetGlobalPos(pos);
        vessel->GetGlobalVel(vel);
        vessel->GetRotationMatrix(r);
        if (!Finite(pos) || !Finite(vel) || !Finite({r.m11, r.m12, r.m13}) || !Finite({r.m21, r.m22, r.m23}) ||
            !Finite({r.m31, r.m32, r.m33}) || !std::isfinite(vessel->GetMass())) {
            Fail("a vessel's state is not finite", text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegisterClasses();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!headless::LoadScenario(text, &error)) {
        if (error.empty()) {
            Fail("a refusal without a message", text);
        }
        headless::Reset();
        return 0;
    }
    CheckStates(text);
    const std::string first = headless::SaveScenario();
    if (!headless::LoadScenario(first, &error)) {
        Fail(("the saved text is refused: " + error).c_str(), first);
    }
    CheckStates(first);
    const std::string second = headless::SaveScenario();
    if (first != second) {
        Fail("saving the loaded saved text gives another text", first + "\n----\n" + second);
    }
    headless::Reset();
    return 0;
}
