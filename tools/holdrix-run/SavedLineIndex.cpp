#include "SavedLineIndex.h"

#include <sstream>

namespace runner {
namespace {

std::string Trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return std::string();
    }
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

/// The name of the vessel a ship-list line opens ("Name:Class" or "Name").
std::string ShipName(const std::string& line) {
    const std::size_t colon = line.find(':');
    return colon == std::string::npos ? line : line.substr(0, colon);
}

}  // namespace

SavedLineIndex::SavedLineIndex(const std::string& scenario) {
    std::istringstream in(scenario);
    std::string text;
    bool inShips = false;
    bool blockOpen = false;
    bool inBlock = false;  // a ship's block is open and its lines count for the ship
    std::string ship;
    // The same walk as ScenarioHoldsLine's for a named vessel, done once.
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
