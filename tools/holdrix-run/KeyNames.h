// Key names of a script ("Alt+J", "RAlt+2", "Ctrl+Shift+F1") as the
// simulator's keyboard scan codes.
#pragma once

#include "Script.h"

#include <string>

namespace runner {

/// Fills `chord` from `text`; false with `error` for an unknown name.
bool ParseKeyChord(const std::string& text, KeyChord& chord, std::string& error);

}  // namespace runner
