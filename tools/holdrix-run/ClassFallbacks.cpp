/*
 * Words the notices for vessels that fell back to the plain class and for a test.ves that can be
 * opened in the working folder, and collects the former while a scenario loads.
 */
#include "ClassFallbacks.h"

#include "HostApi.h"

#include <fstream>

namespace runner {

std::string FallbackText(const char* className, const char* reason) {
    return std::string("class \"") + (className != nullptr ? className : "") + "\" " + kFallbackMark + ": " +
           (reason != nullptr ? reason : "");
}

std::string DefinitionOverrideText() {
    // The vessel module reads a definition named so from its working folder.
    if (!std::ifstream("test.ves")) {
        return std::string();
    }
    return "test.ves in the run folder takes over the definition of every vessel module";
}

void LoadFallbacks::ClassFellBack(ObjectHandle vessel, const char* className, const char* reason) {
    // A vessel without an interface is still recorded, under an empty name, so the fallback is not
    // lost.
    VESSEL* v = oapiGetVesselInterface(vessel);
    told.emplace_back(v != nullptr ? v->GetName() : "", FallbackText(className, reason));
}

}  // namespace runner
