#include "ModuleExports.h"

#include "Holdrix.h"
#include "ModuleStartup.h"
#include "Tarnhull.h"

#include <new>

MODULE_EXPORT VESSEL* ovcInit(ObjectHandle vessel, int flightModel) {
    if (tarnhull::DefinitionLoaded() == 0) {
        return nullptr;
    }
    try {
        return new Tarnhull(vessel, flightModel);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

MODULE_EXPORT void ovcExit(VESSEL* vessel) {
    // The simulator's vessel class has no virtual destructor: the object is
    // destroyed as what ovcInit made.
    delete static_cast<Tarnhull*>(vessel);
}

MODULE_EXPORT void secInit(HWND editor, void* vessel) {
    Holdrix::DefineScenarioEditorPage(editor, vessel);
}
