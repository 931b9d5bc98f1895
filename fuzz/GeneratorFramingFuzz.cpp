// Fuzz target: arbitrary bytes taken as a file whose end may hold a
// generator block (blobSize, blob, gap, trailing magic and tailSize), read
// as the module's start-up reads it, with our generator library's work of
// make_vessel done in-process on what the module hands it.
//
// Checks: a generator block the module takes hands over exactly the blob
// its framing names (blobSize from the block start, the bytes after it) and
// writes back as the same block; what the generator then fills is either a
// definition that passes the module's checks with every figure finite, or
// one the module refuses. A failed check aborts, so that libFuzzer reports
// the input and the replay test fails.

#include "BlockLocation.h"
#include "DefinitionCheck.h"
#include "DefinitionEncoder.h"
#include "DefinitionFigures.h"
#include "DefinitionFile.h"
#include "FlexcraftBlob.h"
#include "GeneratedDefinition.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "generator_framing: %s\n", what.c_str());
    std::abort();
}

std::uint32_t WordAt(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void CheckFraming(const tarnhull::DecodeOutcome& outcome, const std::uint8_t* data, std::size_t size) {
    tarnhull::BlockLocation location;
    if (tarnhull::LocateBlockInBytes(data, size, location) != tarnhull::LoadStatus::Loaded ||
        location.kind != tarnhull::BlockKind::Generator) {
        Fail("a generator definition was taken from a file without a generator block");
    }
    const DefTables& tables = outcome.definition.Def().tables;
    const std::uint8_t* block = data + location.start;
    if (location.size < 12 || WordAt(block) != tables.blobSize ||
        tables.blobSize > location.size - 12) {
        Fail("the blob size handed over is not the block's");
    }
    if (tables.blobSize > 0 && (tables.blob == nullptr || std::memcmp(tables.blob, block + 4, tables.blobSize) != 0)) {
        Fail("the blob handed over is not the bytes after its size");
    }
    const std::vector<std::uint8_t> encoded = tarnhull::EncodeBlock(outcome.definition);
    if (encoded.size() != location.size || std::memcmp(encoded.data(), block, encoded.size()) != 0) {
        Fail("the generator block does not write back as the same bytes");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnhull::DecodeOutcome outcome = tarnhull::LoadDefinitionBytes(data, size);
    if (!outcome.Loaded() || outcome.definition.Kind() != tarnhull::BlockKind::Generator) {
        return 0;
    }
    CheckFraming(outcome, data, size);
    // What make_vessel does with the header and tables the module hands it.
    VesselDef& def = outcome.definition.Def();
    const flexcraft::BlobResult result = flexcraft::ParseBlob(def.tables.blob, def.tables.blobSize);
    if (!result.ok) {
        return 0;
    }
    flexcraft::GeneratedArrays arrays;
    flexcraft::BuildDefinition(result.craft, arrays, def.header, def.tables);
    if (!tarnhull::CheckDefinition(def).empty()) {
        return 0;  // the module does not use it
    }
    const std::string figure = fuzz_support::NonFiniteFigure(def);
    if (!figure.empty()) {
        Fail("a generated definition the module takes has a figure that is not finite: " + figure);
    }
    return 0;
}
