// A definition text and its bases, parsed and laid over each other: the
// merged top-level keys and records, each value still the node of the file
// it came from, so that every problem can name its place.
#pragma once

#include "DefinitionText.h"
#include "TextProblems.h"

#include "TomlParser.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhull::deftext {

/// The keys of one table, merged over the layers.
using KeyNodes = std::map<std::string, const toml::node*, std::less<>>;

/// One record of an array of tables: where it starts and its keys.
struct TextRecord {
    /// The record's table in the file that added it.
    const toml::table* table = nullptr;
    KeyNodes keys;
};

/// The merged text.
struct TextLayers {
    /// Every parsed file; the nodes below point into them.
    std::vector<std::unique_ptr<toml::table>> files;
    /// The name of the file read first (place of problems without a key).
    std::string mainFile;
    /// Top-level keys other than the record arrays and `base`.
    KeyNodes top;
    /// The records of each array, by the array's key.
    std::map<std::string, std::vector<TextRecord>, std::less<>> records;
};

/// Parses `text` as the file `fileName` and its bases into `layers`.
/// False (with the problems reported) when a file does not parse, a base
/// cannot be read, bases form a cycle, or a record's index is wrong.
bool LoadTextLayers(std::string_view text, const std::string& fileName, const TextSource& source,
                    TextLayers& layers, TextProblems& problems);

}  // namespace tarnhull::deftext
