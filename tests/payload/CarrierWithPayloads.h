// A fixture for the per-step, release and scenario suites: one registered
// test carrier with named payload vessels hung on chosen slots, and the
// library's lines read back from a saved scenario.
#pragma once

#include "HostFixture.h"
#include "ManagerRecord.h"

#include <string>
#include <vector>

class CarrierWithPayloads : public HostFixture {
protected:
    void SetUp() override;

    /// A plain vessel of `emptyMass` kg attached to `slot` of the carrier.
    ObjectHandle AddPayload(const std::string& name, int slot, double emptyMass = 100.0);
    /// Runs the first steps, which bind the payloads by name and serve the
    /// caps resets that asks for, then forgets their events.
    void Settle();
    /// The carrier's record inside the library.
    holdrix::ManagerRecord& Record();
    /// The carrier's VESSEL interface.
    VESSEL* CarrierVessel() { return carrier->Interface(); }
    /// Offers one line to the library as the vessel module would.
    bool Offer(const std::string& line);

    TestCarrier* carrier = nullptr;
};

/// One "KEY value" line of a vessel's block in a saved scenario.
struct SavedLine {
    std::string key;
    std::string value;
};

/// The PL_DESCRIPTION, IN_JETTISON and J_MARKER lines of `vessel`'s block.
std::vector<SavedLine> LibraryLines(const std::string& scenario, const std::string& vessel);
