/*
 * Turns the text of a blob into a Craft, line by line. ParseBlob splits a line into words, checks
 * that the first line with words names the format, then finds the reader for the keyword in
 * kRecords and lets it store the record. A reader returns an empty string or the reason for a
 * refusal, and the first refusal ends the parse. Thrusters, exhausts and mesh motions name earlier
 * records by index, and motions join the latest anim line, so the order of lines matters.
 */
#include "FlexcraftBlob.h"

#include "BlobWords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

namespace flexcraft {

namespace {

using Words = std::vector<std::string_view>;

// Blob angles are in degrees, while a component keeps radians.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
/// Characters of an unknown keyword that a message repeats.
constexpr std::size_t kEchoLength = 32;
/// Largest key scan code.
constexpr long long kMaxKey = 255;

/// The simulator's thruster groups 0..14 by name.
constexpr const char* kGroupNames[] = {"main",     "retro",    "hover",     "pitchup", "pitchdown",
                                       "yawleft",  "yawright", "bankleft",  "bankright", "right",
                                       "left",     "up",       "down",      "forward", "back"};

struct VisibilityWord {
    const char* word;
    std::uint16_t mode;
};
// A mesh line matches these words exactly, and the number beside the word ends up in
// MeshDef::visibility.
constexpr VisibilityWord kVisibilities[] = {
    {"never", 0}, {"external", 1}, {"cockpit", 2}, {"always", 3}, {"vc", 4}};

/// Reads one line's record into the craft; an empty string when it was
/// taken, else the reason it was refused.
using RecordReader = const char* (*)(const Words& words, Craft& craft);

// The count includes the keyword, so a record of one number has two words.
bool HasWords(const Words& words, std::size_t n) { return words.size() == n; }

/// A record of one number.
const char* ReadScalar(const Words& words, double& field) {
    if (!HasWords(words, 2)) {
        return "expects one number";
    }
    return ReadNumber(words[1], field) ? "" : "expects a finite number";
}

/// A record of one vector.
const char* ReadVectorRecord(const Words& words, VECTOR3& field) {
    if (!HasWords(words, 4)) {
        return "expects three numbers";
    }
    return ReadVector(words, 1, field) ? "" : "expects three finite numbers";
}

/// An index of one of the `count` records above.
bool ReadIndex(std::string_view word, std::size_t count, int& index) {
    long long value = 0;
    // With three records above, 0 to 2 are accepted; with none, no index can be. On failure
    // `index` keeps its value.
    if (count == 0 || !ReadInteger(word, 0, static_cast<long long>(count) - 1, value)) {
        return false;
    }
    index = static_cast<int>(value);
    return true;
}

// Tries the names first and then a plain number, so "hover" and "2" both give group 2. Numbers
// above 14 have no name and can only be written as digits.
bool ReadGroup(std::string_view word, int& group) {
    for (int g = 0; g < static_cast<int>(std::size(kGroupNames)); ++g) {
        if (word == kGroupNames[g]) {
            group = g;
            return true;
        }
    }
    long long value = 0;
    if (!ReadInteger(word, 0, kMaxGroupNumber, value)) {
        return false;
    }
    group = static_cast<int>(value);
    return true;
}

// Reads a comma-separated list of thruster groups, where "-" stands for none. Names are turned
// into numbers before the duplicate check, so "main,0" is refused as naming group 0 twice.
const char* ReadGroups(std::string_view word, std::vector<int>& groups) {
    groups.clear();
    if (word == "-") {
        return "";
    }
    Words items;
    SplitList(word, items);
    // BuildThrusters copies this list into a fixed array without checking its length, so the limit
    // has to hold here.
    if (items.size() > static_cast<std::size_t>(kMaxThrusterGroups)) {
        return "names more than eight groups";
    }
    for (const std::string_view item : items) {
        int g = 0;
        if (!ReadGroup(item, g)) {
            return "names a group that is neither a name nor a number 0..31";
        }
        if (std::find(groups.begin(), groups.end(), g) != groups.end()) {
            return "names a group twice";
        }
        groups.push_back(g);
    }
    return "";
}

// Appends to `groups`, which ReadComponent passes in empty. An empty item holds no digits and is
// refused, so a list that is taken has at least one number. Unlike thruster groups, repeats are
// let through and "-" is not a word for none.
const char* ReadMeshGroups(std::string_view word, std::vector<std::uint32_t>& groups) {
    Words items;
    SplitList(word, items);
    for (const std::string_view item : items) {
        long long value = 0;
        if (!ReadInteger(item, 0, UINT32_MAX, value)) {
            return "expects mesh group numbers separated by commas";
        }
        groups.push_back(static_cast<std::uint32_t>(value));
    }
    return "";
}

// The readers of single values write straight into the craft, so when a keyword comes twice the
// later line replaces the earlier one.
const char* ReadSize(const Words& words, Craft& craft) { return ReadScalar(words, craft.size); }
const char* ReadMass(const Words& words, Craft& craft) { return ReadScalar(words, craft.mass); }
const char* ReadPmi(const Words& words, Craft& craft) { return ReadVectorRecord(words, craft.pmi); }
const char* ReadCs(const Words& words, Craft& craft) { return ReadVectorRecord(words, craft.crossSections); }
const char* ReadRotDrag(const Words& words, Craft& craft) { return ReadVectorRecord(words, craft.rotDrag); }
const char* ReadCamera(const Words& words, Craft& craft) { return ReadVectorRecord(words, craft.cameraOffset); }

const char* ReadFriction(const Words& words, Craft& craft) {
    if (!HasWords(words, 3) || !ReadNumber(words[1], craft.muLng) || !ReadNumber(words[2], craft.muLat)) {
        return "expects two finite numbers";
    }
    return "";
}

// The four values keep their order from the line; BuildDefinition hands them on as cwZPos, cwZNeg,
// cwX and cwY.
const char* ReadCw(const Words& words, Craft& craft) {
    if (!HasWords(words, 5)) {
        return "expects four numbers";
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ReadNumber(words[i + 1], craft.cw[i])) {
            return "expects four finite numbers";
        }
    }
    return "";
}

const char* ReadGear(const Words& words, Craft& craft) {
    long long value = 0;
    // The upper bound keeps the cast to int below from changing the value.
    if (!HasWords(words, 2) || !ReadInteger(words[1], -1, INT32_MAX, value)) {
        return "expects an animation index or -1";
    }
    craft.gear = static_cast<int>(value);
    return "";
}

// Appends a tank. Its place in the list, counted from 0, is the index that later thruster lines
// use.
const char* ReadTank(const Words& words, Craft& craft) {
    double maxMass = 0.0;
    const char* problem = ReadScalar(words, maxMass);
    if (*problem != '\0') {
        return problem;
    }
    craft.tanks.push_back(maxMass);
    return "";
}

// The words after the keyword are the tank (1), the groups (2), the position (3 to 5), the
// direction (6 to 8), the thrust (9) and the impulse (10). Everything is read into a local
// thruster, which joins the craft only when the whole line is good.
const char* ReadThruster(const Words& words, Craft& craft) {
    if (!HasWords(words, 11)) {
        return "expects tank, groups, position, direction, thrust and impulse";
    }
    Thruster t;
    // Only tanks already read count, so a thruster line before the first tank line is refused.
    if (!ReadIndex(words[1], craft.tanks.size(), t.tank)) {
        return "names no tank above";
    }
    const char* problem = ReadGroups(words[2], t.groups);
    if (*problem != '\0') {
        return problem;
    }
    if (!ReadVector(words, 3, t.pos) || !ReadVector(words, 6, t.dir) || !ReadNumber(words[9], t.maxThrust) ||
        !ReadNumber(words[10], t.isp)) {
        return "expects finite numbers after the groups";
    }
    craft.thrusters.push_back(std::move(t));
    return "";
}

const char* ReadExhaust(const Words& words, Craft& craft) {
    Exhaust e;
    if (!HasWords(words, 4)) {
        return "expects thruster, length and width";
    }
    // As with tanks, the index reaches only the thrusters read so far.
    if (!ReadIndex(words[1], craft.thrusters.size(), e.thruster)) {
        return "names no thruster above";
    }
    if (!ReadNumber(words[2], e.length) || !ReadNumber(words[3], e.width)) {
        return "expects finite numbers for length and width";
    }
    craft.exhausts.push_back(e);
    return "";
}

// Reads the source of the mesh and then an optional visibility. `next` is the index of the first
// word after the source: for "mesh file hull cockpit" it is 3, the line has 3 + 1 words, and
// "cockpit" gives mode 2.
const char* ReadMesh(const Words& words, Craft& craft) {
    Mesh m;
    std::size_t next = 2;
    if (words.size() >= 2 && words[1] == "generated") {
        m.generated = true;
    } else if (words.size() >= 3 && words[1] == "file") {
        // The name later goes into the fixed array MeshDef::file, where BuildMeshes would cut a
        // longer one short.
        if (words[2].size() > kMaxMeshName) {
            return "has a mesh name longer than 255 characters";
        }
        m.file.assign(words[2].data(), words[2].size());
        next = 3;
    } else {
        return "expects \"file <name>\" or \"generated\"";
    }
    if (words.size() == next + 1) {
        const auto it = std::find_if(std::begin(kVisibilities), std::end(kVisibilities),
                                     [&](const VisibilityWord& v) { return words[next] == v.word; });
        if (it == std::end(kVisibilities)) {
            return "has an unknown visibility";
        }
        // Without a visibility word the mesh keeps the default of its type.
        m.visibility = it->mode;
    } else if (words.size() != next) {
        return "has words after the visibility";
    }
    craft.meshes.push_back(std::move(m));
    return "";
}

const char* ReadTouchdown(const Words& words, Craft& craft) {
    TouchdownPoints t;
    // Each point takes three words, starting at words 1, 4 and 7.
    if (!HasWords(words, 10) || !ReadVector(words, 1, t.p1) || !ReadVector(words, 4, t.p2) ||
        !ReadVector(words, 7, t.p3)) {
        return "expects three points";
    }
    craft.touchdownSets.push_back(t);
    return "";
}

const char* ReadDock(const Words& words, Craft& craft) {
    Dock d;
    // Laid out like a touchdown line: three vectors starting at words 1, 4 and 7.
    if (!HasWords(words, 10) || !ReadVector(words, 1, d.pos) || !ReadVector(words, 4, d.dir) ||
        !ReadVector(words, 7, d.rot)) {
        return "expects position, direction and rotation";
    }
    craft.docks.push_back(d);
    return "";
}

// Starts a new animation without components. The rotate, translate and scale lines that follow add
// to it until the next anim line.
const char* ReadAnim(const Words& words, Craft& craft) {
    Animation a;
    if (words.size() != 3 && words.size() != 4) {
        return "expects key, speed and optionally its start";
    }
    long long key = -1;
    // For "-" the number is not read at all and the key stays -1, which BuildAnimations takes to
    // mean that no key works the animation.
    if (words[1] != "-" && !ReadInteger(words[1], 0, kMaxKey, key)) {
        return "expects a key scan code 0..255 or -";
    }
    a.key = static_cast<int>(key);
    if (!ReadNumber(words[2], a.speed)) {
        return "expects a finite speed";
    }
    long long start = 0;
    // The start is either end of the motion, 0 or 1, and is 0 when the word is left out.
    if (words.size() == 4 && !ReadInteger(words[3], 0, 1, start)) {
        return "expects a start of 0 or 1";
    }
    a.start = static_cast<int>(start);
    craft.animations.push_back(std::move(a));
    return "";
}

/// rotate, translate and scale: the mesh, its groups, `vectors` vectors,
/// for a rotation the angle, and optionally the two states.
const char* ReadComponent(const Words& words, Craft& craft, Motion motion) {
    if (craft.animations.empty()) {
        return "comes before any anim line";
    }
    const std::size_t vectors = motion == Motion::Translate ? 1 : 2;
    // The 3 covers the keyword, the mesh and the groups. That makes 6 words for translate, 9 for
    // scale and 10 for rotate, or 8, 11 and 12 with the two states. The states come as a pair, so
    // one alone is refused.
    const std::size_t fixed = 3 + 3 * vectors + (motion == Motion::Rotate ? 1 : 0);
    if (words.size() != fixed && words.size() != fixed + 2) {
        return "expects mesh, groups, vectors and optionally two states";
    }
    Component c;
    c.motion = motion;
    int mesh = 0;
    // The mesh line must come before the motion that names it.
    if (!ReadIndex(words[1], craft.meshes.size(), mesh)) {
        return "names no mesh above";
    }
    c.mesh = static_cast<std::uint32_t>(mesh);
    const char* problem = ReadMeshGroups(words[2], c.groups);
    if (*problem != '\0') {
        return problem;
    }
    // A translation has no reference point: its only vector is the shift, and `ref` keeps its
    // default.
    if (motion == Motion::Translate) {
        if (!ReadVector(words, 3, c.vec)) {
            return "expects a finite shift";
        }
    } else if (!ReadVector(words, 3, c.ref) || !ReadVector(words, 6, c.vec)) {
        return "expects a finite reference and vector";
    }
    if (motion == Motion::Rotate) {
        double degrees = 0.0;
        // The two vectors fill words 3 to 8, so the angle is word 9.
        if (!ReadNumber(words[9], degrees)) {
            return "expects a finite angle";
        }
        c.angle = degrees * kDegree;
        // The definition keeps the angle in single precision.
        if (!(std::fabs(c.angle) <= std::numeric_limits<float>::max())) {
            return "expects an angle that fits a single-precision number in radians";
        }
    }
    // The states are the last two words, for a rotation words 10 and 11. When they are left out
    // the component keeps its defaults.
    if (words.size() == fixed + 2 &&
        (!ReadNumber(words[fixed], c.state0) || !ReadNumber(words[fixed + 1], c.state1))) {
        return "expects two finite states";
    }
    // The list of animations was found not empty at the top, so back() is valid. The component is
    // added last, so a refused line leaves the animation as it was.
    craft.animations.back().components.push_back(std::move(c));
    return "";
}

const char* ReadRotate(const Words& words, Craft& craft) { return ReadComponent(words, craft, Motion::Rotate); }
const char* ReadTranslate(const Words& words, Craft& craft) {
    return ReadComponent(words, craft, Motion::Translate);
}
const char* ReadScale(const Words& words, Craft& craft) { return ReadComponent(words, craft, Motion::Scale); }

// The words "scale" and "offset" must stand at places 2 and 6, with their vectors at 3 to 5 and 7
// to 9. The group is checked only for fitting 32 bits, because the mesh is not known yet;
// ReshapeMesh skips a group that the mesh lacks.
const char* ReadReshape(const Words& words, Craft& craft) {
    Reshape r;
    long long group = 0;
    if (!HasWords(words, 10) || !ReadInteger(words[1], 0, UINT32_MAX, group) || words[2] != "scale" ||
        !ReadVector(words, 3, r.scale) || words[6] != "offset" || !ReadVector(words, 7, r.offset)) {
        return "expects \"<group> scale x y z offset x y z\"";
    }
    r.group = static_cast<std::uint32_t>(group);
    craft.reshapes.push_back(r);
    return "";
}

struct Record {
    const char* keyword;
    RecordReader read;
};

// Searched from the front for an exact match, case included. A new kind of line needs its reader
// and an entry here.
constexpr Record kRecords[] = {
    {"size", ReadSize},         {"mass", ReadMass},           {"pmi", ReadPmi},
    {"cs", ReadCs},             {"rotdrag", ReadRotDrag},     {"camera", ReadCamera},
    {"friction", ReadFriction}, {"cw", ReadCw},               {"gear", ReadGear},
    {"tank", ReadTank},         {"thruster", ReadThruster},   {"exhaust", ReadExhaust},
    {"mesh", ReadMesh},         {"touchdown", ReadTouchdown}, {"dock", ReadDock},
    {"anim", ReadAnim},         {"rotate", ReadRotate},       {"translate", ReadTranslate},
    {"scale", ReadScale},       {"reshape", ReadReshape},
};

BlobResult Refuse(int line, std::string message) {
    BlobResult r;
    r.line = line;
    r.message = std::move(message);
    return r;
}

}  // namespace

BlobResult ParseBlob(const std::uint8_t* bytes, std::size_t size) noexcept {
    try {
        // A view should not be built from a null pointer by way of the cast, so an empty blob uses
        // a literal and `bytes` is not looked at when the size is 0.
        const std::string_view text(size != 0 ? reinterpret_cast<const char*>(bytes) : "", size);
        BlobResult result;
        Words words;
        bool sawFormat = false;
        int lineNumber = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            // Blank and comment lines count too, so the number in a message matches the line in
            // the text.
            ++lineNumber;
            std::size_t end = text.find('\n', start);
            // The last line may lack its newline. `start` then becomes one more than the size,
            // which ends the loop.
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            // SplitWords does not treat a carriage return as a gap. Left in place, it would stick
            // to the last word, and "size 10" with such an ending would fail as a number.
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            SplitWords(line, words);
            if (words.empty()) {
                continue;
            }
            // Comments are gone by now, so they may stand before the format line or at its end.
            if (!sawFormat) {
                if (words.size() != 2 || words[0] != "flexcraft" || words[1] != "1") {
                    return Refuse(lineNumber, "the blob must start with \"flexcraft 1\"");
                }
                sawFormat = true;
                continue;
            }
            const auto record = std::find_if(std::begin(kRecords), std::end(kRecords),
                                             [&](const Record& r) { return words[0] == r.keyword; });
            if (record == std::end(kRecords)) {
                // The keyword comes from the blob and can be of any length, so only its first part
                // is repeated.
                return Refuse(lineNumber, "unknown record \"" + std::string(words[0].substr(0, kEchoLength)) + "\"");
            }
            const char* problem = record->read(words, result.craft);
            if (*problem != '\0') {
                return Refuse(lineNumber, std::string(record->keyword) + " " + problem);
            }
        }
        // Reached also when the text holds nothing but blank lines and comments.
        if (!sawFormat) {
            return Refuse(0, "the blob is empty: it must start with \"flexcraft 1\"");
        }
        result.ok = true;
        return result;
    } catch (const std::exception&) {
        return Refuse(0, "out of memory");
    }
}

}  // namespace flexcraft
