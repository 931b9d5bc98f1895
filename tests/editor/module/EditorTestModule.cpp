// A vessel module for the editor's tests: its vessels are carriers of the
// payload library, and its secInit adds the library's page, as a vessel
// module does.
#include "Holdrix.h"

namespace {

class EditorShip final : public VesselWithHX<EditorShip, VESSEL2> {
public:
    EditorShip(ObjectHandle hVessel, int flightModel)
        : VesselWithHX<EditorShip, VESSEL2>(hVessel, flightModel) {}
};

}  // namespace

MODULE_EXPORT VESSEL* ovcInit(ObjectHandle vessel, int flightModel) {
    return new EditorShip(vessel, flightModel);
}

MODULE_EXPORT void ovcExit(VESSEL* vessel) {
    delete static_cast<EditorShip*>(vessel);
}

MODULE_EXPORT void secInit(HWND editor, void* vessel) {
    Holdrix::DefineScenarioEditorPage(editor, vessel);
}
