// Fuzz target: arbitrary bytes as the blob of a generator block, read by our
// generator library's blob reader and, when it takes them, built into the
// definition its make_vessel hands the module.
//
// Checks: what the reader takes builds a definition that passes every check
// the module makes of a generated definition, with every figure finite; a
// blob it refuses names a reason. A failed check aborts, so that libFuzzer
// reports the input and the replay test fails.

#include "DefinitionCheck.h"
#include "DefinitionFigures.h"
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
    std::fprintf(stderr, "flexcraft_blob: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const flexcraft::BlobResult result = flexcraft::ParseBlob(data, size);
    if (!result.ok) {
        if (result.message.empty()) {
            Fail("a refused blob names no reason");
        }
        return 0;
    }
    VesselDef def;
    std::memset(&def, 0, sizeof def);
    flexcraft::GeneratedArrays arrays;
    flexcraft::BuildDefinition(result.craft, arrays, def.header, def.tables);
    const std::vector<tarnhull::DefinitionProblem> problems = tarnhull::CheckDefinition(def);
    if (!problems.empty()) {
        Fail("a blob the reader took builds a definition the module refuses: " +
             tarnhull::DescribeProblem(problems.front()));
    }
    const std::string figure = fuzz_support::NonFiniteFigure(def);
    if (!figure.empty()) {
        Fail("a blob the reader took builds a definition with a figure that is not finite: " + figure);
    }
    return 0;
}
