/*
 * Renders a loaded definition as readable lines, so that a scenario writer can look up the numbers
 * that scenario lines and keys use. CatalogText picks by block kind: a generator block yields one
 * line with its blob size, a static block runs through the section functions in a fixed order, and
 * another kind yields an empty text. Each section appends to the same string and reads the
 * header's counts before it touches the matching table. Nothing in the definition is changed.
 */
#include "DefinitionCatalog.h"

#include "ScanCodeNames.h"
#include "NumberText.h"
#include "ThrusterGroupNames.h"

#include <cstdio>
#include <cstring>

namespace tarnhull::deftext {

namespace {

// %g keeps six significant digits, so 1234567 prints as 1.23457e+06: fit for reading, not for
// reading back the exact value.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Vector(const VECTOR3& v) { return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")"; }

const char* StateMeaning(std::int32_t state) {
    switch (state) {
    case -2:
        return "at rest at 0";
    case -1:
        return "moving towards 0";
    case 1:
        return "moving towards 1";
    case 2:
        return "at rest at 1";
    default:
        return "at rest";
    }
}

std::string KeyText(const AnimDef& anim) {
    // A key counts only in key mode 0; in another mode the stored scan code is not shown, whatever
    // it holds.
    if (anim.keyMode != 0) {
        return "no key";
    }
    char code[16];
    // The code is printed even when the key has a name; scan code 37 gives 0x25, and a code
    // without a name stands alone.
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(anim.key));
    const char* name = scan_codes::KeyName(anim.key);
    return name != nullptr ? std::string("key ") + name + " (" + code + ")" : std::string("key ") + code;
}

void Animations(std::string& out, const VesselDef& def) {
    out += "animations: " + std::to_string(def.header.nAnim) +
           " (scenario line ANIM_<index> <state> <position>)\n";
    for (std::int32_t i = 0; i < def.header.nAnim; ++i) {
        const AnimDef& a = def.tables.anims[i];
        char position[32];
        std::snprintf(position, sizeof position, "%0.4f", a.position);
        out += "  ANIM_" + std::to_string(i) + "  " + KeyText(a) + ", state " + std::to_string(a.state) + " (" +
               StateMeaning(a.state) + "), position " + position + ", speed " + Number(a.speed) + ", " +
               std::to_string(a.nComponents) + " component(s)";
        // At most one animation can match, as gearAnim is a single index; -1 matches none.
        if (i == def.header.gearAnim) {
            out += ", gear: switches the touchdown sets";
        }
        out += "\n";
    }
}

void ThrusterGroups(std::string& out, const VesselDef& def) {
    out += "thruster groups: " + std::to_string(def.header.nThrusterGroup) + "\n";
    for (std::int32_t g = 0; g < def.header.nThrusterGroup; ++g) {
        const std::int32_t type = ThrusterGroupHostType(g);
        const char* name = ThrusterGroupName(g);
        out += "  group " + std::to_string(g) + "  host type " + std::to_string(type) +
               (name != nullptr ? std::string(" (") + name + ")" : std::string(" (user)")) + ", thrusters:";
        bool any = false;
        for (std::int32_t i = 0; i < def.header.nThruster; ++i) {
            for (const std::int32_t named : def.tables.thrusters[i].groups) {
                if (named == g) {
                    out += " " + std::to_string(i);
                    any = true;
                    // A thruster that names the group in two of its places is still listed once.
                    break;
                }
            }
        }
        out += any ? "\n" : " none\n";
    }
}

void Meshes(std::string& out, const VesselDef& def) {
    out += "meshes: " + std::to_string(def.header.nMesh) + "\n";
    // Counts only the meshes the host receives, so it falls behind the record index after a
    // skipped record: file, skipped, generated gives host indices 0, none, 1.
    int hostIndex = 0;
    for (std::int32_t i = 0; i < def.header.nMesh; ++i) {
        const MeshDef& m = def.tables.meshes[i];
        out += "  mesh " + std::to_string(i) + "  ";
        if (m.kind == kMeshFromFile || m.kind == kMeshGenerated) {
            out += "host mesh index " + std::to_string(hostIndex++) + ", ";
            if (m.kind == kMeshFromFile) {
                // The length is bounded by the field's size because a name may fill the array
                // without a closing zero.
                out += "file \"" + std::string(m.file, strnlen(m.file, sizeof m.file)) + "\"";
            } else {
                out += "generated";
            }
            out += ", visibility " + std::to_string(m.visibility) + "\n";
        } else {
            out += "skipped (kind " + std::to_string(m.kind) + ")\n";
        }
    }
}

void Docks(std::string& out, const VesselDef& def) {
    out += "docks: " + std::to_string(def.header.nDock) + "\n";
    for (std::int32_t i = 0; i < def.header.nDock; ++i) {
        const DockDef& d = def.tables.docks[i];
        out += "  dock " + std::to_string(i) + "  at " + Vector(d.pos) + ", approach " + Vector(d.dir) + "\n";
    }
}

void Touchdown(std::string& out, const VesselDef& def) {
    out += "touchdown sets: " + std::to_string(def.header.nTouchdownSet) + "\n";
    if (def.header.nTouchdownSet == 0) {
        out += "  (none: the vessel rests on (0, 0, 1), (-1, 0, -1), (1, 0, -1))\n";
    }
    for (std::int32_t i = 0; i < def.header.nTouchdownSet; ++i) {
        const TouchdownSet& s = def.tables.touchdownSets[i];
        // Set 0 serves the start and gear position 0, set 1 gear position 1; sets from index 2 on
        // are listed but marked as not used.
        const char* use = i == 0 ? "at start and with the gear at 0" : i == 1 ? "with the gear at 1" : "not used";
        out += "  set " + std::to_string(i) + "  " + Vector(s.p1) + " " + Vector(s.p2) + " " + Vector(s.p3) + ", " +
               use + "\n";
    }
}

void Crew(std::string& out, const VesselDef& def) {
    // The seats come from the first crew record alone; the count is tested first, so an empty crew
    // table is not read.
    const std::int32_t seats = def.header.nCrew > 0 ? def.tables.crew[0].crewLimit : 0;
    out += "crew seats: " + std::to_string(seats);
    out += seats != 0 ? " (Alt+digit sends a member out)\n" : " (no crew)\n";
}

}  // namespace

std::string CatalogText(const VesselDefinition& definition) {
    if (definition.Kind() == BlockKind::Generator) {
        return "generator block: a blob of " + std::to_string(definition.Def().tables.blobSize) +
               " bytes; the generator library makes the definition at start-up\n";
    }
    if (definition.Kind() != BlockKind::Static) {
        return "";
    }
    const VesselDef& def = definition.Def();
    std::string out;
    Animations(out, def);
    ThrusterGroups(out, def);
    Meshes(out, def);
    Docks(out, def);
    Touchdown(out, def);
    Crew(out, def);
    return out;
}

}  // namespace tarnhull::deftext
