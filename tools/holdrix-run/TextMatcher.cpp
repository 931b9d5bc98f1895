/*
 * Keeps the texts as a tree of bytes and links it so that a scan never goes back in the scanned
 * text. Add grows the tree, Build then sets the fail and output links, and Scan follows them
 * through Next. Nodes name each other by index, so growth of the vector breaks no link.
 */
#include "TextMatcher.h"

#include <cstddef>

namespace runner {

TextMatcher::TextMatcher() : nodes(1) {}

int TextMatcher::Child(int node, unsigned char byte) const {
    for (int child = nodes[static_cast<std::size_t>(node)].firstChild; child >= 0;
         child = nodes[static_cast<std::size_t>(child)].nextSibling) {
        if (nodes[static_cast<std::size_t>(child)].byte == byte) {
            return child;
        }
    }
    return -1;
}

// Without a matching child, falls back to the longest shorter ending that is also in the tree.
// With "she" and "her", reading 'r' after "she" falls back to "he" and goes on to "her".
int TextMatcher::Next(int state, unsigned char byte) const {
    for (;;) {
        const int child = Child(state, byte);
        if (child >= 0) {
            return child;
        }
        if (state == 0) {
            return 0;
        }
        state = nodes[static_cast<std::size_t>(state)].fail;
    }
}

int TextMatcher::Add(const std::string& text) {
    const auto known = texts.find(text);
    if (known != texts.end()) {
        return known->second;
    }
    const int id = static_cast<int>(texts.size());
    texts.emplace(text, id);
    // Has no byte to end on, so it gets no node; Scan reports it by this id.
    if (text.empty()) {
        emptyId = id;
        return id;
    }
    int node = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        int child = Child(node, byte);
        if (child < 0) {
            child = static_cast<int>(nodes.size());
            Node added;
            added.byte = byte;
            added.nextSibling = nodes[static_cast<std::size_t>(node)].firstChild;
            // May move the nodes, so the parent is indexed afresh below.
            nodes.push_back(added);
            nodes[static_cast<std::size_t>(node)].firstChild = child;
        }
        node = child;
    }
    nodes[static_cast<std::size_t>(node)].output = id;
    return id;
}

void TextMatcher::Build() {
    // Breadth first, so that every node's fail target is complete before it.
    std::vector<int> queue;
    queue.reserve(nodes.size());
    for (int child = nodes[0].firstChild; child >= 0; child = nodes[static_cast<std::size_t>(child)].nextSibling) {
        // Set directly: Next from the root would find the node itself and make it its own fail
        // target.
        nodes[static_cast<std::size_t>(child)].fail = 0;
        queue.push_back(child);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int node = queue[head];
        for (int child = nodes[static_cast<std::size_t>(node)].firstChild; child >= 0;
             child = nodes[static_cast<std::size_t>(child)].nextSibling) {
            Node& c = nodes[static_cast<std::size_t>(child)];
            c.fail = Next(nodes[static_cast<std::size_t>(node)].fail, c.byte);
            const Node& target = nodes[static_cast<std::size_t>(c.fail)];
            // Lets Scan report shorter texts ending at the same byte, such as "he" inside "she",
            // while skipping nodes without output.
            c.outputLink = target.output >= 0 && c.fail != 0 ? c.fail : target.outputLink;
            queue.push_back(child);
        }
    }
}

}  // namespace runner
