// Fuzz target: arbitrary bytes taken as a file whose end holds a vessel
// definition block, of either kind, read as the module reads it.
//
// What the reader accepts must be exactly what the file holds: encoding the
// definition gives the block's bytes again, decoding those gives the same
// definition, the definition breaks none of the checks, and every beacon
// points at its own record. What the reader refuses leaves nothing behind.
// Read from a file a few bytes at a time, the same bytes give the same
// outcome, refusal and definition alike.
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

/// `size` bytes as a file open for reading, null when none can be made.
std::FILE* OpenAsFile(const std::uint8_t* data, std::size_t size) {
#if defined(__GLIBC__)
    // Read only: the buffer is never written through.
    return size != 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb") : nullptr;
#else
    std::FILE* file = std::tmpfile();
    if (file != nullptr && (std::fwrite(data, 1, size, file) != size || std::fseek(file, 0, SEEK_SET) != 0)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
#endif
}

/// Reads the same bytes from a file, in pieces of a few bytes so that
/// records cross from one piece to the next, and expects `outcome` again.
void CheckReadFromFile(const tarnhull::DecodeOutcome& outcome, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = OpenAsFile(data, size);
    if (file == nullptr) {
        return;
    }
    tarnhull::BlockLocation where;
    tarnhull::DecodeOutcome fromFile;
    fromFile.status = tarnhull::LocateBlockInFile(file, where);
    fromFile.kind = where.kind;
    if (fromFile.status == tarnhull::LoadStatus::Loaded) {
        const std::size_t piece = 1 + size % 61;
        fromFile = tarnhull::DecodeFileBlock(file, where, piece);
    }
    std::fclose(file);
    if (fromFile.status != outcome.status || fromFile.kind != outcome.kind) {
        Fail("the block read from a file gives another outcome than its bytes");
    }
    if (fromFile.problems.size() != outcome.problems.size()) {
        Fail("the block read from a file gives other problems than its bytes");
    }
    for (std::size_t i = 0; i < outcome.problems.size(); ++i) {
        if (tarnhull::DescribeProblem(fromFile.problems[i]) != tarnhull::DescribeProblem(outcome.problems[i])) {
            Fail("the block read from a file gives other problems than its bytes");
        }
    }
    if (outcome.Loaded() && !tarnhull::SameDefinition(fromFile.definition, outcome.definition)) {
        Fail("the block read from a file gives another definition than its bytes");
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
    CheckReadFromFile(outcome, data, size);
    return 0;
}
