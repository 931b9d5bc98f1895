/*
 * Sets up a carrier with payloads in the test host and reads the library's lines back out of
 * scenario text. SetUp has to succeed first, because attaching, settling, record lookup and line
 * loading all go through the carrier it creates. LibraryLines stands apart: it needs no host and
 * scans plain text with one flag that tells whether the vessel's block has begun.
 */
#include "CarrierWithPayloads.h"

#include "Registry.h"

#include <sstream>
#include <vector>

void CarrierWithPayloads::SetUp() {
    HostFixture::SetUp();
    carrier = MakeCarrier("Carrier");
    ASSERT_NE(carrier, nullptr);
}

ObjectHandle CarrierWithPayloads::AddPayload(const std::string& name, int slot, double emptyMass) {
    ObjectHandle payload = MakeVessel(name, emptyMass);
    EXPECT_NE(payload, nullptr) << name;
    EXPECT_TRUE(Holdrix::AttachPayloadToSlot(CarrierVessel(), payload, slot)) << name;
    return payload;
}

void CarrierWithPayloads::Settle() {
    headless::Step(1.0);
    headless::Step(1.0);
    carrier->events.clear();
}

holdrix::ManagerRecord& CarrierWithPayloads::Record() {
    holdrix::ManagerRecord* record = holdrix::FindRecord(CarrierVessel());
    EXPECT_NE(record, nullptr);
    return *record;
}

bool CarrierWithPayloads::Offer(const std::string& line) {
    // loadState gets a writable, null-terminated buffer of its own, so the caller's const string
    // cannot be altered.
    std::vector<char> text(line.begin(), line.end());
    text.push_back('\0');
    return Holdrix::loadState(CarrierVessel(), text.data());
}

std::vector<SavedLine> LibraryLines(const std::string& scenario, const std::string& vessel) {
    std::vector<SavedLine> lines;
    std::istringstream in(scenario);
    std::string line;
    bool inBlock = false;
    // The colon belongs to the match, so "Carrier" does not pick up a block that starts with
    // "Carrier2:".
    const std::string header = vessel + ":";
    while (std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) {
            continue;
        }
        std::string text = line.substr(start);
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) {
            text.pop_back();
        }
        if (!inBlock) {
            inBlock = text.compare(0, header.size(), header) == 0;
            continue;
        }
        if (text == "END") {
            break;
        }
        const std::size_t blank = text.find_first_of(" \t");
        // Without a blank, substr(0, npos) takes the whole text as the key and the value stays
        // empty.
        SavedLine saved{text.substr(0, blank), ""};
        if (blank != std::string::npos) {
            const std::size_t valueStart = text.find_first_not_of(" \t", blank);
            saved.value = valueStart == std::string::npos ? "" : text.substr(valueStart);
        }
        if (saved.key == "PL_DESCRIPTION" || saved.key == "IN_JETTISON" ||
            saved.key == "J_MARKER") {
            lines.push_back(saved);
        }
    }
    return lines;
}
