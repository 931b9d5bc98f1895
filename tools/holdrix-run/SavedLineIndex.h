// The lines of a saved scenario, for answering many "does it hold this
// line" questions after one reading: each line with blanks at either end
// removed, and, for lines inside a ship's block of the ship list, with the
// ship's name.
#pragma once

#include <string>
#include <unordered_set>

namespace runner {

class SavedLineIndex {
public:
    explicit SavedLineIndex(const std::string& scenario);

    /// Whether the scenario holds `line` (blanks at either end ignored),
    /// within the block of `vessel` in its ship list when a vessel is named.
    bool Holds(const std::string& line, const std::string& vessel) const;

private:
    std::unordered_set<std::string> anywhere;
    /// "<ship name>\n<line>" for the lines of each ship's block.
    std::unordered_set<std::string> inShipBlocks;
};

}  // namespace runner
