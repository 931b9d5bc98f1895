// Fuzz target: arbitrary text offered to a carrier as scenario lines, one
// line per input line, then a step (which attaches the vessels the lines
// name) and a save (which writes every slot line back).
//
// What the carrier saved must be a state it resumes from: its lines, offered
// to a fresh carrier among the same vessels and followed by a step of no
// length (which attaches the payloads again and lets no jettison time pass),
// save as the same lines again. No mass, inertia or cross section of either
// carrier may be NaN once the caps reset that the attachments asked for has
// run, in a further step of no length. A failed check aborts, so that
// libFuzzer reports the input and the replay test fails.

#include "FuzzCarrier.h"
#include "HeadlessHost.h"
#include "Holdrix.h"
#include "SavedBlock.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace fuzz_support;

constexpr const char* kCarrierName = "Carrier";
constexpr const char* kCarrierClass = "FuzzCarrier";
/// A fresh universe with the carrier and two vessels the lines may name.
VESSEL* MakeUniverse() {
    headless::Reset();
    RegisterCarrierClass(kCarrierClass);
    VESSEL* carrier = oapiGetVesselInterface(MakeVessel(kCarrierName, kCarrierClass));
    MakeVessel("Sat1", "");
    MakeVessel("Sat2", "");
    return carrier;
}

[[noreturn]] void Fail(const char* what, const std::vector<std::string>& lines) {
    std::fprintf(stderr, "scenario_lines: %s\n", what);
    for (const std::string& line : lines) {
        std::fprintf(stderr, "  %s\n", line.c_str());
    }
    std::abort();
}

/// Aborts when a mass, moment of inertia or cross section of the carrier is NaN.
void CheckFigures(const VESSEL* carrier, const std::vector<std::string>& lines) {
    VECTOR3 pmi{};
    VECTOR3 cs{};
    carrier->GetPMI(pmi);
    carrier->GetCrossSections(cs);
    const double figures[] = {carrier->GetMass(), carrier->GetEmptyMass(), pmi.x, pmi.y, pmi.z,
                              cs.x, cs.y, cs.z};
    for (double figure : figures) {
        if (std::isnan(figure)) {
            Fail("a mass, inertia or cross section of the carrier is NaN after the lines", lines);
        }
    }
}

/// The library's lines in the carrier's block of a saved scenario, in order,
/// without their indentation.
std::vector<std::string> LibraryLines(const std::string& scenario) {
    return LibraryPart(BlockLines(scenario, kCarrierName, kCarrierClass), true);
}

/// Offers `line` to the carrier in a buffer of its own, so that a read past
/// its end is caught.
void Offer(VESSEL* carrier, const char* begin, const char* end) {
    std::vector<char> line(begin, end);
    line.push_back('\0');
    Holdrix::loadState(carrier, line.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VESSEL* carrier = MakeUniverse();
    const char* text = reinterpret_cast<const char*>(data);
    std::size_t start = 0;
    while (start <= size) {
        std::size_t end = start;
        while (end < size && text[end] != '\n') {
            ++end;
        }
        Offer(carrier, text + start, text + end);
        start = end + 1;
    }
    headless::Step(1.0);
    const std::vector<std::string> saved = LibraryLines(headless::SaveScenario());
    headless::Step(0.0);
    CheckFigures(carrier, saved);

    VESSEL* fresh = MakeUniverse();
    for (const std::string& line : saved) {
        Offer(fresh, line.data(), line.data() + line.size());
    }
    headless::Step(0.0);
    const std::vector<std::string> resaved = LibraryLines(headless::SaveScenario());
    if (resaved != saved) {
        std::fprintf(stderr, "scenario_lines: saved again as\n");
        for (const std::string& line : resaved) {
            std::fprintf(stderr, "  %s\n", line.c_str());
        }
        Fail("the saved lines, loaded into a fresh carrier, do not save the same again:", saved);
    }
    headless::Step(0.0);
    CheckFigures(fresh, saved);
    headless::Reset();
    return 0;
}
