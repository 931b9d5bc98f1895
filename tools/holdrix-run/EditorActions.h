// A choice on a carrier's page of the scenario editor, made through the
// page's controls as a user makes it: the slot number typed into its edit,
// then an entry of the vessel list chosen.
#pragma once

#include "HostApi.h"
#include "Script.h"

#include <string>

namespace runner {

/// Opens the editor for `carrier`, shows the payload library's page, puts
/// `event.payload` (Attach) or "none" (Release) into slot `event.slot` and
/// closes the editor again. Returns what the page then shows for the slot
/// ("Probe-A", "none"), or false with `error` when the page or the entry is
/// not there.
bool ChooseOnEditorPage(ObjectHandle carrier, const ScriptEvent& event, std::string& shown,
                        std::string& error);

}  // namespace runner
