// What a run script asks for: run settings, timed events and expectations,
// each with the place in the script it came from.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runner {

/// Where a value stands in the script file.
struct ScriptPlace {
    std::string file;
    int line = 0;
    int column = 0;

    /// "file:line:column", or "file" without a line.
    std::string Text() const;
};

/// A key with the keys held with it, as scan codes.
struct KeyChord {
    std::string text;                 ///< as written, e.g. "Alt+J"
    unsigned code = 0;                ///< the key pressed
    std::vector<unsigned> held;       ///< modifiers held while it is pressed
};

enum class ActionKind {
    Key,       ///< a key on a vessel
    Thruster,  ///< a thruster's level
    Group,     ///< a thruster group's level
    Focus,     ///< the input focus to a vessel
    Editor,    ///< a choice on a carrier's editor page
    Save       ///< the scenario as it stands, to a file
};

/// What the editor page is told to put into a slot.
enum class EditorChoice {
    Release,  ///< "none": the payload leaves for a parking orbit
    Attach    ///< the named vessel
};

struct ScriptEvent {
    double time = 0.0;
    ActionKind kind = ActionKind::Key;
    std::string vessel;     ///< the vessel acted on (Save: unused)
    KeyChord key;
    int thruster = -1;      ///< thruster index
    int group = 0;          ///< thruster group type (THGROUP_TYPE)
    std::string groupName;
    double level = 0.0;
    EditorChoice choice = EditorChoice::Release;
    int slot = 0;           ///< the library's slot number, from 0
    std::string payload;    ///< Attach: the vessel chosen
    std::string file;       ///< Save: the file written
    ScriptPlace place;
};

enum class ExpectKind {
    Event,      ///< a timeline entry by a time
    Value,      ///< a value within a tolerance at a time
    SavedLine,  ///< a line that a saved scenario holds
    NoFallback  ///< no vessel fell back to the plain class (ClassFallbacks.h)
};

struct Expectation {
    ExpectKind kind = ExpectKind::Event;
    std::string vessel;     ///< empty: any (Event), the whole file (SavedLine)
    std::string text;       ///< Event: part of the entry; SavedLine: the line
    double time = 0.0;      ///< Event: by this time; Value: at this time
    std::string value;      ///< Value: the value's name
    double equals = 0.0;
    double tolerance = 0.0;
    std::string file;       ///< SavedLine: a file saved on the way; empty: the final scenario
    ScriptPlace place;

    /// What is expected, in words, for the report of an unmet one.
    std::string Describe() const;
};

struct Script {
    std::optional<std::string> scenario;  ///< relative to the script's folder
    std::optional<double> duration;
    std::optional<double> step;
    std::optional<bool> gravity;
    std::vector<ScriptEvent> events;       ///< in time order, script order for equal times
    std::vector<Expectation> expectations; ///< in script order
};

}  // namespace runner
