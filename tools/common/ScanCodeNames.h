// Names of the simulator's keyboard scan codes, one table for every tool:
// an animation's `key` in a definition text and a key of a run script are
// written by these names ("K", "F1", "Numpad5", "Space"), compared without
// regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace scan_codes {

/// The name of scan code `code` ("G" for 0x22); null when it has none.
/// A code with a second name (Esc, Enter) is named by its first.
const char* KeyName(std::int32_t code);

/// The scan code a key name stands for, compared without regard to case;
/// none for an unknown name.
std::optional<std::int32_t> KeyCode(std::string_view name);

}  // namespace scan_codes
