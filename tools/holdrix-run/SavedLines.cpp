/*
 * Scans a scenario for lines sharing a key and words the answer for a line that was not found.
 * MissingLineWhy takes the key from the wanted line, lets LinesWithKey collect the candidates,
 * then tells apart an absent vessel, a missing key and other values.
 */
#include "SavedLines.h"

#include "ScenarioText.h"

#include <sstream>

namespace runner {
std::vector<std::string> LinesWithKey(const std::string& scenario, const std::string& key,
                                      const std::string& vessel, bool& found) {
    std::vector<std::string> lines;
    std::istringstream in(scenario);
    std::string text;
    bool inShips = false;
    bool blockOpen = false;
    bool inVessel = vessel.empty();
    // Without a vessel the whole file counts, so the block tracking below is skipped.
    found = vessel.empty();
    while (std::getline(in, text)) {
        const std::string trimmed = Trim(text);
        if (!vessel.empty()) {
            if (trimmed == "BEGIN_SHIPS" || trimmed == "END_SHIPS") {
                inShips = trimmed == "BEGIN_SHIPS";
                blockOpen = false;
                inVessel = false;
                continue;
            }
            if (inShips && !blockOpen) {
                blockOpen = true;
                inVessel = ShipName(trimmed) == vessel;
                // Once set it stays set, so a vessel whose block lacks the key is not reported as
                // absent.
                found = found || inVessel;
                continue;
            }
            if (inShips && trimmed == "END") {
                blockOpen = false;
                inVessel = false;
                continue;
            }
        }
        // The whole first word must match: key "ANIM_1" does not pick up "ANIM_10 2 0.5". Blank
        // lines are left out because their first word would equal an empty key.
        if (inVessel && !trimmed.empty() && FirstWord(trimmed) == key) {
            lines.push_back(trimmed);
        }
    }
    return lines;
}

std::string MissingLineWhy(const std::string& scenario, const std::string& line, const std::string& vessel) {
    const std::string key = FirstWord(Trim(line));
    bool found = false;
    const std::vector<std::string> lines = LinesWithKey(scenario, key, vessel, found);
    if (!found) {
        return "there is no vessel " + vessel + " in it";
    }
    const std::string who = vessel.empty() ? std::string("the file") : vessel;
    if (lines.empty()) {
        return "no such line; " + who + " has no " + key + " line";
    }
    std::string why = "no such line; " + who + " has ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        why += (i == 0 ? "\"" : ", \"") + lines[i] + "\"";
    }
    return why;
}

}  // namespace runner
