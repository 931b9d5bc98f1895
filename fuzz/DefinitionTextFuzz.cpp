// Fuzz target: arbitrary text taken as a vessel definition in TOML, read
// as the definition tool reads it (bases cannot be read here).
//
// Nothing may crash. A text the reader accepts must give a block that the
// module's decoder accepts, and the dump of that block must read back to
// the same bytes. A failed check aborts, so that libFuzzer reports the
// input and the replay test fails.

#include "DefinitionDecoder.h"
#include "DefinitionEncoder.h"
#include "DefinitionText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "definition text fuzz: %s\n", what);
    std::abort();
}

bool NoFiles(const std::string&, std::string&) { return false; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tarnhull::deftext::TextReadResult read = tarnhull::deftext::ReadDefinitionText(text, "fuzz.toml", NoFiles);
    if (!read.Accepted()) {
        if (read.problems.empty()) {
            Fail("a text was refused without a problem");
        }
        return 0;
    }
    const std::vector<std::uint8_t> block = tarnhull::EncodeBlock(read.definition);
    if (block.empty()) {
        return 0;  // too long for a block: the tool says so
    }
    const tarnhull::DecodeOutcome decoded = tarnhull::DecodeBlock(block.data(), block.size());
    if (!decoded.Loaded()) {
        Fail("an accepted text built a block that the module refuses");
    }
    const std::string dumped = tarnhull::deftext::WriteDefinitionText(decoded.definition);
    const tarnhull::deftext::TextReadResult again = tarnhull::deftext::ReadDefinitionText(dumped, "dump.toml", NoFiles);
    if (!again.Accepted()) {
        Fail("the dump of an accepted block is refused");
    }
    if (tarnhull::EncodeBlock(again.definition) != block) {
        Fail("the dump of an accepted block does not rebuild the same bytes");
    }
    return 0;
}
