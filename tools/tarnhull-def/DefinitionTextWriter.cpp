// Writing a definition as text: the field lists of RecordFields.h, one key
// per field. Fields the module reads are always written; words it never
// reads only when they are not zero, so an ordinary dump stays short and an
// odd block still rebuilds to the same bytes.

#include "DefinitionText.h"

#include "ScanCodeNames.h"
#include "NumberText.h"
#include "RecordArrays.h"
#include "RecordFields.h"
#include "ThrusterGroupNames.h"

#include <cstring>
#include <string>

namespace tarnhull::deftext {

namespace {

// Looks at raw bytes rather than values, so a field holding -0.0 counts as not zero and is still
// written.
bool AllZero(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        if (p[i] != 0) {
            return false;
        }
    }
    return true;
}

/// Fields the module never reads, per record kind; written when not zero.
bool Unread(RecordKind kind, const char* name) {
    // These must match the names the field visitors pass, letter for letter: an unread field
    // missing here is written even when it is zero.
    static const char* const kHeader[] = {"name1", "name2", "pad514", "pad612", "reserved1", "pad716",
                                          "reserved2", "reserved3", "pad732", "pad836"};
    const auto in = [name](const char* const* names, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (std::strcmp(names[i], name) == 0) {
                return true;
            }
        }
        return false;
    };
    switch (kind) {
    case RecordKind::Header:
        return in(kHeader, sizeof kHeader / sizeof kHeader[0]);
    case RecordKind::Thruster:
        return std::strcmp(name, "pad116") == 0;
    case RecordKind::Exhaust:
        return std::strcmp(name, "unnamed4") == 0 || std::strcmp(name, "pad12") == 0;
    case RecordKind::Mesh:
        return std::strcmp(name, "unnamed260") == 0 || std::strcmp(name, "pad266") == 0;
    case RecordKind::Anim:
        return std::strcmp(name, "animId") == 0;
    case RecordKind::Beacon:
        return std::strcmp(name, "posWord") == 0 || std::strcmp(name, "colWord") == 0 ||
               std::strcmp(name, "pad12") == 0 || std::strcmp(name, "pad57") == 0;
    default:
        return false;
    }
}

/// Fields the text derives (counts, magic): never written.
bool Derived(RecordKind kind, NestedKind nested, const char* name) {
    // Header counts are recognised by shape, an n followed by a capital letter, so nMesh is held
    // back while name1 passes. A new header field of that shape would silently stay out of the
    // text. nThrusterGroup is exempt because it can differ from what the thrusters' groups give.
    if (kind == RecordKind::Header) {
        return std::strcmp(name, "magic") == 0 ||
               (name[0] == 'n' && name[1] >= 'A' && name[1] <= 'Z' && std::strcmp(name, "nThrusterGroup") != 0);
    }
    // Nested records are visited with their parent's kind, so this keeps their fields from being
    // matched against the parent's count names.
    if (nested != NestedKind::None) {
        return false;
    }
    return (kind == RecordKind::Anim && (std::strcmp(name, "nGroupLists") == 0 || std::strcmp(name, "nComponents") == 0)) ||
           (kind == RecordKind::Vc && std::strcmp(name, "nMfd") == 0);
}

// Escapes the quote and the backslash only; TextValue sends a text with control characters to the
// hex form before it gets here.
std::string Quoted(const char* text, std::size_t size) {
    std::string out = "\"";
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == '"' || text[i] == '\\') {
            out += '\\';
        }
        out += text[i];
    }
    return out + "\"";
}

/// A text field: a string while it is printable text followed by zeros,
/// its bytes in hex otherwise.
std::string TextValue(const char* v, std::size_t size) {
    const void* end = std::memchr(v, 0, size);
    if (end != nullptr) {
        const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(end) - v);
        // Whatever follows the first zero would be lost in a quoted string, so it must be zero
        // too. The bytes of "ab", a zero and then "c" fail this test and come out as hex 61620063.
        bool plain = AllZero(v + length, size - length);
        for (std::size_t i = 0; plain && i < length; ++i) {
            plain = v[i] >= 0x20 && v[i] <= 0x7E;
        }
        if (plain) {
            return Quoted(v, length);
        }
    }
    // Zeros at the end are cut from the hex, so it can be shorter than the field; a zero before
    // the last other byte stays.
    std::size_t used = size;
    while (used > 0 && v[used - 1] == 0) {
        --used;
    }
    return "{ hex = \"" + HexText(reinterpret_cast<const std::uint8_t*>(v), used) + "\" }";
}

// Visitor that appends one line per field to a string it only refers to, so that string must
// outlive it. Kind and nesting tell apart fields that share a name, such as pad12, which exhausts
// and beacons both have.
class FieldToText {
public:
    FieldToText(std::string& out, RecordKind kind, NestedKind nested = NestedKind::None)
        : out_(out), kind_(kind), nested_(nested) {}

    template <class T>
    void operator()(const char* name, const T& v) {
        // The visitor sees one field at a time, while the choice about nThrusterGroup needs all
        // the thrusters, so StaticText makes it after the header fields.
        if (Derived(kind_, nested_, name) || (kind_ == RecordKind::Header && std::strcmp(name, "nThrusterGroup") == 0)) {
            return;
        }
        if (Unread(kind_, name) && AllZero(&v, sizeof v)) {
            return;
        }
        out_ += name;
        out_ += " = ";
        out_ += Value(name, v);
        if (IsAngleField(kind_, nested_, name)) {
            out_ += "  # radians";
        }
        out_ += "\n";
    }

private:
    std::string Value(const char*, std::uint16_t v) const { return std::to_string(v); }
    std::string Value(const char*, std::uint32_t v) const { return std::to_string(v); }
    std::string Value(const char*, float v) const { return FloatText(v); }
    std::string Value(const char*, double v) const { return DoubleText(v); }
    std::string Value(const char*, const VECTOR3& v) const {
        return "[" + DoubleText(v.x) + ", " + DoubleText(v.y) + ", " + DoubleText(v.z) + "]";
    }
    std::string Value(const char* name, std::uint8_t v) const {
        // Only 0 and 1 become words. An active byte of 2 is written as 2, since "true" could not
        // be told from 1.
        if (kind_ == RecordKind::Beacon && std::strcmp(name, "active") == 0 && v <= 1) {
            return v != 0 ? "true" : "false";
        }
        return std::to_string(v);
    }
    std::string Value(const char* name, std::int32_t v) const {
        if (kind_ == RecordKind::Anim && nested_ == NestedKind::None && std::strcmp(name, "key") == 0) {
            // A code without a name falls through to its plain number.
            if (const char* key = scan_codes::KeyName(v)) {
                return Quoted(key, std::strlen(key));
            }
        }
        return std::to_string(v);
    }
    std::string Value(const char*, const char (&v)[255]) const { return TextValue(v, sizeof v); }
    std::string Value(const char*, const char (&v)[256]) const { return TextValue(v, sizeof v); }
    template <std::size_t N>
    std::string Value(const char*, const std::uint8_t (&v)[N]) const {
        std::string text = "[";
        for (std::size_t i = 0; i < N; ++i) {
            text += (i == 0 ? "" : ", ") + std::to_string(v[i]);
        }
        return text + "]";
    }
    template <std::size_t N>
    std::string Value(const char* name, const std::int32_t (&v)[N]) const {
        // Unused slots at the end of a thruster's groups are cut: 3, kNoGroup, 4, kNoGroup gives
        // three entries, and all unused gives []. An unused slot between used ones stays, so that
        // later entries keep their position. Other integer arrays are written in full.
        const bool groups = kind_ == RecordKind::Thruster && std::strcmp(name, "groups") == 0;
        std::size_t used = N;
        while (groups && used > 0 && v[used - 1] == kNoGroup) {
            --used;
        }
        std::string text = "[";
        for (std::size_t i = 0; i < used; ++i) {
            text += i == 0 ? "" : ", ";
            const char* group = groups ? ThrusterGroupName(v[i]) : nullptr;
            text += group != nullptr ? Quoted(group, std::strlen(group)) : std::to_string(v[i]);
        }
        return text + "]";
    }

    std::string& out_;
    RecordKind kind_;
    NestedKind nested_;
};

/// nThrusterGroup as the reader derives it when the text leaves it out.
std::int32_t DerivedThrusterGroups(const VesselDef& def) {
    // The highest valid group plus one: thrusters naming groups 3 and 15 give 16, whatever lies
    // between, and no named group gives 0. If this rule and the reader's drift apart, StaticText
    // leaves out a count that the text then fails to restore.
    std::int32_t groups = 0;
    for (std::int32_t i = 0; i < def.header.nThruster; ++i) {
        for (const std::int32_t g : def.tables.thrusters[i].groups) {
            if (g >= 0 && g < kNoGroup && g + 1 > groups) {
                groups = g + 1;
            }
        }
    }
    return groups;
}

// The number is a remark for people. A record's index follows from the order of the tables, so
// callers must write them in index order.
void Table(std::string& out, const char* key, int index) {
    out += "\n[[" + std::string(key) + "]]  # " + std::to_string(index) + "\n";
}

std::string GapLine(const DefinitionExtras& extras) {
    if (extras.gap.empty()) {
        return "";
    }
    return std::string(kGapKey) + " = \"" + HexText(extras.gap.data(), extras.gap.size()) +
           "\"  # unread bytes before the trailing words\n";
}

// The header keys, nThrusterGroup and the gap come before any table, because TOML counts a key as
// part of the table opened last. The header's counts bound the loops, so they must agree with the
// tables.
std::string StaticText(const VesselDefinition& definition) {
    const VesselDef& def = definition.Def();
    const DefinitionExtras& extras = definition.Extras();
    const DefTables& t = def.tables;
    const VesselDefHeader& h = def.header;
    std::string out = "# Vessel definition\n\n";
    VisitHeaderFields(FieldToText(out, RecordKind::Header), h);
    // With 14 as the highest group named, a stored 15 is left out and a stored 20 is written.
    if (h.nThrusterGroup != DerivedThrusterGroups(def)) {
        out += "nThrusterGroup = " + std::to_string(h.nThrusterGroup) + "\n";
    }
    out += GapLine(extras);
    for (std::int32_t i = 0; i < h.nPropellant; ++i) {
        Table(out, "propellant", i);
        FieldToText(out, RecordKind::Propellant)("maxMass", t.propellant[i]);
    }
    for (std::int32_t i = 0; i < h.nThruster; ++i) {
        Table(out, "thruster", i);
        VisitThrusterFields(FieldToText(out, RecordKind::Thruster), t.thrusters[i]);
    }
    for (std::int32_t i = 0; i < h.nExhaust; ++i) {
        Table(out, "exhaust", i);
        VisitExhaustFields(FieldToText(out, RecordKind::Exhaust), t.exhausts[i]);
    }
    for (std::int32_t i = 0; i < h.nMesh; ++i) {
        Table(out, "mesh", i);
        VisitMeshFields(FieldToText(out, RecordKind::Mesh), t.meshes[i]);
    }
    for (std::int32_t i = 0; i < h.nAnim; ++i) {
        const AnimDef& anim = t.anims[i];
        Table(out, "anim", i);
        VisitAnimFields(FieldToText(out, RecordKind::Anim), anim);
        // The lists are a key of the anim itself, so they must be written before its first
        // component table opens.
        if (anim.nGroupLists > 0) {
            out += std::string(kGroupListsKey) + " = [";
            for (std::int32_t k = 0; k < anim.nGroupLists; ++k) {
                out += k == 0 ? "[" : ", [";
                // The first word of a list is its count and the entries follow: 2, 5, 7 becomes
                // [5, 7]. An empty list is still written as [], since components refer to lists by
                // index.
                for (std::uint32_t j = 0; j < anim.groupLists[k][0]; ++j) {
                    out += (j == 0 ? "" : ", ") + std::to_string(anim.groupLists[k][1 + j]);
                }
                out += "]";
            }
            out += "]\n";
        }
        for (std::int32_t c = 0; c < anim.nComponents; ++c) {
            // Such a table belongs to the latest [[anim]], so the components must be written
            // before the next anim starts.
            out += "[[anim." + std::string(kComponentKey) + "]]  # " + std::to_string(c) + "\n";
            const ComponentImage m = ImageOf(anim.components[c]);
            VisitComponentFields(FieldToText(out, RecordKind::Anim, NestedKind::Component), m);
        }
    }
    for (std::int32_t i = 0; i < h.nVc; ++i) {
        const VcDef& vc = t.vcs[i];
        Table(out, "vc", i);
        VisitVcFields(FieldToText(out, RecordKind::Vc), vc);
        for (std::int32_t m = 0; m < vc.nMfd; ++m) {
            out += "[[vc." + std::string(kMfdKey) + "]]  # " + std::to_string(m) + "\n";
            VisitVcMfdFields(FieldToText(out, RecordKind::Vc, NestedKind::Mfd), vc.mfds[m]);
        }
    }
    for (std::int32_t i = 0; i < h.nTouchdownSet; ++i) {
        Table(out, "touchdownSet", i);
        VisitTouchdownSetFields(FieldToText(out, RecordKind::TouchdownSet), t.touchdownSets[i]);
    }
    for (std::int32_t i = 0; i < h.nBeacon; ++i) {
        Table(out, "beacon", i);
        const BeaconFileWords words = static_cast<std::size_t>(i) < extras.beacons.size()
                                          ? extras.beacons[static_cast<std::size_t>(i)]
                                          : BeaconFileWords{};
        BeaconFileWords written = words;
        // The stored byte is kept while it agrees with the definition, so 2 on an active beacon
        // stays 2. Where they disagree the definition wins: 2 on an inactive beacon becomes 0, and
        // 0 on an active one becomes 1.
        if ((written.active != 0) != t.beacons[i].spec.active) {
            written.active = t.beacons[i].spec.active ? 1 : 0;
        }
        const BeaconImage<const BeaconDef, const BeaconFileWords> b{t.beacons[i], written};
        VisitBeaconFields(FieldToText(out, RecordKind::Beacon), b);
    }
    for (std::int32_t i = 0; i < h.nDock; ++i) {
        Table(out, "dock", i);
        VisitDockFields(FieldToText(out, RecordKind::Dock), t.docks[i]);
    }
    for (std::int32_t i = 0; i < h.nCrew; ++i) {
        Table(out, "crew", i);
        const CrewImage m = ImageOf(t.crew[i]);
        VisitCrewFields(FieldToText(out, RecordKind::Crew), m);
    }
    for (std::int32_t i = 0; i < h.nAero; ++i) {
        Table(out, "aero", i);
        VisitAeroFields(FieldToText(out, RecordKind::Aero), t.aero[i]);
    }
    return out;
}

std::string GeneratorText(const VesselDefinition& definition) {
    const DefTables& t = definition.Def().tables;
    std::string out = "# Generator block: a blob of " + std::to_string(t.blobSize) +
                      " bytes that the module hands to the generator library as it stands.\n\n";
    // Written ahead of the table header for the same reason as in StaticText: it has to stay a
    // top-level key.
    out += GapLine(definition.Extras());
    out += "\n[" + std::string(kGeneratorKey) + "]\n";
    out += std::string(kBlobKey) + " = \"" + HexText(t.blob, t.blobSize) + "\"\n";
    return out;
}

}  // namespace

// A definition that holds no block gives an empty string, which differs from both other results
// because those start with a comment line.
std::string WriteDefinitionText(const VesselDefinition& definition) {
    switch (definition.Kind()) {
    case BlockKind::Static:
        return StaticText(definition);
    case BlockKind::Generator:
        return GeneratorText(definition);
    case BlockKind::None:
        break;
    }
    return "";
}

}  // namespace tarnhull::deftext
