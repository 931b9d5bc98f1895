// The parts of a loaded scenario outside its ships, kept in file order so
// that saving writes them back as they were read: the description, the
// environment (its date advanced by the simulated time), camera, HUD, panel
// and any other section, and the lines between sections. The focus and the
// ships are written where the file had them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sim {

struct ScenarioPiece {
    enum class Kind { Text, Date, Focus, Ships };
    Kind kind = Kind::Text;
    std::string text;              ///< Text and Date: the line as read
    std::size_t numberStart = 0;   ///< Date: where the MJD number lies in `text`
    std::size_t numberLength = 0;
    int decimals = 0;              ///< Date: digits after the point as read
    double mjd = 0.0;              ///< Date: the number read
};

/// The pieces of the scenario loaded last; empty after Reset.
std::vector<ScenarioPiece>& ScenarioLayout();
void ClearScenarioLayout();

/// Whether `line` is "Date MJD <number>"; the piece then holds it.
/// `finite` tells whether the number read is finite.
bool ReadDateLine(const std::string& line, ScenarioPiece& piece, double& mjd, bool& finite);

/// The saved text: the kept pieces with `focus` and `ships` in their places
/// (the focus before the ships, and both at the end, where the file had none).
std::string WriteLayout(const std::string& focus, const std::string& ships);

}  // namespace sim
