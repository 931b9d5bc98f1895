/*
 * Reads one record by visiting its fields: a call takes the key of the field's name, checks the
 * node's type and range, and either stores the value or adds a problem and goes on, so that one
 * run can report several mistakes. Take is the common gate: it notes the name as valid, marks the
 * key as used and files the field's place in the shared place book. Counts that the text derives
 * are turned away by Derived before they get there. ReportUnknownKeys lives off these notes, so it
 * must run after the last field and after the caller has marked the keys it handles itself.
 */
#include "TextFieldReader.h"

#include "AngleText.h"
#include "KeySuggestion.h"
#include "NumberText.h"
#include "RecordFields.h"
#include "ScanCodeNames.h"
#include "ThrusterGroupNames.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace tarnhull::deftext {

namespace {

/// What the text derives and therefore refuses as a key, with the reason.
const char* DerivedReason(RecordKind kind, NestedKind nested, const std::string& name) {
    // These rules catch header counts by their spelling: "nMesh" matches because a capital follows
    // the n, while "name" does not. nThrusterGroup has the same spelling but is exempt, so it is
    // read from the text like an ordinary field.
    if (kind == RecordKind::Header) {
        if (name == "magic") {
            return "is always VDEF_MAGIC";
        }
        // The cast is needed because isupper is undefined for negative char values, which bytes of
        // non-ASCII names can have.
        if (name.size() > 1 && name[0] == 'n' && std::isupper(static_cast<unsigned char>(name[1])) &&
            name != "nThrusterGroup") {
            return "is the number of records in its array of tables";
        }
    }
    // The check on nested keeps the refusal to the animation itself; a field of the same name in
    // one of its components would still be read as a key.
    if (kind == RecordKind::Anim && nested == NestedKind::None &&
        (name == "nGroupLists" || name == "nComponents")) {
        return "is the length of groupLists or the number of [[anim.component]] records";
    }
    if (kind == RecordKind::Vc && nested == NestedKind::None && name == "nMfd") {
        return "is the number of [[vc.mfd]] records";
    }
    return nullptr;
}

}  // namespace

// Looks up from the narrowest place to the widest. For element 2 of groups it tries (groups, 2),
// then (groups, -1), then the record's own entry with an empty name. The result points into the
// map, and is null only when not even the record has been filed.
const toml::source_region* PlaceBook::Find(const FieldKey& key) const {
    auto it = places_.find(key);
    if (it != places_.end()) {
        return &it->second;
    }
    FieldKey field = key;
    std::get<5>(field) = -1;
    it = places_.find(field);
    if (it != places_.end()) {
        return &it->second;
    }
    FieldKey record = field;
    std::get<4>(record).clear();
    it = places_.find(record);
    return it != places_.end() ? &it->second : nullptr;
}

// Negative indexes are left out, so a default place yields the bare kind name, while a nested
// record is appended after a comma with its own number.
std::string RecordPlace::Name() const {
    std::string text = RecordKindName(kind);
    if (index >= 0) {
        text += " " + std::to_string(index);
    }
    if (nested != NestedKind::None) {
        text += std::string(", ") + NestedKindName(nested) + " " + std::to_string(nestedIndex);
    }
    return text;
}

TextFieldReader::TextFieldReader(const KeyNodes& keys, const toml::source_region& start, const RecordPlace& place,
                                 TextProblems& problems, PlaceBook& places)
    : keys_(keys), start_(start), place_(place), problems_(problems), places_(places) {
    // Files the record itself under the empty field name before a field is read; this is the last
    // entry that PlaceBook::Find falls back to.
    places_.Put(place_.Field(""), start_);
}

// The name counts as valid even when its key is absent, since a misspelt key is exactly the case
// in which the right one is missing and has to be suggested.
const toml::node* TextFieldReader::Take(const char* name) {
    known_.emplace_back(name);
    const auto it = keys_.find(name);
    if (it == keys_.end()) {
        // An absent field gets the record's start as its place but is not marked as given, so
        // IsGiven can still tell a default from a value that was written out.
        places_.Put(place_.Field(name), start_);
        return nullptr;
    }
    used_.insert(name);
    places_.Put(place_.Field(name), it->second->source());
    places_.Given(place_.Field(name));
    return it->second;
}

bool TextFieldReader::IsAngle(const char* name) const { return IsAngleField(place_.kind, place_.nested, name); }

// Returns true whether or not the key is present, and the caller must then leave the field alone.
// A key that is present is reported here and marked as used, as otherwise ReportUnknownKeys would
// report it a second time.
bool TextFieldReader::Derived(const char* name) {
    const char* reason = DerivedReason(place_.kind, place_.nested, name);
    if (reason == nullptr) {
        return false;
    }
    derived_.emplace_back(name);
    const auto it = keys_.find(name);
    if (it != keys_.end()) {
        used_.insert(name);
        Problem(*it->second, name, std::string(reason) + ": leave it out");
    }
    return true;
}

void TextFieldReader::Problem(const toml::node& node, const std::string& field, const std::string& what) {
    problems_.Add(node, place_.Name() + ": " + field + " " + what);
}

// Both bounds are inclusive, and out is written only on success. The node must be a TOML integer:
// 2.0 is refused, not converted.
bool TextFieldReader::Integer(const toml::node& node, const std::string& field, std::int64_t low,
                              std::int64_t high, std::int64_t& out) {
    const toml::value<std::int64_t>* v = node.as_integer();
    if (v == nullptr) {
        Problem(node, field, "must be an integer");
        return false;
    }
    if (v->get() < low || v->get() > high) {
        Problem(node, field, "is " + std::to_string(v->get()) + ": must be in " + std::to_string(low) + ".." +
                                 std::to_string(high));
        return false;
    }
    out = v->get();
    return true;
}

// Strings are tried first as a bit pattern and then, for angle fields, as an angle; TOML floats
// and integers are both accepted as they are. The out parameter is untouched on failure, so
// callers supply the default.
bool TextFieldReader::Number(const toml::node& node, const std::string& field, bool single, bool angle,
                             double& out) {
    double v = 0;
    if (const toml::value<std::string>* s = node.as_string()) {
        // A bit pattern stands for a value as it is; an angle with its unit
        // is converted to radians and then checked like a number.
        if (single) {
            // Returning here skips the finite check below, which is the purpose of a pattern: it
            // is the way to write an infinity or a NaN. The prefix must suit the field's width,
            // "f32:" here and "f64:" for doubles.
            if (const std::optional<float> bits = FloatFromBits(s->get())) {
                out = static_cast<double>(*bits);
                return true;
            }
        } else if (const std::optional<double> bits = DoubleFromBits(s->get())) {
            out = *bits;
            return true;
        }
        // For a field that is no angle this stays empty, so a quoted number such as "0.5" is
        // refused.
        const std::optional<double> radians = angle ? AngleFromText(s->get()) : std::nullopt;
        if (!radians) {
            Problem(node, field,
                    angle ? "\"" + s->get() + "\" is no angle: write a number of radians, or the number with its "
                            "unit, such as \"90 deg\" or \"1.5708 rad\""
                          : std::string("must be a number"));
            return false;
        }
        v = *radians;
    } else if (const toml::value<double>* f = node.as_floating_point()) {
        v = f->get();
    } else if (const toml::value<std::int64_t>* i = node.as_integer()) {
        v = static_cast<double>(i->get());
    } else {
        Problem(node, field, "must be a number");
        return false;
    }
    // TOML has literals for inf and nan, which arrive as ordinary floats and are stopped here.
    if (!std::isfinite(v)) {
        Problem(node, field, "must be a finite number");
        return false;
    }
    // Must come before the caller's cast, because converting a double beyond the float range is
    // undefined. For example, 1e39 is refused, as the largest float is about 3.4e38.
    if (single && std::fabs(v) > static_cast<double>(FLT_MAX)) {
        Problem(node, field, "is out of range for a float (largest " + FloatText(FLT_MAX) + ")");
        return false;
    }
    out = v;
    return true;
}

void TextFieldReader::operator()(const char* name, std::uint8_t& v) {
    const toml::node* node = Take(name);
    // Set before the checks, so that an absent key and a refused value both leave 0.
    v = 0;
    if (node == nullptr) {
        return;
    }
    // An integer passes on to the range check below, so active = 1 works as well as true; other
    // types get a message that asks for a boolean.
    if (place_.kind == RecordKind::Beacon && std::strcmp(name, "active") == 0) {
        if (const toml::value<bool>* b = node->as_boolean()) {
            v = b->get() ? 1 : 0;
            return;
        }
        if (!node->is_integer()) {
            Problem(*node, name, "must be true or false");
            return;
        }
    }
    std::int64_t n = 0;
    if (Integer(*node, name, 0, 255, n)) {
        v = static_cast<std::uint8_t>(n);
    }
}

void TextFieldReader::operator()(const char* name, std::uint16_t& v) {
    const toml::node* node = Take(name);
    std::int64_t n = 0;
    // The order of the conditions matters: Integer runs only on a present node, and n is used only
    // after it has succeeded.
    v = node != nullptr && Integer(*node, name, 0, UINT16_MAX, n) ? static_cast<std::uint16_t>(n) : 0;
}

void TextFieldReader::operator()(const char* name, std::int32_t& v) {
    // A derived count returns before v is written, so the field keeps whatever the caller had in
    // it.
    if (Derived(name)) {
        return;
    }
    // For these two fields 0 is a possible animation index, so an absent or refused value has to
    // become kNoAnim instead.
    const bool animationIndex = (place_.kind == RecordKind::Header && std::strcmp(name, "gearAnim") == 0) ||
                                (place_.kind == RecordKind::Aero && std::strcmp(name, "anim") == 0);
    v = animationIndex ? kNoAnim : 0;
    const toml::node* node = Take(name);
    if (node == nullptr) {
        return;
    }
    // Only a string is looked up as a key name; a number goes on to the plain integer check and is
    // taken as the scan code.
    if (place_.kind == RecordKind::Anim && place_.nested == NestedKind::None && std::strcmp(name, "key") == 0) {
        if (const toml::value<std::string>* s = node->as_string()) {
            const std::optional<std::int32_t> code = scan_codes::KeyCode(s->get());
            if (!code) {
                Problem(*node, name, "\"" + s->get() + "\" is no key name: write a name such as \"K\", \"F1\", "
                                     "\"Space\", \"Numpad5\", or the scan code as a number");
                return;
            }
            v = *code;
            return;
        }
    }
    std::int64_t n = 0;
    // TOML integers have 64 bits, so 2147483648 is reported here where a bare cast would change
    // its value.
    if (Integer(*node, name, INT32_MIN, INT32_MAX, n)) {
        v = static_cast<std::int32_t>(n);
    }
}

void TextFieldReader::operator()(const char* name, std::uint32_t& v) {
    if (Derived(name)) {
        return;
    }
    const toml::node* node = Take(name);
    std::int64_t n = 0;
    v = node != nullptr && Integer(*node, name, 0, UINT32_MAX, n) ? static_cast<std::uint32_t>(n) : 0;
}

void TextFieldReader::operator()(const char* name, float& v) {
    const toml::node* node = Take(name);
    double d = 0;
    // Number has already refused finite values too large for a float, so the cast can only round.
    v = node != nullptr && Number(*node, name, true, IsAngle(name), d) ? static_cast<float>(d) : 0.0f;
}

void TextFieldReader::operator()(const char* name, double& v) {
    const toml::node* node = Take(name);
    double d = 0;
    v = node != nullptr && Number(*node, name, false, IsAngle(name), d) ? d : 0.0;
}

// A wrong shape leaves the whole vector zero, but a bad component costs only itself: in [1, "x",
// 3] the middle stays 0 and the others are stored.
void TextFieldReader::operator()(const char* name, VECTOR3& v) {
    v = VECTOR3{0, 0, 0};
    const toml::node* node = Take(name);
    if (node == nullptr) {
        return;
    }
    const toml::array* array = node->as_array();
    if (array == nullptr || array->size() != 3) {
        Problem(*node, name, "must be an array of three numbers [x, y, z]");
        return;
    }
    double* parts[3] = {&v.x, &v.y, &v.z};
    for (std::size_t i = 0; i < 3; ++i) {
        // Filed before the component is checked, so a later check that names this element finds
        // its place even if the value was refused.
        places_.Put(place_.Field(name, static_cast<int>(i)), array->get(i)->source());
        double d = 0;
        if (Number(*array->get(i), std::string(name) + "[" + std::to_string(i) + "]", false, IsAngle(name), d)) {
            *parts[i] = d;
        }
    }
}

// The buffer is zeroed first, so a shorter text ends in zeros and a refused one is empty. A plain
// string must leave room for the terminating zero, at most 255 bytes in a buffer of 256, whereas
// the hex form may fill all 256.
void TextFieldReader::ReadText(const char* name, char* v, std::size_t size) {
    std::memset(v, 0, size);
    const toml::node* node = Take(name);
    if (node == nullptr) {
        return;
    }
    if (const toml::value<std::string>* s = node->as_string()) {
        const std::string& text = s->get();
        // The length counts UTF-8 bytes, not characters, so an accented letter can use up two of
        // them.
        if (text.size() >= size) {
            Problem(*node, name, "is " + std::to_string(text.size()) + " bytes long: must be at most " +
                                     std::to_string(size - 1));
            return;
        }
        // A TOML escape can put a NUL into a string, and whatever reads the buffer up to the first
        // zero would lose the rest.
        if (text.find('\0') != std::string::npos) {
            Problem(*node, name, "must not hold a NUL character: write { hex = \"...\" } for such bytes");
            return;
        }
        std::memcpy(v, text.data(), text.size());
        return;
    }
    const toml::table* table = node->as_table();
    // The table must hold hex and nothing else, so an extra key beside it makes the whole value
    // invalid and cannot be overlooked.
    const toml::node* hex = table != nullptr && table->size() == 1 ? table->get("hex") : nullptr;
    const std::optional<std::vector<std::uint8_t>> bytes =
        hex != nullptr && hex->is_string() ? BytesFromHex(hex->as_string()->get()) : std::nullopt;
    if (!bytes) {
        Problem(*node, name, "must be a string, or { hex = \"...\" } with pairs of hex digits");
        return;
    }
    if (bytes->size() > size) {
        Problem(*node, name, "holds " + std::to_string(bytes->size()) + " bytes: must be at most " +
                                 std::to_string(size));
        return;
    }
    std::memcpy(v, bytes->data(), bytes->size());
}

// The length must match exactly, otherwise all bytes stay 0. Elements get no places of their own,
// so a lookup of one falls back to the whole array.
void TextFieldReader::ReadBytes(const char* name, std::uint8_t* v, std::size_t size) {
    std::memset(v, 0, size);
    const toml::node* node = Take(name);
    if (node == nullptr) {
        return;
    }
    const toml::array* array = node->as_array();
    if (array == nullptr || array->size() != size) {
        Problem(*node, name, "must be an array of " + std::to_string(size) + " byte values (0..255)");
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        std::int64_t n = 0;
        if (Integer(*array->get(i), std::string(name) + "[" + std::to_string(i) + "]", 0, 255, n)) {
            v[i] = static_cast<std::uint8_t>(n);
        }
    }
}

// Thruster groups may list fewer entries than the field holds: ["main", 3] fills the first two,
// and the rest keep kNoGroup. Other arrays must have the full length, and their refused elements
// stay 0.
void TextFieldReader::ReadInts(const char* name, std::int32_t* v, std::size_t size) {
    const bool groups = place_.kind == RecordKind::Thruster && std::strcmp(name, "groups") == 0;
    for (std::size_t i = 0; i < size; ++i) {
        v[i] = groups ? kNoGroup : 0;
    }
    const toml::node* node = Take(name);
    if (node == nullptr) {
        return;
    }
    const toml::array* array = node->as_array();
    if (array == nullptr || (groups ? array->size() > size : array->size() != size)) {
        Problem(*node, name,
                groups ? "must be an array of at most 8 group indices or names (\"main\", \"hover\", \"none\", ...)"
                       : "must be an array of " + std::to_string(size) + " integers");
        return;
    }
    // Runs over the text's length, not the field's; the check above has made sure that it does not
    // exceed size.
    for (std::size_t i = 0; i < array->size(); ++i) {
        const toml::node& element = *array->get(i);
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        places_.Put(place_.Field(name, static_cast<int>(i)), element.source());
        if (groups && element.is_string()) {
            const std::optional<std::int32_t> g = ThrusterGroupIndex(element.as_string()->get());
            if (!g) {
                Problem(element, field, "\"" + element.as_string()->get() +
                                            "\" is no group name: write main, retro, hover, pitchup, pitchdown, "
                                            "yawleft, yawright, bankleft, bankright, right, left, up, down, "
                                            "forward, back, none, or a group index");
                // Goes on to the next element, so each wrong name in the list gets its own
                // problem.
                continue;
            }
            v[i] = *g;
            continue;
        }
        std::int64_t n = 0;
        if (Integer(element, field, INT32_MIN, INT32_MAX, n)) {
            v[i] = static_cast<std::int32_t>(n);
        }
    }
}

// Keys taken by the caller must have been put into Used, because AlsoValid only offers a name as a
// suggestion and does not stop it from being reported. Problems come in the sorted order of the
// key map, not in the order of the text.
void TextFieldReader::ReportUnknownKeys() {
    // Derived counts come last: among equally close names a key is meant.
    std::vector<std::string> valid = known_;
    valid.insert(valid.end(), derived_.begin(), derived_.end());
    for (const auto& [key, node] : keys_) {
        if (used_.count(key) != 0) {
            continue;
        }
        std::string message = place_.Name() + ": unknown key " + key;
        if (const std::optional<std::string> meant = SuggestKey(key, valid)) {
            message += " (did you mean " + *meant + "?)";
        }
        problems_.Add(*node, message);
    }
}

}  // namespace tarnhull::deftext
