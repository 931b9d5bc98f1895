// Reads a run script (TOML) into a Script. The format, by example:
//
//   scenario = "carrier-in-orbit.scn"   # relative to the script; optional
//   duration = 40.0                     # simulated seconds
//   step = 0.1                          # step length, s
//   gravity = true
//
//   [[event]]                           # at: simulation time, s
//   at = 5.0
//   vessel = "Hauler"
//   key = "Alt+J"                       # or thruster = 0 / group = "main",
//                                       # with level = 0..1; or focus = true;
//                                       # or editor = "release" / "attach"
//                                       # with slot (from 0) and payload
//   [[event]]
//   at = 40.0
//   save = "after.scn"                  # the scenario as it stands
//
//   [[expect]]                          # a timeline entry by a time
//   event = "jettison end"
//   vessel = "Hauler"                   # optional
//   by = 30.0
//   [[expect]]                          # a value at a time
//   value = "payloads"                  # VesselValues.h names them
//   vessel = "Hauler"
//   at = 30.0
//   equals = 0
//   tolerance = 0.5                     # optional, 0
//   [[expect]]                          # a line of a saved scenario
//   saved = "IN_JETTISON 0 0"
//   vessel = "Hauler"                   # optional: within its block
//   file = "after.scn"                  # optional: the final scenario
//   [[expect]]                          # every vessel got its own class
//   no_fallback = true
#pragma once

#include "Script.h"

#include <string>

namespace runner {

/// Reads the script file `path`; false with `error` ("file:line:column:
/// what") when it cannot be read or says something the runner cannot do.
bool ReadScript(const std::string& path, Script& script, std::string& error);
/// The same for a script's text; `name` stands for the file in messages.
bool ParseScript(const std::string& text, const std::string& name, Script& script,
                 std::string& error);

}  // namespace runner
