#include "KeySuggestion.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace tarnhull::deftext {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

/// Edits (insert, delete, replace, swap of neighbours) that turn `a` into `b`.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    const std::size_t n = b.size();
    std::vector<std::size_t> before(n + 1);
    std::vector<std::size_t> previous(n + 1);
    std::vector<std::size_t> row(n + 1);
    for (std::size_t j = 0; j <= n; ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= n; ++j) {
            const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
        before.swap(previous);
        previous.swap(row);
    }
    return previous[n];
}

/// How many edits still read as a slip of the hand for a key this long.
std::size_t EditsAllowed(std::size_t length) { return length <= 4 ? 1 : length <= 8 ? 2 : 3; }

/// The shortest part that counts as meaning the whole ("pos" in
/// "position"); shorter parts match too much.
constexpr std::size_t kShortestPart = 3;

}  // namespace

std::optional<std::string> SuggestKey(std::string_view key, const std::vector<std::string>& valid) {
    const std::string lower = Lower(key);
    // Ranks: 0 a case slip, 1 + edits for a slip of the hand, then parts,
    // the closer in length the better.
    const std::size_t partRank = 2 + EditsAllowed(lower.size());
    std::size_t best = SIZE_MAX;
    const std::string* suggestion = nullptr;
    for (const std::string& name : valid) {
        const std::string candidate = Lower(name);
        std::size_t rank = SIZE_MAX;
        const std::size_t edits = EditDistance(lower, candidate);
        if (edits == 0) {
            rank = 0;
        } else if (edits <= EditsAllowed(std::max(lower.size(), candidate.size())) && edits < candidate.size()) {
            rank = 1 + edits;
        } else {
            const std::string& shorter = lower.size() < candidate.size() ? lower : candidate;
            const std::string& longer = lower.size() < candidate.size() ? candidate : lower;
            if (shorter.size() >= kShortestPart && longer.find(shorter) != std::string::npos) {
                rank = partRank + (longer.size() - shorter.size());
            }
        }
        if (rank < best) {
            best = rank;
            suggestion = &name;
        }
    }
    if (suggestion == nullptr) {
        return std::nullopt;
    }
    return *suggestion;
}

}  // namespace tarnhull::deftext
