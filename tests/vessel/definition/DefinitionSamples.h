// Definitions and blocks the definition suites share: a sample with every
// kind of record, and small edits of block bytes.
#pragma once

#include "DefinitionDecoder.h"
#include "VesselDefinition.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnhull::test {

using Bytes = std::vector<std::uint8_t>;

/// A definition with every kind of record, each array with at least two
/// records (three crew records), nested lists of both sizes, values that
/// pass every check, odd names, padding and reserved words, beacon file
/// words and a 5-byte gap.
VesselDefinition MakeSample();

/// The shape of MakeSample().
DefinitionShape SampleShape();

/// A definition of `shape` with all values zero that passes every check
/// (thruster groups all 9999).
VesselDefinition MakeValid(const DefinitionShape& shape);

/// The encoded block of `definition`; fails the test when it is empty.
Bytes Encode(const VesselDefinition& definition);

/// Offset in its block of the first record of each array of a static
/// block of `shape`, computed from the documented sizes, and of the gap.
struct SectionOffsets {
    std::size_t propellant, thrusters, exhausts, meshes, anims, vcs, touchdownSets, beacons, docks, crew, aero, gap;
};
SectionOffsets OffsetsOf(const DefinitionShape& shape);

std::uint32_t GetU32(const Bytes& bytes, std::size_t offset);
void PutU32(Bytes& bytes, std::size_t offset, std::uint32_t value);

/// `block` with its body (everything before the trailing words) cut to
/// `bodySize` bytes and a new tail of the same magic.
Bytes CutBody(const Bytes& block, std::size_t bodySize);

/// Writes `bytes` to a fresh file named after the running test and returns
/// its path.
std::string WriteTestFile(const Bytes& bytes, const char* suffix = ".ves");

/// What loading a file of nothing but `block` gives (the block read from the
/// file piece by piece), the file removed afterwards.
DecodeOutcome LoadFromFile(const Bytes& block);

}  // namespace tarnhull::test
