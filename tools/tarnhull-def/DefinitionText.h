// The definition text: a vessel class in TOML, read into a definition whose
// block is exactly what the module reads, and written back from any block
// the module accepts.
//
//     # HxProbe.toml
//     base = "payload-common.toml"   # optional: start from another file
//     size = 1.5                     # header fields at the top level
//     emptyMass = 120.0
//     pmi = [0.5, 0.5, 0.3]          # every VECTOR3 is [x, y, z]
//     albedo = [200, 200, 255]       # three bytes r, g, b
//
//     [[propellant]]
//     maxMass = 40.0
//
//     [[thruster]]
//     pos = [0.0, 0.0, -0.8]
//     dir = [0.0, 0.0, 1.0]
//     maxThrust = 400.0
//     isp = 3000.0
//     propellant = 0
//     groups = ["main"]              # up to 8: names or numbers
//
//     [[anim]]
//     key = "K"                      # scan code by name or number
//     speed = 0.25
//     groupLists = [[0, 1], [2]]     # mesh group indices
//     [[anim.component]]             # components under their animation
//     kind = 0
//     mesh = 0
//     groupList = 0
//     angle = 1.5708                 # radians, as the record holds it,
//                                    # or with its unit: "90 deg", "1.5708 rad"
//
// Names. Every key is a field name of the records as the block format names
// them (RecordFields.h): header fields at the top level, and one array of
// tables per record kind: [[propellant]] (maxMass), [[thruster]],
// [[exhaust]], [[mesh]], [[anim]] with groupLists and [[anim.component]],
// [[vc]] with [[vc.mfd]], [[touchdownSet]], [[beacon]], [[dock]], [[crew]],
// [[aero]]. Units are those of the records (metres, kilograms, newtons,
// radians). An angle (a component's angle, each element of a crew record's
// evaRot: kAngleFields of RecordFields.h) may also be a string with its
// unit, "90 deg" or "1.5708 rad"; a dump writes plain radians.
//
// Counts are never written: nPropellant ... nAero, nGroupLists, nComponents
// and nMfd are the lengths of the arrays. nThrusterGroup may be given; when
// it is left out it is one more than the highest group any thruster names.
//
// Values. Floating-point fields take a number (finite, and within float
// range for a float field); integer fields an integer within the field's
// range. A field left out is 0, except: gearAnim and an aero record's anim
// are -1 (no animation), a thruster's groups places are "none" (9999).
// - thruster groups: a list of up to 8 entries, each a group index or
//   a name: main, retro, hover, pitchup, pitchdown, yawleft, yawright,
//   bankleft, bankright, right, left, up, down, forward, back (groups 0 to
//   14), none (9999); the places after the list name no group.
// - anim key: a scan code, or a key name such as "K", "F1", "Space".
// - beacon active: true or false (or the byte as it stands on file).
// - texts (name1, name2, mesh file): a string of at most 254 / 255 bytes,
//   or { hex = "..." } for bytes that are no plain text.
// - padding and byte arrays: arrays of byte values.
//
// Words the module never reads (name1, name2, padding, reserved and unnamed
// words, animId, a beacon's posWord, colWord, pad12, pad57) may be given
// and are written as given; `gap = "hex"` gives the unread bytes between
// the last array and the trailing words. A value that is not finite, which
// only a dump writes, is given as its bit pattern: "f64:7ff8000000000000"
// for a double, "f32:7fc00000" for a float.
//
// A generator block is written as
//     [generator]
//     blob = "hex digits"           # handed to the generator library
// and holds no other field or record (gap excepted).
//
// Warnings. A definition the module accepts may still fly wrong (no pmi,
// a thruster without thrust, degrees written as radians ...): those are
// warnings with their places (DefinitionWarnings.h), not problems.
//
// Bases. `base` names another definition text, relative to the file that
// names it; bases may have bases, a cycle is refused. The including file's
// top-level keys replace the base's. Its records are added after the
// base's, in order, except a record with `index = N`: its keys replace
// those of the base's record N (a nested array, such as groupLists or
// component, is replaced whole), and the record stays at place N.
#pragma once

#include "VesselDefinition.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhull::deftext {

/// One problem of a definition text, with its place.
struct TextProblem {
    std::string file;
    /// 1-based; 0 when the problem has no place in a text.
    int line = 0;
    int column = 0;
    /// What is wrong and what it must be, e.g. "thruster 2: groups[3] is 12:
    /// must be 9999 or in 0..nThrusterGroup-1 (nThrusterGroup = 4)".
    std::string message;

    /// "FILE:LINE:COLUMN: message", or "FILE:LINE:COLUMN: tag: message".
    std::string Describe(const std::string& tag = "") const;
};

/// What reading a definition text yielded.
struct TextReadResult {
    /// The definition, when there is no problem; kind None otherwise.
    VesselDefinition definition;
    std::vector<TextProblem> problems;
    /// What makes an accepted class fly wrong (DefinitionWarnings.h); found
    /// only when there is no problem.
    std::vector<TextProblem> warnings;

    bool Accepted() const { return problems.empty() && definition.Kind() != BlockKind::None; }
};

/// Reads the text of a base file: true with `text` set, false when the
/// file cannot be read.
using TextSource = std::function<bool(const std::string& path, std::string& text)>;

/// Reads the definition `text` of the file `fileName` (the name is used
/// in places and to resolve bases, which come from `source`). Every
/// problem is reported, each with its place; the module's own checks
/// (CheckDefinition) decide what is accepted; an accepted definition's
/// warnings follow. Never throws but std::bad_alloc.
TextReadResult ReadDefinitionText(std::string_view text, const std::string& fileName, const TextSource& source);

/// Reads the definition text file `path`, its bases from disk.
TextReadResult ReadDefinitionFile(const std::string& path);

/// Reads a whole file from disk; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& text);

/// The text of `definition` (Static or Generator): reading it gives a
/// definition whose block has the same bytes. Fields the module never
/// reads are written only when they are not zero.
std::string WriteDefinitionText(const VesselDefinition& definition);

}  // namespace tarnhull::deftext
