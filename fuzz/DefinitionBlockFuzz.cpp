// Fuzz target: arbitrary bytes taken as a file whose end holds a vessel
// definition block, of either kind, read as the module reads it.
//
// What the reader accepts must be exactly what the file holds: encoding the
// definition gives the block's bytes again, decoding those gives the same
// definition, the definition breaks none of the checks, and every beacon
// points at its own record. What the reader refuses leaves nothing behind.
// A failed check aborts, so that libFuzzer reports the input and the replay
// test fails.

#include "BlockLocation.h"
#include "DefinitionCheck.h"
#include "DefinitionCompare.h"
#include "DefinitionDecoder.h"
#include "DefinitionEncoder.h"
#include "DefinitionFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "definition block fuzz: %s\n", what);
    std::abort();
}

void CheckAccepted(const tarnhull::DecodeOutcome& outcome, const std::uint8_t* data,
                   std::size_t size) {
    tarnhull::BlockLocation location;
    if (tarnhull::LocateBlockInBytes(data, size, location) != tarnhull::LoadStatus::Loaded) {
        Fail("a definition was loaded from a file whose block cannot be located");
    }
    const std::vector<std::uint8_t> encoded = tarnhull::EncodeBlock(outcome.definition);
    if (encoded.size() != location.size ||
        std::memcmp(encoded.data(), data + location.start, encoded.size()) != 0) {
        Fail("the loaded definition does not encode to the block's bytes");
    }
    const tarnhull::DecodeOutcome again = tarnhull::DecodeBlock(encoded.data(), encoded.size());
    if (!again.Loaded() || !tarnhull::SameDefinition(outcome.definition, again.definition)) {
        Fail("the encoded block does not decode to the same definition");
    }
    if (outcome.definition.Kind() != tarnhull::BlockKind::Static) {
        return;
    }
    const VesselDef& def = outcome.definition.Def();
    if (!tarnhull::CheckDefinition(def).empty()) {
        Fail("a loaded definition breaks a check");
    }
    for (std::int32_t i = 0; i < def.header.nBeacon; ++i) {
        BeaconDef& beacon = def.tables.beacons[i];
        if (beacon.spec.pos != &beacon.pos || beacon.spec.col != &beacon.col) {
            Fail("a beacon does not point at its own position and colour");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tarnhull::DecodeOutcome outcome = tarnhull::LoadDefinitionBytes(data, size);
    if (outcome.Loaded()) {
        CheckAccepted(outcome, data, size);
    } else if (outcome.definition.Kind() != tarnhull::BlockKind::None) {
        Fail("a refused block left a definition behind");
    }
    return 0;
}
