// The simulator's body and base tables as CSV text, built into the host
// from platform/sim/data/ (the generated CatalogueText.cpp).
#pragma once

namespace sim {

extern const char* const kSolBodiesCsv;
extern const char* const kBasesCsv;

}  // namespace sim
