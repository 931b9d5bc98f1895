/*
 * Reads the scenario once into two sets, so that each later question is a hash lookup. One set
 * takes every trimmed line, the other the lines inside ship blocks, prefixed with the ship's name;
 * Holds picks the set by whether a vessel is named.
 */
#include "SavedLineIndex.h"

#include "ScenarioText.h"

#include <sstream>

namespace runner {

SavedLineIndex::SavedLineIndex(const std::string& scenario) {
    std::istringstream in(scenario);
    std::string text;
    bool inShips = false;
    bool blockOpen = false;
    bool inBlock = false;  // a ship's block is open and its lines count for the ship
    std::string ship;
    while (std::getline(in, text)) {
        std::string trimmed = Trim(text);
        anywhere.insert(trimmed);
        if (trimmed == "BEGIN_SHIPS") {
            inShips = true;
            continue;
        }
        if (trimmed == "END_SHIPS") {
            inShips = false;
            inBlock = false;
            continue;
        }
        // The first line of a block names its ship: "Hauler:Tug" makes the following lines count
        // for "Hauler". This opening line itself goes into the whole-file set only.
        if (inShips && !blockOpen) {
            blockOpen = true;
            inBlock = true;
            ship = ShipName(trimmed);
            continue;
        }
        if (inShips && trimmed == "END") {
            blockOpen = false;
            inBlock = false;
            continue;
        }
        if (inBlock) {
            inShipBlocks.insert(ship + "\n" + trimmed);
        }
    }
}

bool SavedLineIndex::Holds(const std::string& line, const std::string& vessel) const {
    const std::string wanted = Trim(line);
    if (vessel.empty()) {
        return anywhere.count(wanted) != 0;
    }
    return inShipBlocks.count(vessel + "\n" + wanted) != 0;
}

}  // namespace runner
