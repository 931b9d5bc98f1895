// Small readings of a scenario file's text shared by the runner's checks of
// saved scenarios.
#pragma once

#include <string>

namespace runner {

/// `text` without blanks (spaces, tabs, carriage returns) at either end.
std::string Trim(const std::string& text);

/// The first word of a trimmed line: a scenario line's key.
std::string FirstWord(const std::string& trimmed);

/// The name of the vessel a ship-list line opens ("Name:Class" or "Name").
std::string ShipName(const std::string& line);

}  // namespace runner
