/*
 * Parses a definition file and follows its base entry recursively, then lays the files over each
 * other from the deepest base up, so that the file read first has the last word. Load drives this:
 * LoadBase finishes the whole chain below a file before Overlay merges that file's own keys. The
 * merged maps hold bare pointers into the parsed tables, so they are valid only as long as the
 * files list that owns them.
 */
#include "TextLayers.h"

#include "RecordArrays.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace tarnhull::deftext {

namespace {

/// More bases than this in one chain are taken for a mistake.
constexpr std::size_t kMaxBaseDepth = 32;

// Resolves against the folder of the including file: "ships/a.toml" with base "../common/b.toml"
// gives "common/b.toml". This works on the text of the path alone, so links on disk are not
// followed.
std::string ResolveBase(const std::string& including, const std::string& base) {
    std::filesystem::path path(base);
    if (path.is_relative()) {
        path = std::filesystem::path(including).parent_path() / path;
    }
    return path.lexically_normal().generic_string();
}

class LayerLoader {
public:
    LayerLoader(const TextSource& source, TextLayers& layers, TextProblems& problems)
        : source_(source), layers_(layers), problems_(problems) {}

    bool Load(std::string_view text, const std::string& fileName) {
        toml::table parsed;
        try {
            parsed = toml::parse(text, fileName);
        } catch (const toml::parse_error& error) {
            problems_.Add(error.source(), std::string(error.description()));
            return false;
        }
        // Each table gets its own allocation, so root and the node pointers stay valid while the
        // bases append to the vector.
        layers_.files.push_back(std::make_unique<toml::table>(std::move(parsed)));
        const toml::table& root = *layers_.files.back();
        // Passes the file's own name through ResolveBase, so "./a.toml" enters the chain as
        // "a.toml" and compares equal when a base names it.
        chain_.push_back(ResolveBase(fileName, std::filesystem::path(fileName).filename().string()));
        // The base must be laid down first for this file to override it and to change its records
        // by index; if it fails, this file is not merged.
        const bool loaded = LoadBase(root, fileName) && Overlay(root);
        chain_.pop_back();
        return loaded;
    }

private:
    bool LoadBase(const toml::table& root, const std::string& fileName) {
        const toml::node* base = root.get(kBaseKey);
        if (base == nullptr) {
            return true;
        }
        const std::optional<std::string> name = base->value<std::string>();
        if (!name || name->empty()) {
            problems_.Add(*base, "base must be the name of another definition file, a string");
            return false;
        }
        const std::string path = ResolveBase(fileName, *name);
        // Also catches a file that names itself, since its own path is already in the chain.
        if (std::find(chain_.begin(), chain_.end(), path) != chain_.end()) {
            problems_.Add(*base, "base \"" + *name + "\" is a cycle: " + path + " is already being read");
            return false;
        }
        if (chain_.size() >= kMaxBaseDepth) {
            problems_.Add(*base, "base \"" + *name + "\": more than " + std::to_string(kMaxBaseDepth) +
                                     " bases in a row");
            return false;
        }
        std::string text;
        // An unset source is treated like a file that cannot be read.
        if (!source_ || !source_(path, text)) {
            problems_.Add(*base, "base \"" + *name + "\": cannot read " + path);
            return false;
        }
        return Load(text, path);
    }

    // A top-level key replaces the earlier value as a whole, whereas records accumulate. Problems
    // do not end the loop, so the remaining keys are still checked.
    bool Overlay(const toml::table& root) {
        bool ok = true;
        for (auto&& [key, node] : root) {
            const std::string name(key.str());
            if (name == kBaseKey) {
                continue;
            }
            if (!IsRecordArrayKey(name)) {
                layers_.top[name] = &node;
                continue;
            }
            const toml::array* array = node.as_array();
            if (array == nullptr || !array->is_array_of_tables()) {
                problems_.Add(node, name + " must be an array of tables, each record written [[" + name + "]]");
                ok = false;
                continue;
            }
            std::vector<TextRecord>& records = layers_.records[name];
            for (const toml::node& element : *array) {
                // AddRecord stands first so that it runs even after an earlier record has failed.
                ok = AddRecord(name, *element.as_table(), records) && ok;
            }
        }
        return ok;
    }

    // Without index the table becomes a new record. With it, the keys are laid over an existing
    // one: after a base with two thrusters, index = 1 changes the second. Records added earlier in
    // the same file count too.
    bool AddRecord(const std::string& arrayKey, const toml::table& table, std::vector<TextRecord>& records) {
        const toml::node* index = table.get(kIndexKey);
        TextRecord* target = nullptr;
        if (index == nullptr) {
            records.push_back(TextRecord{&table, {}});
            target = &records.back();
        } else {
            const std::optional<std::int64_t> n = index->value_exact<std::int64_t>();
            // The sign is tested before the cast, which would turn -1 into a huge number. With no
            // records yet, every index is refused.
            if (!n || *n < 0 || static_cast<std::uint64_t>(*n) >= records.size()) {
                problems_.Add(*index, arrayKey + " index must name one of the " + std::to_string(records.size()) +
                                          " records before it (0.." + std::to_string(records.size()) +
                                          "-1), to change that record");
                return false;
            }
            target = &records[static_cast<std::size_t>(*n)];
        }
        for (auto&& [key, node] : table) {
            // The index only selects the record and is not kept as a field. A nested array such as
            // component replaces the earlier one entirely.
            if (key.str() != kIndexKey) {
                target->keys[std::string(key.str())] = &node;
            }
        }
        return true;
    }

    const TextSource& source_;
    TextLayers& layers_;
    TextProblems& problems_;
    /// The files being read, the including ones first.
    std::vector<std::string> chain_;
};

}  // namespace

// Adds to layers without clearing it, so it should come in empty; after a failure it may hold a
// partial merge.
bool LoadTextLayers(std::string_view text, const std::string& fileName, const TextSource& source,
                    TextLayers& layers, TextProblems& problems) {
    layers.mainFile = fileName;
    LayerLoader loader(source, layers, problems);
    return loader.Load(text, fileName);
}

}  // namespace tarnhull::deftext
