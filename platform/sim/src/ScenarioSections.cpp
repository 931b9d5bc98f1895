/*
 * Keeps the lines of a loaded scenario in one process-wide list and joins them into text again for
 * saving. The loader appends pieces in file order and has date lines recognised here, which
 * records where the number lies. Writing walks the list, puts the given focus and ships at their
 * places and moves the date on by the simulated time. The list itself is not changed by writing,
 * so repeated saves start from the same pieces.
 */
#include "ScenarioSections.h"

#include "Universe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sim {
namespace {

/// Whether `word` (any case) stands at `at` in `line`, followed by a blank; moves `at` past the blanks.
bool Word(const std::string& line, std::size_t& at, const char* word) {
    // Only the line's letters are raised to upper case, so `word` must be given in capitals.
    std::size_t i = at;
    for (const char* w = word; *w != '\0'; ++w, ++i) {
        if (i >= line.size() || std::toupper(static_cast<unsigned char>(line[i])) != *w) {
            return false;
        }
    }
    if (i >= line.size() || (line[i] != ' ' && line[i] != '\t')) {
        return false;
    }
    at = line.find_first_not_of(" \t", i);
    // With nothing after the blanks `at` becomes npos, so a caller must stop on false.
    return at != std::string::npos;
}

// Adds the elapsed time to the number as read, not to an earlier result, so a second save does not
// count it twice. At time zero the line goes out unchanged.
std::string DateText(const ScenarioPiece& piece) {
    const Universe& u = World();
    if (u.simTime == 0.0) {
        return piece.text;
    }
    // Never fewer digits than the file had, and enough that the number
    // reads back as the same double.
    const double mjd = piece.mjd + u.simTime / 86400.0;
    char number[400];  // room for the largest double in fixed notation
    for (int decimals = std::max(piece.decimals, 0); decimals <= 40; ++decimals) {
        std::snprintf(number, sizeof number, "%.*f", decimals, mjd);
        if (std::strtod(number, nullptr) == mjd) {
            break;
        }
    }
    std::string text = piece.text;
    // Only the number's span is replaced; the indent, the spelling of the words and whatever
    // follows the number stay.
    text.replace(piece.numberStart, piece.numberLength, number);
    return text;
}

}  // namespace

std::vector<ScenarioPiece>& ScenarioLayout() {
    static std::vector<ScenarioPiece> pieces;
    return pieces;
}

void ClearScenarioLayout() {
    ScenarioLayout().clear();
}

// On false the piece is untouched, so the caller can go on using it as a plain text line.
bool ReadDateLine(const std::string& line, ScenarioPiece& piece, double& mjd, bool& finite) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || !Word(line, at, "DATE") || !Word(line, at, "MJD")) {
        return false;
    }
    const char* start = line.c_str() + at;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start) {
        return false;
    }
    piece.kind = ScenarioPiece::Kind::Date;
    piece.text = line;
    piece.numberStart = at;
    piece.numberLength = static_cast<std::size_t>(end - start);
    const std::string number = line.substr(at, piece.numberLength);
    const std::size_t point = number.find('.');
    piece.decimals = 0;
    // Counts digits up to the first other character: "51982.50" gives 2, and so does "5.25e4".
    if (point != std::string::npos) {
        const std::size_t digitsEnd = number.find_first_not_of("0123456789", point + 1);
        piece.decimals = static_cast<int>((digitsEnd == std::string::npos ? number.size() : digitsEnd) - point - 1);
    }
    // A number that is not finite still counts as a date line; refusing it is left to the caller.
    finite = std::isfinite(value);
    mjd = value;
    piece.mjd = value;
    return true;
}

std::string WriteLayout(const std::string& focus, const std::string& ships) {
    const std::vector<ScenarioPiece>& pieces = ScenarioLayout();
    // Looked up ahead, because a focus section may come after the ships; the focus then waits for
    // its own place.
    const bool focusPlace = std::any_of(pieces.begin(), pieces.end(), [](const ScenarioPiece& p) {
        return p.kind == ScenarioPiece::Kind::Focus;
    });
    std::string out;
    bool focusWritten = false;
    bool shipsWritten = false;
    for (const ScenarioPiece& piece : pieces) {
        switch (piece.kind) {
            case ScenarioPiece::Kind::Text:
                out += piece.text + "\n";
                break;
            case ScenarioPiece::Kind::Date:
                out += DateText(piece) + "\n";
                break;
            case ScenarioPiece::Kind::Focus:
                // A file with several focus sections gets the focus once, at the first of them;
                // the ships are treated alike.
                if (!focusWritten) {
                    out += focus;
                    focusWritten = true;
                }
                break;
            case ScenarioPiece::Kind::Ships:
                if (!shipsWritten) {
                    if (!focusPlace && !focusWritten) {
                        out += focus;
                        focusWritten = true;
                    }
                    out += ships;
                    shipsWritten = true;
                }
                break;
        }
    }
    // An empty list ends here too and yields the focus followed by the ships.
    if (!shipsWritten) {
        if (!focusWritten) {
            out += focus;
        }
        out += ships;
    }
    return out;
}

}  // namespace sim
