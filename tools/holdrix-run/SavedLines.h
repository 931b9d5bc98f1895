// What a saved scenario holds in place of a line an expectation asked for:
// the lines with the same key (first word), within the block of a vessel
// when one is named, for the message of an unmet expectation.
#pragma once

#include <string>
#include <vector>

namespace runner {

/// The lines of `scenario` (trimmed) whose first word is `key`, within the
/// block of `vessel` in the ship list when a vessel is named; `found` tells
/// whether that vessel's block is there at all.
std::vector<std::string> LinesWithKey(const std::string& scenario, const std::string& key,
                                      const std::string& vessel, bool& found);

/// Why `scenario` does not hold `line` as asked, naming what it holds
/// instead: "no such line; Hauler has \"ANIM_0 2 1.0000\"".
std::string MissingLineWhy(const std::string& scenario, const std::string& line, const std::string& vessel);

}  // namespace runner
