/*
 * Plain string cuts that keep no state; FirstWord and ShipName expect text already trimmed.
 */
#include "ScenarioText.h"

namespace runner {

std::string Trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return std::string();
    }
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// With no blank in the line, the search gives npos and the whole line is the word.
std::string FirstWord(const std::string& trimmed) { return trimmed.substr(0, trimmed.find_first_of(" \t")); }

std::string ShipName(const std::string& line) { return line.substr(0, line.find(':')); }

}  // namespace runner
