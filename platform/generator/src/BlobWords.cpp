/*
 * Cuts a line or a list into views and turns words into checked numbers. The views point into the
 * caller's text, so they are usable only while that text lives. A reader that returns false may
 * already have changed its output.
 */
#include "BlobWords.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace flexcraft {

void SplitWords(std::string_view line, std::vector<std::string_view>& words) {
    words.clear();
    const std::size_t comment = line.find('#');
    if (comment != std::string_view::npos) {
        line = line.substr(0, comment);
    }
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
}

bool ReadNumber(std::string_view word, double& value) {
    const char* end = word.data() + word.size();
    const std::from_chars_result r = std::from_chars(word.data(), end, value);
    // The word must be used up whole, so "1.5x" fails here, and the finite check turns away "inf"
    // and "nan", which from_chars accepts.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(value);
}

bool ReadInteger(std::string_view word, long long low, long long high, long long& value) {
    const char* end = word.data() + word.size();
    const std::from_chars_result r = std::from_chars(word.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && value >= low && value <= high;
}

bool ReadVector(const std::vector<std::string_view>& words, std::size_t first, VECTOR3& value) {
    return first + 3 <= words.size() && ReadNumber(words[first], value.x) && ReadNumber(words[first + 1], value.y) &&
           ReadNumber(words[first + 2], value.z);
}

void SplitList(std::string_view list, std::vector<std::string_view>& items) {
    items.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) {
            // The rest after the last comma is an item even when empty: "3," gives "3" and "", and
            // an empty list gives one empty item.
            items.push_back(list.substr(start));
            return;
        }
        items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace flexcraft
