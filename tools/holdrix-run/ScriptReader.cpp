/*
 * Turns TOML text into a Script, or into one message that names the place of the first problem.
 * ReadScript loads the file and hands its text to ParseScript, which parses it and passes the root
 * table to ReadRoot. ReadRoot takes the settings itself and sends the array elements through
 * ReadArray to ReadEvent and ReadExpectation. Those two wrap their table in a TableReader, which
 * checks types and remembers the keys asked for, so its Finish has to come after the last read.
 * Problems travel up as a thrown ScriptError, which ParseScript catches.
 */
#include "ScriptReader.h"

#include "HostApi.h"
#include "KeyNames.h"
#include "VesselValues.h"

#include "TomlParser.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace runner {
namespace {

/// A problem at a place of the script; ends the reading.
struct ScriptError {
    ScriptPlace place;
    std::string what;
};

// Lines and columns count from 1; a node without a source gives 0, which ScriptPlace::Text() takes
// as "no line known".
ScriptPlace PlaceOf(const std::string& file, const toml::source_region& source) {
    return ScriptPlace{file, static_cast<int>(source.begin.line), static_cast<int>(source.begin.column)};
}

struct GroupName {
    const char* name;
    int type;
};

// Names are compared exactly, so "Main" is not found. ReadEvent searches this table and stores the
// type beside the name.
constexpr GroupName kGroups[] = {
    {"main", THGROUP_MAIN},           {"retro", THGROUP_RETRO},
    {"hover", THGROUP_HOVER},         {"pitchup", THGROUP_ATT_PITCHUP},
    {"pitchdown", THGROUP_ATT_PITCHDOWN}, {"yawleft", THGROUP_ATT_YAWLEFT},
    {"yawright", THGROUP_ATT_YAWRIGHT},   {"bankleft", THGROUP_ATT_BANKLEFT},
    {"bankright", THGROUP_ATT_BANKRIGHT}, {"right", THGROUP_ATT_RIGHT},
    {"left", THGROUP_ATT_LEFT},       {"up", THGROUP_ATT_UP},
    {"down", THGROUP_ATT_DOWN},       {"forward", THGROUP_ATT_FORWARD},
    {"back", THGROUP_ATT_BACK},
};

/// One table of the script, read key by key; every key it holds must be
/// read, so that a misspelt key is told rather than ignored.
class TableReader {
public:
    // Keeps references to the table and the file name, so both must outlive the reader. The text
    // in `what` goes into messages, such as "event: needs at".
    TableReader(const toml::table& table, const std::string& file, const char* what)
        : table(table), file(file), what(what) {}

    // Does not count as reading: a key that is only tested here still fails in Finish unless a
    // getter takes it later.
    bool Has(const char* key) const { return table.contains(key); }

    std::string String(const char* key) {
        const toml::node& node = Node(key);
        if (const auto* value = node.as_string()) {
            return value->get();
        }
        throw Error(node, std::string(key) + " must be a text");
    }

    // TOML keeps whole and floating numbers apart, so both are tried: `duration = 40` and
    // `duration = 40.0` read the same.
    double Number(const char* key) {
        const toml::node& node = Node(key);
        if (const auto* value = node.as_floating_point()) {
            return value->get();
        }
        if (const auto* value = node.as_integer()) {
            return static_cast<double>(value->get());
        }
        throw Error(node, std::string(key) + " must be a number");
    }

    double NonNegative(const char* key) {
        const double value = Number(key);
        // Written as a negated comparison so that nan, which TOML can express, is refused too;
        // `value < 0.0` would let it through.
        if (!(value >= 0.0)) {
            throw Error(Node(key), std::string(key) + " must not be negative");
        }
        return value;
    }

    // Takes whole numbers only: `slot = 2.0` is a floating value in TOML and is refused, not
    // rounded.
    long long Integer(const char* key) {
        const toml::node& node = Node(key);
        if (const auto* value = node.as_integer()) {
            return value->get();
        }
        throw Error(node, std::string(key) + " must be a whole number");
    }

    bool Bool(const char* key) {
        const toml::node& node = Node(key);
        if (const auto* value = node.as_boolean()) {
            return value->get();
        }
        throw Error(node, std::string(key) + " must be true or false");
    }

    ScriptError Error(const toml::node& node, const std::string& text) const {
        return ScriptError{PlaceOf(file, node.source()), text};
    }
    // Points at the key's own value when the table has it, otherwise at the table, so a message
    // has a place in both cases.
    ScriptError Error(const char* key, const std::string& text) const {
        const toml::node* node = table.get(key);
        return node != nullptr ? Error(*node, text) : Error(text);
    }
    ScriptError Error(const std::string& text) const {
        return ScriptError{PlaceOf(file, table.source()), std::string(what) + ": " + text};
    }

    ScriptPlace Place() const { return PlaceOf(file, table.source()); }

    /// Every key that was not read is an error.
    void Finish() const {
        // Compares the table's keys with the names collected by Node. An event with `key` and also
        // `level` fails here, because the key branch never reads `level`.
        for (const auto& [key, node] : table) {
            if (std::find(read.begin(), read.end(), std::string(key.str())) == read.end()) {
                throw Error(node, "unknown key \"" + std::string(key.str()) + "\" in " + what);
            }
        }
    }

private:
    // The getters all pass through here, which makes a key both required and marked as read.
    // Optional keys must therefore be tested with Has first.
    const toml::node& Node(const char* key) {
        const toml::node* node = table.get(key);
        if (node == nullptr) {
            throw Error(std::string("needs ") + key);
        }
        // A key can be fetched twice, as NonNegative does for its error place, but is listed once.
        if (std::find(read.begin(), read.end(), key) == read.end()) {
            read.emplace_back(key);
        }
        return *node;
    }

    // Borrowed, not owned; the names in `read` are copies.
    const toml::table& table;
    const std::string& file;
    const char* what;
    std::vector<std::string> read;
};

/// The one action key an event has.
const char* ActionOf(const TableReader& reader) {
    // Goes through the names in list order and refuses a second match, so a table with `key` and
    // `group` gives "has both key and group". It only tests with Has; the caller must still read
    // the value or Finish will call the key unknown.
    const char* found = nullptr;
    for (const char* key : {"key", "thruster", "group", "focus", "editor", "save"}) {
        if (reader.Has(key)) {
            if (found != nullptr) {
                throw reader.Error(std::string("has both ") + found + " and " + key +
                                   "; one action per event");
            }
            found = key;
        }
    }
    if (found == nullptr) {
        throw reader.Error("needs one of key, thruster, group, focus, editor, save");
    }
    return found;
}

double Level(TableReader& reader) {
    const double level = reader.Number("level");
    // Both ends are allowed, and the negated test also refuses nan. A missing level has already
    // thrown in Number.
    if (!(level >= 0.0 && level <= 1.0)) {
        throw reader.Error("level", "level must lie in 0..1");
    }
    return level;
}

// Reads the keys common to events first, then those of the one action. A key that belongs to
// another action stays unread and is refused by Finish.
ScriptEvent ReadEvent(const toml::table& table, const std::string& file) {
    TableReader reader(table, file, "event");
    ScriptEvent event;
    event.place = reader.Place();
    event.time = reader.NonNegative("at");
    const std::string action = ActionOf(reader);
    // A save concerns the whole scenario, so it has no vessel; a `vessel` key in a save event is
    // left unread and thus ends as unknown.
    if (action != "save") {
        event.vessel = reader.String("vessel");
    }
    if (action == "key") {
        event.kind = ActionKind::Key;
        std::string error;
        // The parser's own message is passed on, placed at the `key` value.
        if (!ParseKeyChord(reader.String("key"), event.key, error)) {
            throw reader.Error("key", error);
        }
    } else if (action == "thruster") {
        event.kind = ActionKind::Thruster;
        const long long index = reader.Integer("thruster");
        // Checked while still a long long, so the cast below cannot cut off digits. Whether the
        // vessel has such a thruster is not known at this point.
        if (index < 0 || index > 100000) {
            throw reader.Error("thruster", "thruster must be an index from 0");
        }
        event.thruster = static_cast<int>(index);
        event.level = Level(reader);
    } else if (action == "group") {
        event.kind = ActionKind::Group;
        event.groupName = reader.String("group");
        // Searches with the name already stored in the event, which the error text below uses as
        // well.
        const auto* known = std::find_if(std::begin(kGroups), std::end(kGroups),
                                         [&](const GroupName& g) { return event.groupName == g.name; });
        if (known == std::end(kGroups)) {
            throw reader.Error("group", "unknown thruster group \"" + event.groupName +
                                            "\" (main, retro, hover, pitchup, ...)");
        }
        event.group = known->type;
        event.level = Level(reader);
    } else if (action == "focus") {
        event.kind = ActionKind::Focus;
        // `focus = false` has no meaning as an event, so it is refused rather than skipped
        // silently.
        if (!reader.Bool("focus")) {
            throw reader.Error("focus", "focus = true is the only focus event");
        }
    } else if (action == "editor") {
        event.kind = ActionKind::Editor;
        const std::string choice = reader.String("editor");
        // Both editor choices need a slot, so it is read before the choice is looked at.
        const long long slot = reader.Integer("slot");
        if (slot < 0 || slot > 99) {
            throw reader.Error("slot", "slot must lie in 0..99");
        }
        event.slot = static_cast<int>(slot);
        if (choice == "release") {
            event.choice = EditorChoice::Release;
        } else if (choice == "attach") {
            event.choice = EditorChoice::Attach;
            // Read for attach only, which makes a `payload` on a release an unknown key.
            event.payload = reader.String("payload");
        } else {
            throw reader.Error("editor", "editor must be \"release\" or \"attach\"");
        }
    } else {
        event.kind = ActionKind::Save;
        event.file = reader.String("save");
        if (event.file.empty()) {
            throw reader.Error("save", "save needs a file name");
        }
    }
    // Must stay after the branches: a key read later would be reported as unknown.
    reader.Finish();
    return event;
}

// Works like ReadEvent, but the kind is chosen by counting the kind keys. The deadline `by` and
// the moment `at` share the field `time`, and `kind` tells which is meant.
Expectation ReadExpectation(const toml::table& table, const std::string& file) {
    TableReader reader(table, file, "expect");
    Expectation expectation;
    expectation.place = reader.Place();
    // Optional in general; the value kind below insists on it because a value has to be read from
    // some vessel.
    if (reader.Has("vessel")) {
        expectation.vessel = reader.String("vessel");
    }
    // Each kind key present adds 1. A table with `event` and `value` gives 2, one with neither
    // gives 0, and both are refused with the same message.
    const int kinds = (reader.Has("event") ? 1 : 0) + (reader.Has("value") ? 1 : 0) +
                      (reader.Has("saved") ? 1 : 0) + (reader.Has("no_fallback") ? 1 : 0);
    if (kinds != 1) {
        throw reader.Error("needs one of event, value, saved, no_fallback");
    }
    if (reader.Has("no_fallback")) {
        expectation.kind = ExpectKind::NoFallback;
        if (!reader.Bool("no_fallback")) {
            throw reader.Error("no_fallback", "no_fallback can only be true");
        }
    } else if (reader.Has("event")) {
        expectation.kind = ExpectKind::Event;
        expectation.text = reader.String("event");
        expectation.time = reader.NonNegative("by");
    } else if (reader.Has("value")) {
        expectation.kind = ExpectKind::Value;
        expectation.value = reader.String("value");
        // Checked while reading, so a misspelt name ends the run before the scenario is loaded
        // instead of when the value falls due.
        if (!IsValueName(expectation.value)) {
            throw reader.Error("value", "unknown value \"" + expectation.value + "\" (" +
                                            ValueNameList() + ")");
        }
        if (expectation.vessel.empty()) {
            throw reader.Error("a value needs a vessel");
        }
        expectation.time = reader.NonNegative("at");
        expectation.equals = reader.Number("equals");
        // When the key is absent, the field keeps the default of Expectation.
        if (reader.Has("tolerance")) {
            expectation.tolerance = reader.NonNegative("tolerance");
        }
    } else {
        expectation.kind = ExpectKind::SavedLine;
        expectation.text = reader.String("saved");
        if (reader.Has("file")) {
            expectation.file = reader.String("file");
        }
    }
    reader.Finish();
    return expectation;
}

// Calls `read` for the tables of an array in script order. A missing key means no entries; a
// single `[event]` table or `event = [1]` is an error, the first placed at the node, the second at
// the element.
template <typename Read>
void ReadArray(const toml::table& root, const char* key, const std::string& file, Read read) {
    const toml::node* node = root.get(key);
    if (node == nullptr) {
        return;
    }
    const toml::array* array = node->as_array();
    if (array == nullptr) {
        throw ScriptError{PlaceOf(file, node->source()), std::string(key) + " must be [[" + key + "]] tables"};
    }
    for (const toml::node& element : *array) {
        const toml::table* table = element.as_table();
        if (table == nullptr) {
            throw ScriptError{PlaceOf(file, element.source()), std::string(key) + " must be [[" + key + "]] tables"};
        }
        read(*table);
    }
}

// Fills in just the settings the script states, so that an absent one stays unset. It cannot use
// Finish, because ReadArray takes `event` and `expect` past the reader; the loop over the keys
// below does that check instead.
void ReadRoot(const toml::table& root, const std::string& file, Script& script) {
    TableReader reader(root, file, "script");
    if (reader.Has("scenario")) {
        script.scenario = reader.String("scenario");
    }
    if (reader.Has("duration")) {
        script.duration = reader.NonNegative("duration");
    }
    if (reader.Has("step")) {
        script.step = reader.Number("step");
        // Zero is refused along with negatives and nan, since the run divides the duration by the
        // step.
        if (!(*script.step > 0.0)) {
            throw reader.Error("step", "step must be above 0");
        }
    }
    if (reader.Has("gravity")) {
        script.gravity = reader.Bool("gravity");
    }
    ReadArray(root, "event", file, [&](const toml::table& t) { script.events.push_back(ReadEvent(t, file)); });
    ReadArray(root, "expect", file,
              [&](const toml::table& t) { script.expectations.push_back(ReadExpectation(t, file)); });
    // This list has to be kept in line with the keys read above: a new root key missing here would
    // be refused as unknown.
    for (const auto& [key, node] : root) {
        const std::string name(key.str());
        if (name != "scenario" && name != "duration" && name != "step" && name != "gravity" &&
            name != "event" && name != "expect") {
            throw reader.Error(node, "unknown key \"" + name + "\" in script");
        }
    }
    // Run walks the events with one index and stops at the first that is not due, so they must be
    // in time order. Stable sorting keeps script order for equal times: events at 5, 2, 5 become
    // 2, first 5, second 5.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
}

}  // namespace

// Gives "run.toml:12:3", or just the file name when the line is not known.
std::string ScriptPlace::Text() const {
    if (line <= 0) {
        return file;
    }
    return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// The script is reset first, so nothing of an earlier reading stays. After a failure it may hold
// what was read before the problem, so use it only when the result is true.
bool ParseScript(const std::string& text, const std::string& name, Script& script, std::string& error) {
    script = Script{};
    try {
        const toml::table root = toml::parse(text, name);
        ReadRoot(root, name, script);
        return true;
    } catch (const toml::parse_error& e) {
        // Syntax errors come from the parser with their own place, and are given the same form as
        // a ScriptError.
        error = PlaceOf(name, e.source()).Text() + ": " + std::string(e.description());
    } catch (const ScriptError& e) {
        error = e.place.Text() + ": " + e.what;
    }
    return false;
}

bool ReadScript(const std::string& path, Script& script, std::string& error) {
    // Binary mode hands the bytes to the parser as they are in the file, without line-end
    // translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the script";
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which is valid TOML: a script that sets nothing.
    text << in.rdbuf();
    return ParseScript(text.str(), path, script, error);
}

}  // namespace runner
