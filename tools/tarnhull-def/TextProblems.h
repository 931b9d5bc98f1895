// Collecting the problems of a definition text with their places.
#pragma once

#include "DefinitionText.h"

#include "TomlParser.h"

#include <string>
#include <vector>

namespace tarnhull::deftext {

class TextProblems {
public:
    explicit TextProblems(std::vector<TextProblem>& out) : out_(out) {}

    /// A problem at the start of `region` (a node's source).
    void Add(const toml::source_region& region, std::string message) {
        TextProblem p;
        if (region.path) {
            p.file = *region.path;
        }
        p.line = static_cast<int>(region.begin.line);
        p.column = static_cast<int>(region.begin.column);
        p.message = std::move(message);
        out_.push_back(std::move(p));
    }

    /// A problem at the start of `node`.
    void Add(const toml::node& node, std::string message) { Add(node.source(), std::move(message)); }

    /// A problem of a whole file.
    void AddFile(const std::string& file, std::string message) {
        TextProblem p;
        p.file = file;
        p.message = std::move(message);
        out_.push_back(std::move(p));
    }

    bool Any() const { return !out_.empty(); }

private:
    std::vector<TextProblem>& out_;
};

}  // namespace tarnhull::deftext
