// check on broken definitions: each problem is told with its file, line,
// column, record and field, the exit code is 1 and build writes nothing.

#include "DefinitionDecoder.h"
#include "DefinitionFile.h"
#include "ToolRun.h"

#include <cstdio>
#include <string>

namespace tool_test {

namespace {

// The expected text is searched for within standard error, so a row may stop early: "def.toml:1:"
// settles the file and line of a syntax error and leaves its column and wording open.
struct BrokenCase {
    const char* name;
    // A std::string rather than a pointer, because one row builds a name of 256 characters and
    // another starts with a NUL, which needs its length of 6 given or the text would end before it
    // began.
    std::string text;
    /// What standard error must hold: place and message.
    const char* expected;
};

// For a bad value the column is where that value starts: in "groups = [0, 1, 2, 12]" the 12 is at
// column 20. A field left out is told at its record's header, as for the lone thruster, whose
// propellant counts as 0 while there are 0 propellants. Several rows sit one past a limit, such as
// 10000 against 9999 and 256 bytes against 255. A group name counts as its number, so "main"
// followed by 0 repeats a group.
const BrokenCase kBroken[] = {
    {"group beyond nThrusterGroup", "nThrusterGroup = 4\n[[propellant]]\n[[thruster]]\ngroups = [0, 1, 2, 12]\n",
     "def.toml:4:20: thruster 0: groups[3] is 12: must be 9999 or in 0..nThrusterGroup-1 (nThrusterGroup = 4)"},
    {"propellant index", "[[propellant]]\n[[thruster]]\npropellant = 1\n",
     "def.toml:3:14: thruster 0: propellant is 1: must be in 0..nPropellant-1 (nPropellant = 1)"},
    {"thruster without propellant", "[[thruster]]\n",
     "def.toml:1:1: thruster 0: propellant is 0: must be in 0..nPropellant-1 (nPropellant = 0)"},
    {"group named twice", "[[propellant]]\n[[thruster]]\ngroups = [\"main\", 0]\n",
     "def.toml:3:19: thruster 0: groups[1] is 0: must not repeat a group"},
    {"too many groups", "nThrusterGroup = 10000\n", "def.toml:1:18: header: nThrusterGroup is 10000: must be at most 9999"},
    {"exhaust thruster", "[[exhaust]]\nthruster = 3\n",
     "def.toml:2:12: exhaust 0: thruster is 3: must be in 0..nThruster-1 (nThruster = 0)"},
    {"component kind", "[[mesh]]\n[[anim]]\ngroupLists = [[1]]\n[[anim.component]]\nkind = 3\n",
     "def.toml:5:8: animation 0, component 0: kind is 3: must be 0 (rotation), 1 (translation) or 2 (scaling)"},
    {"component group list", "[[mesh]]\n[[anim]]\n[[anim.component]]\ngroupList = 0\n",
     "def.toml:4:13: animation 0, component 0: groupList is 0: must be in 0..nGroupLists-1 (nGroupLists = 0)"},
    {"component mesh", "[[anim]]\ngroupLists = [[]]\n[[anim.component]]\nmesh = 2\n",
     "def.toml:4:8: animation 0, component 0: mesh is 2: must be in 0..nMesh-1 (nMesh = 0)"},
    {"aero anim", "[[aero]]\nkind = 1\nanim = 0\n",
     "def.toml:3:8: aerodynamic element 0: anim is 0: must be -1 or in 0..nAnim-1 (nAnim = 0)"},
    {"unknown key with a suggestion", "emptymass = 3.0\n",
     "def.toml:1:13: header: unknown key emptymass (did you mean emptyMass?)"},
    {"unknown key in a record", "[[dock]]\nposition = [0, 0, 0]\n", "def.toml:2:12: dock 0: unknown key position"},
    {"unknown key in a component", "[[mesh]]\n[[anim]]\ngroupLists = [[0]]\n[[anim.component]]\nturn = 1.0\n",
     "def.toml:5:8: animation 0, component 0: unknown key turn"},
    {"wrong type", "size = \"large\"\n", "def.toml:1:8: header: size must be a number"},
    {"vector of two", "[[dock]]\npos = [1.0, 2.0]\n", "def.toml:2:7: dock 0: pos must be an array of three numbers"},
    {"float beyond double range", "emptyMass = 1e999\n", "def.toml:1:"},
    {"float beyond float range", "[[mesh]]\n[[anim]]\ngroupLists = [[0]]\n[[anim.component]]\nangle = 1e39\n",
     "def.toml:5:9: animation 0, component 0: angle is out of range for a float (largest 3.4028235e+38)\n"},
    {"int32 given 2^40", "navRadios = 1099511627776\n",
     "def.toml:1:13: header: navRadios is 1099511627776: must be in -2147483648..2147483647"},
    {"u32 given a negative", "[[vc]]\nhudMesh = -1\n", "def.toml:2:11: cockpit position 0: hudMesh is -1: must be in 0..4294967295"},
    {"albedo of two bytes", "albedo = [1, 2]\n", "def.toml:1:10: header: albedo must be an array of 3 byte values"},
    {"albedo byte too big", "albedo = [1, 2, 300]\n", "def.toml:1:17: header: albedo[2] is 300: must be in 0..255"},
    {"unknown key name", "[[anim]]\nkey = \"Hyper\"\n", "def.toml:2:7: animation 0: key \"Hyper\" is no key name"},
    {"unknown group name", "[[propellant]]\n[[thruster]]\ngroups = [\"sideways\"]\n",
     "def.toml:3:11: thruster 0: groups[0] \"sideways\" is no group name"},
    {"a count written", "nThruster = 2\n", "def.toml:1:13: header: nThruster is the number of records in its array of tables: leave it out"},
    {"mesh file too long", "[[mesh]]\nfile = \"" + std::string(256, 'x') + "\"\n",
     "def.toml:2:8: mesh 0: file is 256 bytes long: must be at most 255"},
    {"record array of the wrong kind", "thruster = 3\n", "def.toml:1:12: thruster must be an array of tables"},
    {"malformed group lists", "[[anim]]\ngroupLists = [1, 2]\n", "def.toml:2:14: animation 0: groupLists must be an array of arrays"},
    {"TOML syntax", "size = = 1\n", "def.toml:1:"},
    {"table header cut by a comment", "[# bay doors\n", "def.toml:1:"},
    // Letters outside ASCII where TOML wants a key or a line's end: a
    // syntax error with its place, whatever block of Unicode they are from.
    {"a Cyrillic letter for a key", "\xd0\xba", "def.toml:1:1:"},
    {"a Latin-1 letter after a value", "size = 1.0\xc3\xa9\n", "def.toml:1:"},
    {"a CJK letter for a key", "\xe3\x81\x82 = 1\n", "def.toml:1:1:"},
    {"a presentation form for a key", "\xef\xac\x80 = 1\n", "def.toml:1:1:"},
    {"a NUL for a key", std::string("\0 = 1\n", 6), "def.toml:1:1:"},
    {"bytes that are no UTF-8", "size = 1.0 # \xff\xfe\n", "def.toml:1:"},
    {"generator with records", "[generator]\nblob = \"00\"\n[[dock]]\n",
     "def.toml:3:1: dock: a [generator] definition holds no records"},
};

class CheckMessages : public ToolFixture {};

// Runs every text through check and then build, since both commands must refuse it with exit code
// 1. The expectations do not stop the loop, so one run shows all rows that fail, each under its
// name.
TEST_F(CheckMessages, EachBrokenDefinitionNamesItsPlaceAndLimitAndExitsWithOne) {
    for (const BrokenCase& broken : kBroken) {
        SCOPED_TRACE(broken.name);
        // The last expectation takes an empty read as proof that build wrote nothing, which only
        // holds if no test.ves was there before. The result is ignored because the file is
        // normally absent.
        std::remove(PathOf("test.ves").c_str());
        WriteText("def.toml", broken.text);
        const ToolResult check = Run({"check", "def.toml"});
        EXPECT_EQ(check.exitCode, 1) << check.err;
        EXPECT_NE(check.err.find(broken.expected), std::string::npos) << check.err;
        const ToolResult build = Run({"build", "def.toml", "-o", "test.ves"});
        EXPECT_EQ(build.exitCode, 1) << build.err;
        EXPECT_TRUE(ReadBytes("test.ves").empty());
    }
}

/// An unknown key and the valid name it is told it was meant to be, as the
/// whole line: no suggestion where none is close.
struct SuggestionCase {
    const char* text;
    // Held without its line end, which the test adds before searching.
    const char* line;
};

// An unknown key is placed at its value and an unknown table at its header: "animation = 1" gives
// column 13, "[[thrusters]]" column 1. Suggestions depend on where the key stands. A component
// accepts groupList, but directly in an animation the same word is unknown and leads to
// groupLists. The words offered include table names (anim), keys that are no fields of the block
// (base, index) and names that differ only in case (pmi).
const SuggestionCase kSuggestions[] = {
    // Table names at the top level.
    {"animation = 1\n", "def.toml:1:13: header: unknown key animation (did you mean anim?)"},
    {"[[thrusters]]\n", "def.toml:1:1: header: unknown key thrusters (did you mean thruster?)"},
    {"[[touchdown]]\n", "def.toml:1:1: header: unknown key touchdown (did you mean touchdownSet?)"},
    {"bass = \"common.toml\"\n", "def.toml:1:8: header: unknown key bass (did you mean base?)"},
    // Slips of the hand and parts of a field name.
    {"sise = 1.0\n", "def.toml:1:8: header: unknown key sise (did you mean size?)"},
    {"emptyMas = 1.0\n", "def.toml:1:12: header: unknown key emptyMas (did you mean emptyMass?)"},
    {"PMI = [1.0, 1.0, 1.0]\n", "def.toml:1:7: header: unknown key PMI (did you mean pmi?)"},
    {"[[propellant]]\nmass = 3.0\n", "def.toml:2:8: propellant entry 0: unknown key mass (did you mean maxMass?)"},
    {"[[propellant]]\n[[thruster]]\nthrust = 400.0\n",
     "def.toml:3:10: thruster 0: unknown key thrust (did you mean maxThrust?)"},
    {"[[dock]]\nposition = [0, 0, 0]\n", "def.toml:2:12: dock 0: unknown key position (did you mean pos?)"},
    {"[[dock]]\nidx = 0\n", "def.toml:2:7: dock 0: unknown key idx (did you mean index?)"},
    // Nested arrays and the keys of nested records.
    {"[[anim]]\ngroupList = [[0]]\n", "def.toml:2:13: animation 0: unknown key groupList (did you mean groupLists?)"},
    {"[[anim]]\n[[anim.components]]\n",
     "def.toml:2:1: animation 0: unknown key components (did you mean component?)"},
    {"[[vc]]\n[[vc.mfds]]\n", "def.toml:2:1: cockpit position 0: unknown key mfds (did you mean mfd?)"},
    {"[[mesh]]\n[[anim]]\ngroupLists = [[0]]\n[[anim.component]]\nangel = 1.0\n",
     "def.toml:5:9: animation 0, component 0: unknown key angel (did you mean angle?)"},
    {"[[vc]]\n[[vc.mfd]]\ngrp = 1\n", "def.toml:3:7: cockpit position 0, MFD entry 0: unknown key grp (did you mean group?)"},
    // Nothing close: no suggestion.
    {"frobnicate = 1\n", "def.toml:1:14: header: unknown key frobnicate"},
    {"[[dock]]\nxy = 1\n", "def.toml:2:6: dock 0: unknown key xy"},
};

TEST_F(CheckMessages, AnUnknownKeyIsToldTheClosestKeyOrTableNameValidAtItsPlace) {
    for (const SuggestionCase& c : kSuggestions) {
        SCOPED_TRACE(c.text);
        WriteText("def.toml", c.text);
        const ToolResult check = Run({"check", "def.toml"});
        EXPECT_EQ(check.exitCode, 1) << check.err;
        // The line end matters for rows without a suggestion: "unknown key xy" alone would also be
        // found in a message that went on with "(did you mean ...?)".
        EXPECT_NE(check.err.find(std::string(c.line) + "\n"), std::string::npos) << check.err;
    }
}

TEST_F(CheckMessages, EveryProblemOfOneTextIsReportedNotOnlyTheFirst) {
    // Three faults of two kinds: a misspelled key, and two indexes that point past their records.
    // Only the key is looked for in this first run, because the indexes are not checked while the
    // text itself has problems.
    WriteText("def.toml", "sise = 1.0\n[[propellant]]\n[[thruster]]\npropellant = 4\n[[exhaust]]\nthruster = 9\n");
    const ToolResult check = Run({"check", "def.toml"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find("def.toml:1:8: header: unknown key sise"), std::string::npos) << check.err;
    // The module's checks run once the text reads cleanly.
    WriteText("def.toml", "[[propellant]]\n[[thruster]]\npropellant = 4\n[[exhaust]]\nthruster = 9\n");
    const ToolResult limits = Run({"check", "def.toml"});
    // There is one propellant and one thruster, so 0 is the only valid index for either. Finding
    // both messages in the same output shows that the first bad index does not end the checks.
    EXPECT_NE(limits.err.find("def.toml:3:14: thruster 0: propellant is 4"), std::string::npos) << limits.err;
    EXPECT_NE(limits.err.find("def.toml:5:12: exhaust 0: thruster is 9"), std::string::npos) << limits.err;
}

TEST_F(CheckMessages, LettersOutsideAsciiAfterALineEndingBackslashStayInTheString) {
    // The blanks after the backslash are skipped; the letters that follow
    // them are no blanks, from whichever block of Unicode they come.
    const std::string letters[] = {"\xc3\xa9", "\xd0\xba", "\xe3\x81\x82", "\xef\xac\x80"};
    // Two-byte and three-byte UTF-8 sequences, so a reader that tests single bytes for blanks
    // would be caught as well as one that tests whole characters.
    for (const std::string& letter : letters) {
        SCOPED_TRACE(letter);
        // The file receives a multi-line string whose first line holds only a backslash. TOML then
        // drops the line end and the four blanks before the next character, so the value is the
        // letter followed by ".msh". A letter wrongly taken for a blank would be dropped too and
        // leave just ".msh".
        WriteText("def.toml", "[[mesh]]\nfile = \"\"\"\\\n    " + letter + ".msh\"\"\"\n");
        const ToolResult build = Run({"build", "def.toml", "-o", "test.ves"});
        ASSERT_EQ(build.exitCode, 0) << build.err;
        const Bytes file = ReadBytes("test.ves");
        const tarnhull::DecodeOutcome loaded = tarnhull::LoadDefinitionBytes(file.data(), file.size());
        ASSERT_TRUE(loaded.Loaded());
        // The bytes are compared as they are, so a letter that was re-encoded or lost one of its
        // bytes fails here.
        EXPECT_EQ(std::string(loaded.definition.Def().tables.meshes[0].file), letter + ".msh");
    }
}

TEST_F(CheckMessages, AnAcceptedDefinitionChecksCleanWithExitZero) {
    // The file name is appended directly, so ExamplesFolder() has to end with a separator.
    const ToolResult check = Run({"check", ExamplesFolder() + "HxCarrier.toml"});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    // Exit code 0 alone would let a message on standard error slip through; an accepted definition
    // must leave it empty and report on standard output.
    EXPECT_TRUE(check.err.empty()) << check.err;
    EXPECT_NE(check.out.find("accepted"), std::string::npos);
}

}  // namespace

}  // namespace tool_test
