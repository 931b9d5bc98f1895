/*
 * Turns one script event into calls on the simulated vessels and writes what happened to the
 * timeline. ApplyEvent handles a save first, then looks up the vessel and branches on the kind of
 * action. Failures carry the event's place in the script and return false, while a refused focus
 * or a differing editor slot is only told in the timeline.
 */
#include "ScriptActions.h"

#include "EditorActions.h"
#include "HeadlessCockpit.h"
#include "HeadlessHost.h"

#include <fstream>
#include <sstream>

namespace runner {
namespace {

bool Fail(const ScriptEvent& event, const std::string& what, std::string& error) {
    error = event.place.Text() + ": " + what;
    return false;
}

bool PressKey(ObjectHandle vessel, const ScriptEvent& event, VesselWatch& watch) {
    headless::KeyboardState state;
    for (unsigned code : event.key.held) {
        state.Hold(code);
    }
    // The key itself is part of the held state during the press, together with its modifiers.
    state.Hold(event.key.code);
    // A vessel that acts on a key may still pass it on to the simulator
    // (a vessel module's animation keys do): "passed on" says only that.
    const int taken = headless::SendBufferedKey(vessel, event.key.code, true, state);
    watch.Tell(event.vessel, "key " + event.key.text + (taken != 0 ? " (taken)" : " (passed on)"));
    // The release is sent with the modifiers still down but the key up, as when a finger leaves J
    // while Alt is held. Its result is not used.
    headless::KeyboardState released;
    for (unsigned code : event.key.held) {
        released.Hold(code);
    }
    headless::SendBufferedKey(vessel, event.key.code, false, released);
    return true;
}

bool Save(const ScriptEvent& event, VesselWatch& watch, SavedScenarios& saved, std::string& error) {
    const std::string text = headless::SaveScenario();
    std::ofstream out(event.file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Closing before the test flushes the buffer, so a write that fails only then is noticed too.
    // A failed save is neither remembered nor told.
    if (!out) {
        return Fail(event, "cannot write " + event.file, error);
    }
    // A second save under the same name replaces the text kept from the first.
    saved[event.file] = text;
    watch.Tell("", "saved " + event.file);
    return true;
}

}  // namespace

bool ApplyEvent(const ScriptEvent& event, VesselWatch& watch, SavedScenarios& saved, std::string& error) {
    // A save names no vessel, so it has to branch off before the lookup below would reject it.
    if (event.kind == ActionKind::Save) {
        return Save(event, watch, saved, error);
    }
    ObjectHandle vessel = oapiGetVesselByName(event.vessel.c_str());
    VESSEL* v = oapiGetVesselInterface(vessel);
    if (v == nullptr) {
        return Fail(event, Format("there is no vessel \"%s\" at t=%.2f", event.vessel.c_str(),
                                  headless::SimulationTime()),
                    error);
    }
    switch (event.kind) {
    case ActionKind::Key:
        return PressKey(vessel, event, watch);
    case ActionKind::Thruster: {
        // The cast turns the default index -1 into the largest unsigned value, which this test
        // also rejects. With 4 thrusters, 3 passes and 4 fails.
        if (static_cast<unsigned>(event.thruster) >= v->GetThrusterCount()) {
            return Fail(event, Format("%s has no thruster %d (it has %u)", event.vessel.c_str(),
                                      event.thruster, v->GetThrusterCount()),
                        error);
        }
        v->SetThrusterLevel(v->GetThrusterHandleByIndex(static_cast<unsigned>(event.thruster)), event.level);
        watch.Tell(event.vessel, Format("thruster %d at %.2f", event.thruster, event.level));
        return true;
    }
    case ActionKind::Group:
        v->SetThrusterGroupLevel(static_cast<THGROUP_TYPE>(event.group), event.level);
        watch.Tell(event.vessel, Format("thruster group %s at %.2f", event.groupName.c_str(), event.level));
        return true;
    case ActionKind::Focus:
        oapiSetFocusObject(vessel);
        // The focus is read back because the request may not take effect; the event still counts
        // as carried out.
        if (oapiGetFocusObject() != vessel) {
            watch.Tell(event.vessel, "refuses the focus");
        }
        return true;
    case ActionKind::Editor: {
        std::string shown;
        const std::string asked = event.choice == EditorChoice::Attach ? event.payload : "none";
        watch.Tell(event.vessel, Format("editor: slot %d <- %s", event.slot, asked.c_str()));
        // On failure the error already holds the reason, so only the script place is put in front.
        if (!ChooseOnEditorPage(vessel, event, shown, error)) {
            error = event.place.Text() + ": " + error;
            return false;
        }
        // The timeline gets a second entry only when the page shows something other than what was
        // asked, and the run goes on.
        if (shown != asked) {
            watch.Tell(event.vessel, Format("editor: slot %d shows %s", event.slot, shown.c_str()));
        }
        return true;
    }
    case ActionKind::Save:
        break;
    }
    return true;
}

}  // namespace runner
