// Convenience for code that runs on the headless host only (tests, tools,
// fuzz targets): the simulator's functions that take writable texts, also
// for constant texts, such as oapiGetVesselByName("Carrier").
//
// The simulator declares these functions with char* (host/include follows
// it), and the product passes writable copies. Every target that links the
// headless host gets this header included first (platform/sim's
// CMakeLists.txt); the product's own sources never see it, so that they
// compile against the simulator's SDK unchanged.
#pragma once

#include "HostApi.h"

#include <string>

namespace headless_text {

/// A writable copy of `text`; null stays null.
class WritableCopy {
public:
    explicit WritableCopy(const char* text) : isNull(text == nullptr), copy(text != nullptr ? text : "") {}
    char* get() { return isNull ? nullptr : copy.data(); }

private:
    bool isNull;
    std::string copy;
};

}  // namespace headless_text

inline ObjectHandle oapiGetVesselByName(const char* name) {
    return oapiGetVesselByName(headless_text::WritableCopy(name).get());
}
inline ObjectHandle oapiGetGbodyByName(const char* name) {
    return oapiGetGbodyByName(headless_text::WritableCopy(name).get());
}
inline ObjectHandle oapiGetObjectByName(const char* name) {
    return oapiGetObjectByName(headless_text::WritableCopy(name).get());
}
inline void oapiWriteScenario_string(FileHandle scn, const char* item, const char* value) {
    oapiWriteScenario_string(scn, headless_text::WritableCopy(item).get(), headless_text::WritableCopy(value).get());
}
inline void oapiWriteScenario_int(FileHandle scn, const char* item, int value) {
    oapiWriteScenario_int(scn, headless_text::WritableCopy(item).get(), value);
}
inline void oapiWriteScenario_float(FileHandle scn, const char* item, double value) {
    oapiWriteScenario_float(scn, headless_text::WritableCopy(item).get(), value);
}
inline void oapiWriteScenario_vec(FileHandle scn, const char* item, const VECTOR3& value) {
    oapiWriteScenario_vec(scn, headless_text::WritableCopy(item).get(), value);
}
inline void oapiAnnotationSetText(AnnotationHandle note, const char* text) {
    oapiAnnotationSetText(note, headless_text::WritableCopy(text).get());
}
