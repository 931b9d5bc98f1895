// The blob of a generator block, as our generator library reads it: a
// small text a person writes, one record per line.
//
// Format. Lines end with "\n" (a "\r" before it is ignored); "#" starts a
// comment that runs to the end of the line; blank lines are skipped. Words
// are separated by spaces or tabs. The first record must be "flexcraft 1"
// (the format and its version). Numbers are decimal ("12", "-0.5", "2e3"),
// finite; angles are in degrees; lengths in metres, masses in kilograms,
// forces in newtons, specific impulses in m/s. A vector is three numbers.
// An example, with what each line means at its right (not part of the blob):
//
//   flexcraft 1
//   size 6.5                     mean radius
//   mass 4200                    empty mass
//   pmi 2.1 2.3 1.4              principal moments of inertia, m^2
//   cs 12 12 6                   cross sections along x, y, z, m^2
//   rotdrag 0.7 0.7 0.3          rotational drag coefficients
//   camera 0 1.2 3.5             cockpit camera offset
//   friction 0.1 0.5             surface friction, along and across
//   cw 0.3 0.3 0.6 0.9           drag coefficients: +z, -z, x, y
//   gear 0                       the animation that switches touchdown sets
//
//   tank 800                     propellant tank 0 (maximum mass); then 1, 2, ...
//   thruster 0 main 0 0 -3 0 0 1 20000 3500
//                                tank, groups, position, direction, maximum
//                                thrust, specific impulse
//   thruster 0 hover,7 0 -1 0 0 1 0 4000 3500
//   exhaust 0 6 0.6              a flame on thruster 0: length, width
//   mesh file ShuttleA           a mesh of the simulator's store (vessel mesh 0)
//   mesh generated always        the generated mesh "flex_craft" (vessel mesh 1)
//   touchdown 0 -2 3 -2 -2 -2 2 -2 -2
//                                a touchdown set: three points
//   dock 0 1.5 0 0 1 0 0 0 1     a docking port: position, direction, rotation
//   anim 34 0.25                 an animation: key scan code (or "-" for no
//                                key), share of its range per second, and
//                                optionally its start, 0 (default) or 1
//   rotate 0 2,3 0 0 -2 1 0 0 90 rotates groups 2 and 3 of vessel mesh 0
//                                about reference 0 0 -2, axis 1 0 0, by 90
//   translate 1 0 0 1 0 0 0.5    shifts group 0 of mesh 1 by 0 1 0 over the
//                                states 0 to 0.5
//   scale 1 4 0 0 0 1 1 2        scales group 4 of mesh 1 about 0 0 0 by 1 1 2
//   reshape 1 scale 2 1 1 offset 0 0 3
//                                group 1 of "flex_craft": its vertices are
//                                scaled, then shifted
//
// A thruster's groups are one to eight comma-separated group numbers
// (0..31) or names (main, retro, hover, pitchup, pitchdown, yawleft,
// yawright, bankleft, bankright, right, left, up, down, forward, back: the
// simulator's groups 0..14), or "-" for none; no group twice. A component
// (rotate, translate, scale) belongs to the last "anim" line above it,
// moves the listed groups (comma-separated numbers) of one vessel mesh and
// may end with its two states (default 0 1). Mesh visibility words: never,
// external (default), cockpit, always, vc. A header record given twice
// keeps its last value; fields never given are 0, "gear" is -1 (none).
//
// Tanks, thrusters and meshes are named by their index among the lines of
// their kind above. Any other line, a missing or extra word, a number that
// does not read or is out of range, an index that names no tank, thruster
// or mesh above, a component before any "anim", or a mesh name longer than
// 255 characters (or a rotation angle that does not fit a single-precision
// number in radians, as the definition keeps it) refuses the whole blob,
// with the number of the line and the reason.
#pragma once

#include "HostTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace flexcraft {

/// Highest thruster group number a blob may name.
constexpr int kMaxGroupNumber = 31;
/// Groups one thruster may join.
constexpr int kMaxThrusterGroups = 8;
/// Longest mesh name.
constexpr std::size_t kMaxMeshName = 255;

struct Thruster {
    int tank = 0;
    std::vector<int> groups;
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 1.0};
    double maxThrust = 0.0;
    double isp = 0.0;
};

struct Exhaust {
    int thruster = 0;
    double length = 0.0;
    double width = 0.0;
};

struct Mesh {
    bool generated = false;
    std::string file;           ///< the store's mesh name; empty when generated
    std::uint16_t visibility = 1;
};

struct TouchdownPoints {
    VECTOR3 p1{0.0, 0.0, 0.0};
    VECTOR3 p2{0.0, 0.0, 0.0};
    VECTOR3 p3{0.0, 0.0, 0.0};
};

struct Dock {
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 1.0};
    VECTOR3 rot{0.0, 1.0, 0.0};
};

/// What a component does: the kinds of the definition's components.
enum class Motion { Rotate = 0, Translate = 1, Scale = 2 };

struct Component {
    Motion motion = Motion::Rotate;
    std::uint32_t mesh = 0;
    std::vector<std::uint32_t> groups;
    VECTOR3 ref{0.0, 0.0, 0.0};  ///< rotation and scaling
    VECTOR3 vec{0.0, 0.0, 0.0};  ///< axis, shift or factors
    double angle = 0.0;          ///< radians (rotation)
    double state0 = 0.0;
    double state1 = 1.0;
};

struct Animation {
    int key = -1;                ///< scan code; -1: no key toggles it
    double speed = 0.0;
    int start = 0;               ///< 0 or 1
    std::vector<Component> components;
};

/// A change of one group of the generated mesh: scale, then offset.
struct Reshape {
    std::uint32_t group = 0;
    VECTOR3 scale{1.0, 1.0, 1.0};
    VECTOR3 offset{0.0, 0.0, 0.0};
};

/// Everything a blob describes.
struct Craft {
    double size = 0.0;
    double mass = 0.0;
    VECTOR3 pmi{0.0, 0.0, 0.0};
    VECTOR3 crossSections{0.0, 0.0, 0.0};
    VECTOR3 rotDrag{0.0, 0.0, 0.0};
    VECTOR3 cameraOffset{0.0, 0.0, 0.0};
    double muLng = 0.0;
    double muLat = 0.0;
    double cw[4] = {0.0, 0.0, 0.0, 0.0};  ///< +z, -z, x, y
    int gear = -1;
    std::vector<double> tanks;
    std::vector<Thruster> thrusters;
    std::vector<Exhaust> exhausts;
    std::vector<Mesh> meshes;
    std::vector<TouchdownPoints> touchdownSets;
    std::vector<Dock> docks;
    std::vector<Animation> animations;
    std::vector<Reshape> reshapes;
};

/// What reading a blob gave: the craft, or the line and reason it was
/// refused for.
struct BlobResult {
    bool ok = false;
    int line = 0;         ///< 1-based line of the problem; 0 for none or the whole blob
    std::string message;  ///< why it was refused; empty when ok
    Craft craft;          ///< valid only when ok
};

/// Reads the `size` bytes at `bytes` (no terminator needed; null with size
/// 0 is an empty blob, which is refused). Never throws and never reads
/// outside the bytes.
BlobResult ParseBlob(const std::uint8_t* bytes, std::size_t size) noexcept;

}  // namespace flexcraft
