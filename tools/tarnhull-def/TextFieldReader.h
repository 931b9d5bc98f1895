// Reading one record's fields from its text keys: the visitor for the field
// lists of RecordFields.h. Each field takes the value of the key of its
// name, or its default; a value of the wrong type or out of the field's
// range is a problem at the value's place. Every field's place is kept, so
// that the module's checks, which name fields, can name places too.
#pragma once

#include "DefinitionCheck.h"
#include "TextLayers.h"
#include "TextProblems.h"

#include "TomlParser.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tarnhull::deftext {

/// Where a field of the definition stands: record kind, record index,
/// nested kind and index, field name, element.
using FieldKey = std::tuple<int, int, int, int, std::string, int>;

/// The places of the fields and records read so far.
class PlaceBook {
public:
    void Put(const FieldKey& key, const toml::source_region& region) { places_[key] = region; }
    /// The place of the field, else of its record (field ""), else none.
    const toml::source_region* Find(const FieldKey& key) const;
    /// Marks a field as written in the text (not left to its default).
    void Given(const FieldKey& key) { given_.insert(key); }
    bool IsGiven(const FieldKey& key) const { return given_.count(key) != 0; }

private:
    std::map<FieldKey, toml::source_region> places_;
    std::set<FieldKey> given_;
};

/// Which record a visitor reads.
struct RecordPlace {
    RecordKind kind = RecordKind::Header;
    int index = -1;
    NestedKind nested = NestedKind::None;
    int nestedIndex = -1;

    FieldKey Field(const std::string& field, int element = -1) const {
        return FieldKey{static_cast<int>(kind), index, static_cast<int>(nested), nestedIndex, field, element};
    }
    /// "thruster 2", "animation 0, component 1", "header".
    std::string Name() const;
};

class TextFieldReader {
public:
    /// Reads the fields of the record at `place` from `keys`; `start` is
    /// where the record starts in the text.
    TextFieldReader(const KeyNodes& keys, const toml::source_region& start, const RecordPlace& place,
                    TextProblems& problems, PlaceBook& places);

    /// Keys that name a field read so far, or that the caller took.
    std::set<std::string>& Used() { return used_; }
    /// A key or table name valid in this record besides its fields (a
    /// nested array, `index`), offered when a key is unknown.
    void AlsoValid(const char* name) { known_.emplace_back(name); }

    void operator()(const char* name, std::uint8_t& v);
    void operator()(const char* name, std::uint16_t& v);
    void operator()(const char* name, std::int32_t& v);
    void operator()(const char* name, std::uint32_t& v);
    void operator()(const char* name, float& v);
    void operator()(const char* name, double& v);
    void operator()(const char* name, VECTOR3& v);
    void operator()(const char* name, char (&v)[255]) { ReadText(name, v, sizeof v); }
    void operator()(const char* name, char (&v)[256]) { ReadText(name, v, sizeof v); }
    template <std::size_t N>
    void operator()(const char* name, std::uint8_t (&v)[N]) {
        ReadBytes(name, v, N);
    }
    template <std::size_t N>
    void operator()(const char* name, std::int32_t (&v)[N]) {
        ReadInts(name, v, N);
    }

    /// Reports every key that no field took, as unknown, with the valid
    /// name it was most likely meant to be (SuggestKey), if any.
    void ReportUnknownKeys();

private:
    /// The key's node, marked used; null when the key is absent (the
    /// field's place is then its record's).
    const toml::node* Take(const char* name);
    /// True for the counts that the text derives: they are not keys.
    bool Derived(const char* name);
    void Problem(const toml::node& node, const std::string& field, const std::string& what);
    bool Integer(const toml::node& node, const std::string& field, std::int64_t low, std::int64_t high,
                 std::int64_t& out);
    /// A number; for an angle field also a string with its unit ("90 deg").
    bool Number(const toml::node& node, const std::string& field, bool single, bool angle, double& out);
    bool IsAngle(const char* name) const;
    void ReadText(const char* name, char* v, std::size_t size);
    void ReadBytes(const char* name, std::uint8_t* v, std::size_t size);
    void ReadInts(const char* name, std::int32_t* v, std::size_t size);

    const KeyNodes& keys_;
    toml::source_region start_;
    RecordPlace place_;
    TextProblems& problems_;
    PlaceBook& places_;
    std::set<std::string> used_;
    /// Every field name visited and every other valid name, in order, for
    /// suggestions.
    std::vector<std::string> known_;
    /// The counts the text derives, offered after every other name.
    std::vector<std::string> derived_;
};

}  // namespace tarnhull::deftext
