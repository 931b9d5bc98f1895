// What the fuzz targets read back from a saved scenario: the lines of one
// vessel's block, and whether a line is one of the payload library's.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace fuzz_support {

/// The first words of the lines the payload library writes.
constexpr const char* kLibraryKeys[] = {"PL_DESCRIPTION", "IN_JETTISON", "J_MARKER"};

inline bool IsLibraryLine(const std::string& line) {
    for (const char* key : kLibraryKeys) {
        const std::size_t length = std::strlen(key);
        if (line.compare(0, length, key) == 0 && (line.size() == length || line[length] == ' ')) {
            return true;
        }
    }
    return false;
}

/// Every line of the block headed "<name>:<className>" in `scenario`, in
/// order, without its indentation.
inline std::vector<std::string> BlockLines(const std::string& scenario, const std::string& name,
                                           const std::string& className) {
    const std::string header = name + ":" + className;
    std::vector<std::string> lines;
    bool inBlock = false;
    std::size_t start = 0;
    while (start < scenario.size()) {
        std::size_t end = scenario.find('\n', start);
        if (end == std::string::npos) {
            end = scenario.size();
        }
        const std::string line = scenario.substr(start, end - start);
        start = end + 1;
        if (!inBlock) {
            inBlock = line == header;
            continue;
        }
        const std::size_t first = line.find_first_not_of(' ');
        const std::string text = first == std::string::npos ? std::string() : line.substr(first);
        if (text == "END") {
            break;
        }
        lines.push_back(text);
    }
    return lines;
}

/// The lines of `lines` that are (`library`) or are not the library's.
inline std::vector<std::string> LibraryPart(const std::vector<std::string>& lines, bool library) {
    std::vector<std::string> part;
    for (const std::string& line : lines) {
        if (IsLibraryLine(line) == library) {
            part.push_back(line);
        }
    }
    return part;
}

}  // namespace fuzz_support
