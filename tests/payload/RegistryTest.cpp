// Registration, the registry's entries and lookups, the version queries,
// and what every function answers for a vessel that is not registered.

#include "AttachmentProbe.h"
#include "HostFixture.h"
#include "Registry.h"
#include "ShownDialogs.h"

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exercises the table that ties vessels to their library records, and the public functions that
// depend on finding a vessel in it. Tests fill the table by making carriers or by calling init_hx
// through RegisterByHand, then compare the Holdrix answers with the entries themselves. The table
// outlives a single test, so each test has to start with it empty and give back what it took. Two
// text helpers split saved scenarios into ships, which lets the tests check what a carrier writes
// back and load part of it again.
class RegistryTest : public HostFixture {
protected:
    // The tests expect exact entry numbers, such as 0 for the first registration. An entry left
    // over from an earlier test would shift them, so that is reported here instead of as a
    // puzzling failure later.
    void SetUp() override {
        HostFixture::SetUp();
        for (int i = 0; i < holdrix::kRegistrySize; ++i) {
            ASSERT_EQ(holdrix::EntryAt(i).vessel, nullptr) << "entry " << i << " left taken";
        }
    }

    void TearDown() override {
        // Vessels registered by hand are not unregistered by the host.
        for (VESSEL* vessel : byHand) {
            // A vessel listed twice is deleted twice, once for each entry it took. One that the
            // test has already deleted may stay in the list, because deleting an unregistered
            // vessel finds nothing to free. This runs before the base class tears the host down,
            // while the pointers are still good to pass.
            Holdrix::delete_hx(vessel);
        }
        HostFixture::TearDown();
    }

    /// A plain vessel registered directly with init_hx.
    VESSEL* RegisterByHand(const std::string& name, unsigned major = 2, unsigned minor = 2) {
        VESSEL* vessel = Vessel(MakeVessel(name));
        Holdrix::init_hx(vessel, &callbacks, major, minor);
        // Recorded so that TearDown frees the entry even when an assertion ends the test early. A
        // test that calls init_hx itself must add the vessel to this list too.
        byHand.push_back(vessel);
        return vessel;
    }

    // Shared by all the vessels registered by hand. As a fixture member it is still alive when
    // TearDown removes their entries.
    probe::NullCallbacks callbacks;
    std::vector<VESSEL*> byHand;
};

TEST_F(RegistryTest, TakesEntriesInOrderAndReusesTheLowestFreeOne) {
    std::vector<TestCarrier*> carriers;
    for (int i = 0; i < 5; ++i) {
        carriers.push_back(MakeCarrier("Carrier" + std::to_string(i)));
        EXPECT_EQ(holdrix::FindEntry(carriers.back()->Interface()), i);
    }

    // Freeing entry 3 must not move the carrier in entry 4: entries keep their index for as long
    // as they are held.
    ASSERT_TRUE(headless::DeleteVessel(carriers[3]->GetHandle()));
    EXPECT_EQ(holdrix::EntryAt(3).vessel, nullptr);
    EXPECT_EQ(holdrix::FindEntry(carriers[4]->Interface()), 4);

    TestCarrier* next = MakeCarrier("Next");
    EXPECT_EQ(holdrix::FindEntry(next->Interface()), 3);
    // The gap at 3 is filled by now and 4 is still held, so the next free entry is 5.
    TestCarrier* after = MakeCarrier("After");
    EXPECT_EQ(holdrix::FindEntry(after->Interface()), 5);
}

/// The library's lines ("KEY value", blanks between them made one) of
/// every ship of a saved scenario, by ship name, in one reading.
std::map<std::string, std::vector<std::string>> LibraryLinesByShip(const std::string& scenario) {
    std::map<std::string, std::vector<std::string>> byShip;
    std::istringstream in(scenario);
    std::string line;
    std::string ship;
    bool inShips = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        // Only lines between the two markers are read, so keys elsewhere in the scenario cannot be
        // mistaken for a ship's.
        if (key == "BEGIN_SHIPS" || key == "END_SHIPS") {
            inShips = key == "BEGIN_SHIPS";
            continue;
        }
        if (!inShips) {
            continue;
        }
        // An empty name means that no block is open, so this line is a header. The name ends at
        // the colon, C0 for C0:TestCarrier; without a colon find gives npos and the whole word is
        // the name.
        if (ship.empty()) {
            ship = key.substr(0, key.find(':'));
            // Creates the ship's entry even if no library line follows, so the map also lists
            // ships that have none.
            byShip[ship];
        } else if (key == "END") {
            ship.clear();
        } else if (key == "PL_DESCRIPTION" || key == "IN_JETTISON" || key == "J_MARKER") {
            std::string value;
            std::string word;
            // Joining the words with single blanks lets lines compare equal whatever spacing or
            // tabs were written between them.
            while (words >> word) {
                value += " " + word;
            }
            byShip[ship].push_back(key + value);
        }
    }
    return byShip;
}

/// The blocks of the ships of `scenario` whose names `keep` holds.
std::string ShipsOf(const std::string& scenario, const std::set<std::string>& keep) {
    std::istringstream in(scenario);
    std::string line;
    std::string kept = "BEGIN_SHIPS\n";
    bool inShips = false;
    bool inBlock = false;
    bool keepBlock = false;
    while (std::getline(in, line)) {
        // The markers are left out here and written once around the result, which therefore holds
        // a ships section and nothing else.
        if (line == "BEGIN_SHIPS" || line == "END_SHIPS") {
            inShips = line == "BEGIN_SHIPS";
            continue;
        }
        if (!inShips) {
            continue;
        }
        if (!inBlock) {
            inBlock = true;
            // The header decides for the whole block. The name stops at the colon if there is one,
            // so C999:TestCarrier is matched as C999 and a bare P999 as itself.
            keepBlock = keep.count(line.substr(0, line.find(':'))) != 0;
        } else if (line == "END") {
            // Only the block state is reset. keepBlock stays as it was, so the END line of a kept
            // block is still copied below; without it the block would not be closed when loaded.
            inBlock = false;
        }
        if (keepBlock) {
            kept += line + "\n";
        }
    }
    return kept + "END_SHIPS\n";
}

TEST_F(RegistryTest, IgnoresRegistrationsBeyondTheFullTable) {
    std::vector<TestCarrier*> carriers;
    for (int i = 0; i < holdrix::kRegistrySize; ++i) {
        carriers.push_back(MakeCarrier("Carrier" + std::to_string(i)));
    }
    // Shows that the table is really full, with one carrier in each entry, before the extra one is
    // tried.
    for (int i = 0; i < holdrix::kRegistrySize; ++i) {
        ASSERT_EQ(holdrix::FindEntry(carriers[i]->Interface()), i);
    }

    // The vessel itself is still created; only the library turns it away, and from then on it
    // answers as for an unregistered vessel.
    TestCarrier* extra = MakeCarrier("Extra");
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(extra->Interface()));
    EXPECT_EQ(holdrix::FindRecord(extra->Interface()), nullptr);
    EXPECT_FALSE(Holdrix::AttachPayloadToSlot(extra->Interface(), MakeVessel("Sat"), 0));

    // A freed entry is taken again by the next registration.
    ASSERT_TRUE(headless::DeleteVessel(carriers[100]->GetHandle()));
    TestCarrier* late = MakeCarrier("Late");
    EXPECT_EQ(holdrix::FindEntry(late->Interface()), 100);
}

// A carrier the full registry refused keeps the library's lines it read,
// unread, and writes them back in its block: every PL_DESCRIPTION line (in
// any case of its key) up to one per slot, the last IN_JETTISON and
// J_MARKER; a value longer than any the library writes is not kept.
TEST_F(RegistryTest, RefusedCarrierSavesTheLibraryLinesItReadBackUnread) {
    for (int i = 0; i < holdrix::kRegistrySize; ++i) {
        MakeCarrier("Carrier" + std::to_string(i));
    }
    TestCarrier* extra = MakeCarrier("Extra");
    VESSEL* vessel = extra->Interface();
    ASSERT_FALSE(Holdrix::HasVesselHoldrix(vessel));
    // loadState takes a writable line, so each call gets its own copy of the text. It returns true
    // for a line that belongs to the library, whether or not that line is then kept.
    const auto offer = [&](std::string line) { return Holdrix::loadState(vessel, &line[0]); };
    headless::RecordCalls(true);
    EXPECT_TRUE(offer("PL_DESCRIPTION SatA 1.000 2.000 3.000 -0.0000 -0.0000 -1.0000 0.0000 1.0000 0.0000 4"));
    EXPECT_TRUE(offer("pl_description SatB"));
    EXPECT_TRUE(offer("IN_JETTISON 1 0"));
    EXPECT_TRUE(offer("IN_JETTISON 1 1"));
    EXPECT_TRUE(offer("J_MARKER\t2.5"));
    // Claimed like the others but too long to keep, so it must neither appear in the saved block
    // nor use up one of the places counted below.
    EXPECT_TRUE(offer("PL_DESCRIPTION " + std::string(4000, 'x')));
    EXPECT_FALSE(offer("STATUS Orbiting Earth"));
    // SatA and SatB already hold two of the hundred places, so Extra0 to Extra97 fill the rest.
    // Extra98 and Extra99 are still claimed but dropped.
    for (int i = 0; i < holdrix::kSlotCount; ++i) {
        EXPECT_TRUE(offer("PL_DESCRIPTION Extra" + std::to_string(i)));
    }
    // Silent, as a full registry is: the simulator hears nothing of it.
    EXPECT_TRUE(headless::Calls().empty());
    headless::RecordCalls(false);

    const std::vector<std::string> saved = LibraryLinesByShip(headless::SaveScenario())["Extra"];
    // One hundred descriptions plus one IN_JETTISON and one J_MARKER, 102 lines in all. Checked
    // with ASSERT because the fixed indices below rely on it.
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(holdrix::kSlotCount) + 2);
    EXPECT_EQ(saved[0], "PL_DESCRIPTION SatA 1.000 2.000 3.000 -0.0000 -0.0000 -1.0000 0.0000 1.0000 0.0000 4");
    // The key was offered in lower case and comes back in capitals.
    EXPECT_EQ(saved[1], "PL_DESCRIPTION SatB");
    EXPECT_EQ(saved[2], "PL_DESCRIPTION Extra0");
    EXPECT_EQ(saved[holdrix::kSlotCount - 1], "PL_DESCRIPTION Extra97");
    // The second IN_JETTISON line replaced the first, so 1 1 is saved and 1 0 is gone.
    EXPECT_EQ(saved[holdrix::kSlotCount], "IN_JETTISON 1 1");
    EXPECT_EQ(saved[holdrix::kSlotCount + 1], "J_MARKER 2.5");

    // A vessel that never asked to be registered is not a refused one.
    char plainLine[] = "PL_DESCRIPTION SatA";
    EXPECT_FALSE(Holdrix::loadState(Vessel(MakeVessel("Plain")), plainLine));
}

// A scenario of 1000 carriers with a payload each: the first 256 carry
// theirs, the others cannot register, and the saved scenario still holds
// every carrier's lines, so that a session with room binds them again.
TEST_F(RegistryTest, ThousandCarriersSaveEveryLineBack) {
    constexpr int kCarriers = 1000;
    std::string scenario = "BEGIN_SHIPS\n";
    for (int i = 0; i < kCarriers; ++i) {
        const std::string n = std::to_string(i);
        // Each payload's block follows its carrier's, so a carrier reads a line naming a ship that
        // comes later in the text. The slot is i % 10, which stays within the default maximum of
        // 10; otherwise an attached payload would not be counted below.
        scenario += "C" + n + ":TestCarrier\n  PL_DESCRIPTION P" + n +
                    " 0.000 0.000 5.000 -0.0000 -0.0000 -1.0000 0.0000 1.0000 0.0000 " + std::to_string(i % 10) +
                    "\n  IN_JETTISON 0 0\n  J_MARKER 0\nEND\nP" + n + "\nEND\n";
    }
    scenario += "END_SHIPS\n";
    std::string error;
    ASSERT_TRUE(headless::LoadScenario(scenario, &error)) << error;
    headless::Step(0.1);
    int carrying = 0;
    for (int i = 0; i < kCarriers; ++i) {
        VESSEL* carrier = Vessel(oapiGetVesselByName(("C" + std::to_string(i)).c_str()));
        ASSERT_NE(carrier, nullptr);
        // A refused carrier adds 0 and a registered one adds its single payload, so the sum equals
        // the number of entries in the table.
        carrying += Holdrix::GetPayloadsNumber(carrier);
    }
    EXPECT_EQ(carrying, holdrix::kRegistrySize);

    const std::string saved = headless::SaveScenario();
    std::map<std::string, std::vector<std::string>> lines = LibraryLinesByShip(saved);
    for (int i = 0; i < kCarriers; ++i) {
        const std::string n = std::to_string(i);
        const std::vector<std::string>& own = lines["C" + n];
        ASSERT_EQ(own.size(), 3u) << "C" << n;
        EXPECT_EQ(own[0], "PL_DESCRIPTION P" + n + " 0.000 0.000 5.000 -0.0000 -0.0000 -1.0000 0.0000 1.0000 0.0000 " +
                              std::to_string(i % 10));
        EXPECT_EQ(own[1], "IN_JETTISON 0 0");
        EXPECT_EQ(own[2].compare(0, 9, "J_MARKER "), 0) << own[2];
        // Compared as a number, since the marker may be written back with other digits than the
        // plain 0 that was read. The 9 skips the key and its blank.
        EXPECT_EQ(std::stod(own[2].substr(9)), 0.0);
    }

    // The last carrier, alone in a session, binds its payload again.
    ASSERT_TRUE(headless::LoadScenario(ShipsOf(saved, {"C999", "P999"}), &error)) << error;
    headless::Step(0.1);
    VESSEL* last = Vessel(oapiGetVesselByName("C999"));
    ASSERT_TRUE(Holdrix::HasVesselHoldrix(last));
    // Carrier 999 was given slot 999 % 10 = 9. It was refused in the full session, so the binding
    // can only come from the line it saved there.
    EXPECT_EQ(Holdrix::GetPayloadByIndex(last, 9), oapiGetVesselByName("P999"));
}

TEST_F(RegistryTest, SamePointerTwiceTakesTwoEntriesAndLookupsUseTheLower) {
    VESSEL* vessel = Vessel(MakeVessel("Twice"));
    Holdrix::init_hx(vessel, &callbacks, 2, 2);
    Holdrix::init_hx(vessel, &callbacks, 2, 2);
    // Two entries are held, so the vessel is listed twice for TearDown in case an assertion stops
    // the test before its own deletes.
    byHand.assign(2, vessel);

    ASSERT_EQ(holdrix::EntryAt(0).vessel, vessel);
    ASSERT_EQ(holdrix::EntryAt(1).vessel, vessel);
    EXPECT_EQ(holdrix::FindEntry(vessel), 0);

    ASSERT_TRUE(Holdrix::SetDetachSpeed(vessel, 7.0));
    // Each entry has a record of its own. The setter reaches only the one that lookup finds, in
    // entry 0; entry 1 keeps the default speed of 1.0.
    EXPECT_EQ(holdrix::EntryAt(0).record->detachSpeed, 7.0);
    EXPECT_EQ(holdrix::EntryAt(1).record->detachSpeed, 1.0);

    Holdrix::delete_hx(vessel);
    EXPECT_EQ(holdrix::EntryAt(0).vessel, nullptr);
    // Deleting frees the lower entry alone. Lookup then falls through to entry 1, whose untouched
    // record explains why the speed reads 1.0 again and not 7.0.
    EXPECT_EQ(holdrix::FindEntry(vessel), 1);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(vessel));
    EXPECT_EQ(Holdrix::GetDetachSpeed(vessel), 1.0);

    Holdrix::delete_hx(vessel);
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(vessel));
}

TEST_F(RegistryTest, VesselRegisteredAgainInALowerFreedEntryIsFoundThere) {
    VESSEL* first = RegisterByHand("First");
    VESSEL* again = RegisterByHand("Again");
    Holdrix::delete_hx(first);
    // Again already holds entry 1, and this second registration takes the freed entry 0. Lookup
    // has to answer 0 although that entry is the newer one: the lowest index wins, not the oldest
    // registration.
    Holdrix::init_hx(again, &callbacks, 2, 2);
    byHand.push_back(again);

    ASSERT_EQ(holdrix::EntryAt(0).vessel, again);
    ASSERT_EQ(holdrix::EntryAt(1).vessel, again);
    EXPECT_EQ(holdrix::FindEntry(again), 0);
    Holdrix::delete_hx(again);
    EXPECT_EQ(holdrix::FindEntry(again), 1);
}

// Registrations and deletions in a mixed order: every lookup answers what
// a scan of the table for the first entry holding the vessel answers.
TEST_F(RegistryTest, LookupsMatchTheTableThroughRegistrationsAndDeletions) {
    // The plain scan that defines the right answer: the lowest entry holding the pointer, or -1.
    // It reads the table directly and does not use the lookup under test.
    auto firstHolding = [](const VESSEL* vessel) {
        for (int i = 0; i < holdrix::kRegistrySize; ++i) {
            if (holdrix::EntryAt(i).vessel == vessel) {
                return i;
            }
        }
        return -1;
    };
    std::vector<VESSEL*> vessels;
    for (int i = 0; i < 200; ++i) {
        vessels.push_back(RegisterByHand("V" + std::to_string(i)));
    }
    struct Round {
        int deleteEvery;   ///< deletes every n-th vessel...
        int deleteFrom;    ///< ...starting with this one
        int registerMore;  ///< then registers this many new vessels
    };
    // The first round deletes vessels 0, 3, ... 198, which is 67 of the 200, and adds 40, leaving
    // 173 registered, well within the table. The last round deletes all of them, so its ten new
    // vessels start again from entry 0.
    const Round rounds[] = {{3, 0, 40}, {2, 1, 30}, {5, 4, 60}, {1, 0, 10}};
    for (const Round& round : rounds) {
        for (std::size_t i = static_cast<std::size_t>(round.deleteFrom); i < vessels.size();
             i += static_cast<std::size_t>(round.deleteEvery)) {
            // Deleted vessels stay in the list, so later rounds delete some of them again, vessel
            // 3 for one in the first two rounds. That must change nothing.
            Holdrix::delete_hx(vessels[i]);
        }
        for (int i = 0; i < round.registerMore; ++i) {
            // The list only grows, so its size gives each new vessel a name not used before, from
            // W200 on.
            vessels.push_back(RegisterByHand("W" + std::to_string(vessels.size())));
        }
        for (std::size_t i = 0; i < vessels.size(); ++i) {
            // Covers deleted vessels as well, for which both sides must give -1.
            ASSERT_EQ(holdrix::FindEntry(vessels[i]), firstHolding(vessels[i])) << "vessel " << i;
        }
    }
}

TEST_F(RegistryTest, RegistersTheCompatibleVersions) {
    // The check at the end counts message boxes, so it must start without any from an earlier
    // test.
    shown::Reset();
    const unsigned minors[] = {0, 1, 2};
    for (unsigned minor : minors) {
        SCOPED_TRACE("minor " + std::to_string(minor));
        VESSEL* vessel = RegisterByHand("V" + std::to_string(minor), 2, minor);
        EXPECT_TRUE(Holdrix::HasVesselHoldrix(vessel));
        // The default maximum shows that a new record was set up, whichever minor version was
        // passed.
        EXPECT_EQ(Holdrix::GetMaximumPayloadsNumber(vessel), 10);
    }
    EXPECT_TRUE(shown::MessageBoxes().empty());
}

TEST_F(RegistryTest, DeleteFreesTheEntryAndTheRecordIsGone) {
    VESSEL* vessel = RegisterByHand("Carrier");
    ASSERT_TRUE(Holdrix::HasVesselHoldrix(vessel));
    Holdrix::delete_hx(vessel);
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(vessel));
    EXPECT_EQ(holdrix::FindRecord(vessel), nullptr);
    // A second delete of the same vessel finds nothing to free.
    Holdrix::delete_hx(vessel);
    EXPECT_EQ(holdrix::FindEntry(vessel), -1);
}

TEST_F(RegistryTest, VersionQueriesAnswerForAnyVessel) {
    VESSEL* registered = RegisterByHand("Carrier");
    VESSEL* unregistered = Vessel(MakeVessel("Plain"));
    // The version belongs to the library, not to a vessel, so even null gets the full answer.
    VESSEL* const vessels[] = {registered, unregistered, nullptr};
    for (VESSEL* vessel : vessels) {
        char text[16];
        std::memset(text, '#', sizeof text);
        // No size is passed, so the caller must supply at least eight bytes: seven characters and
        // the terminator. The # fill makes a write beyond them visible at text[8].
        Holdrix::GetHXVersion(vessel, text);
        EXPECT_STREQ(text, "2.2.3.0");
        // Exactly eight bytes are written.
        EXPECT_EQ(text[8], '#');
        EXPECT_EQ(Holdrix::GetHXMajorVersion(vessel), 2u);
        EXPECT_EQ(Holdrix::GetHXMinorVersion(vessel), 2u);
    }
}

// Every function on a vessel that no entry holds: the neutral answer, the
// out-parameters as they were, and not a single call into the host.
TEST_F(RegistryTest, UnregisteredVesselGetsNeutralAnswersAndTouchesNothing) {
    ObjectHandle payload = MakeVessel("Sat");
    VESSEL* target = Vessel(payload);
    // Both vessels are made before recording starts, so the host calls needed to create them are
    // not counted against the library.
    VESSEL* const vessels[] = {Vessel(MakeVessel("Plain")), nullptr};
    for (VESSEL* vessel : vessels) {
        SCOPED_TRACE(vessel == nullptr ? "null vessel" : "plain vessel");
        headless::ClearCalls();
        headless::RecordCalls(true);

        EXPECT_FALSE(Holdrix::HasVesselHoldrix(vessel));
        EXPECT_FALSE(Holdrix::AttachPayloadToSlot(vessel, payload, 0));
        EXPECT_FALSE(Holdrix::SetDefaultAttachmentParams(vessel, {1, 2, 3}, {0, 0, 1}, {0, 1, 0}));
        EXPECT_FALSE(Holdrix::SetSlotAttachmentParams(vessel, 0, {1, 2, 3}, {0, 0, 1}, {0, 1, 0}));
        EXPECT_FALSE(Holdrix::SetSlotRotationAngles(vessel, 0, 0.1, 0.2, 0.3));
        EXPECT_FALSE(Holdrix::SetDetachSpeed(vessel, 3.0));
        EXPECT_FALSE(Holdrix::SetDetachInterval(vessel, 3.0));
        // A well-formed library line is still declined here. A carrier refused by a full table
        // would have claimed it, but this vessel was never passed to init_hx.
        char line[] = "PL_DESCRIPTION Sat 0 0 0 0 0 -1 0 1 0 0";
        EXPECT_FALSE(Holdrix::loadState(vessel, line));
        char other[] = "STATUS Landed Earth";
        EXPECT_FALSE(Holdrix::loadState(vessel, other));

        // These calls return nothing to compare. Their proof is the empty call record and the
        // unattached payload at the end.
        Holdrix::SetMaximumPayloadsNumber(vessel, 50);
        Holdrix::SetSendFocus(vessel, false);
        Holdrix::SetSendFocusStrong(vessel, true);
        Holdrix::SetCapsRefreshPeriod(vessel, 10.0);
        Holdrix::SetVehiclePMI(vessel, {1, 1, 1});
        Holdrix::SetVehicleCS(vessel, {1, 1, 1}, {0, 0, 0});
        Holdrix::SetVehicleEmptyMass(vessel, 42.0);
        Holdrix::DetachPayloadByIndex(vessel, 0);
        Holdrix::BeginDetachPayloads(vessel);
        Holdrix::RequestVehicleCapsReset(vessel);
        Holdrix::VehicleEmptyMassWasChanged(vessel);
        Holdrix::DefineVehiclePMI(vessel);
        Holdrix::DefineVehicleCS(vessel);
        // The target is a real vessel, so a force passed on to it would show up among the recorded
        // calls.
        Holdrix::ApplyPayloadsForcesToVessel(vessel, target);
        Holdrix::clbkPreStep(vessel, 0.0, 0.1, 0.0);
        Holdrix::clbkPostStep(vessel, 0.0, 0.1, 0.0);
        Holdrix::clbkSaveState(vessel, nullptr);

        EXPECT_EQ(Holdrix::GetMaximumPayloadsNumber(vessel), 0);
        EXPECT_EQ(Holdrix::GetDetachSpeed(vessel), 0.0);
        EXPECT_EQ(Holdrix::GetDetachInterval(vessel), 0.0);
        EXPECT_FALSE(Holdrix::GetSendFocus(vessel));
        EXPECT_FALSE(Holdrix::GetSendFocusStrong(vessel));
        EXPECT_EQ(Holdrix::GetCapsRefreshPeriod(vessel), 0.0);
        EXPECT_EQ(Holdrix::GetPayloadsNumber(vessel), 0);
        // False even though the payload count is 0. A registered carrier with no payload in a
        // usable slot answers true, so callers can tell the two apart.
        EXPECT_FALSE(Holdrix::IsAllDetached(vessel));
        EXPECT_FALSE(Holdrix::IsInJettison(vessel));
        EXPECT_EQ(Holdrix::GetPayloadByIndex(vessel, 0), nullptr);
        EXPECT_EQ(Holdrix::GetIndexOfPayload(vessel, payload), -1);
        EXPECT_EQ(Holdrix::GetPayloadMass(vessel, 0), 0.0);
        EXPECT_EQ(Holdrix::GetTotalPayloadsMass(vessel), 0.0);
        EXPECT_TRUE(VectorNear({0, 0, 0}, Holdrix::GetDistantVectorToPayload(vessel, 0), 0.0));
        EXPECT_TRUE(VectorNear({0, 0, 0}, Holdrix::GetCurrentForceMoment(vessel), 0.0));

        // Three different nonzero values, so an out-parameter that was cleared, overwritten or
        // reordered would no longer match.
        const VECTOR3 sentinel{-7.0, -8.0, -9.0};
        VECTOR3 pos = sentinel;
        VECTOR3 dir = sentinel;
        VECTOR3 rot = sentinel;
        Holdrix::GetDefaultAttachmentParams(vessel, pos, dir, rot);
        Holdrix::GetPayloadSlotParams(vessel, 0, pos, dir, rot);
        Holdrix::GetSlotRotationAngles(vessel, 0, rot);
        EXPECT_TRUE(VectorNear(sentinel, pos, 0.0));
        EXPECT_TRUE(VectorNear(sentinel, dir, 0.0));
        EXPECT_TRUE(VectorNear(sentinel, rot, 0.0));
        char name[8] = "keepme";
        Holdrix::GetPayloadName(vessel, 0, name, sizeof name);
        EXPECT_STREQ(name, "keepme");

        headless::RecordCalls(false);
        // The message after the check is evaluated only when the check fails, that is when the
        // list has an entry, so front() is not called on an empty one.
        EXPECT_TRUE(headless::Calls().empty())
            << "first call into the host: " << headless::Calls().front().function;
        EXPECT_EQ(probe::ParentOf(payload), nullptr);
    }
}

}  // namespace
