// Finds many texts in many other texts at once (an Aho-Corasick automaton):
// each scanned text is read once, whatever the number of texts looked for.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace runner {

class TextMatcher {
public:
    TextMatcher();

    /// Adds a text to look for and returns its id; equal texts share an id.
    /// Must come before Build.
    int Add(const std::string& text);
    /// Completes the automaton; call once, after the last Add.
    void Build();
    /// Number of distinct texts added.
    int Count() const { return static_cast<int>(texts.size()); }

    /// Calls found(id) for the id of every added text that occurs in `text`,
    /// at least once per such text (an id may come more than once).
    template <typename Found>
    void Scan(const std::string& text, Found&& found) const {
        if (emptyId >= 0) {
            found(emptyId);
        }
        int state = 0;
        for (const char c : text) {
            state = Next(state, static_cast<unsigned char>(c));
            for (int at = nodes[static_cast<std::size_t>(state)].output >= 0
                              ? state
                              : nodes[static_cast<std::size_t>(state)].outputLink;
                 at > 0; at = nodes[static_cast<std::size_t>(at)].outputLink) {
                found(nodes[static_cast<std::size_t>(at)].output);
            }
        }
    }

private:
    struct Node {
        int firstChild = -1;
        int nextSibling = -1;
        int fail = 0;
        int output = -1;      ///< id of the text that ends here, or -1
        int outputLink = -1;  ///< nearest node on the fail chain with an output (0 or -1: none)
        unsigned char byte = 0;
    };

    int Child(int node, unsigned char byte) const;
    /// The state after reading `byte` in `state`.
    int Next(int state, unsigned char byte) const;

    std::vector<Node> nodes;  ///< node 0 is the root
    std::unordered_map<std::string, int> texts;
    int emptyId = -1;         ///< id of the empty text, which every text holds
};

}  // namespace runner
