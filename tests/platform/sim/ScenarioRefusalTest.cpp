// Scenario lines the host cannot take: refused with file and line.
#include "ScenarioClasses.h"
#include "SimFixture.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using ScenarioRefusal = SimFixture;

// One line the host must refuse and the start of the reason it must give. ShipText places the line
// sixth in the text, so the tests expect the message to begin with "6: ".
struct RefusedLine {
    const char* shipClass;  ///< "" for the plain class
    const char* line;       ///< the ship's second line, line 4 of the file
    const char* reason;     ///< what the message holds after "4: "
};

// The first entry is also used by FileRefusalNamesFileAndLine, which expects its full message, so
// it must stay first. Some numbers are finite but still too large: in "RVEL 2e8 0 2.3e8" each
// component is below the speed of light, yet together they make about 3.05e8 m/s. 1e999 does not
// fit a double and counts as not finite.
const RefusedLine kRefused[] = {
    {"", "STATUS Orbiting Krypton", "no body \"Krypton\""},
    {"EventVessel", "STATUS Landed Vulcan", "no body \"Vulcan\""},
    {"", "RPOS nan nan nan", "RPOS holds a number that is not finite"},
    {"EventVessel", "RPOS 1 inf 0", "RPOS holds a number that is not finite"},
    {"", "RPOS 1e999 0 0", "RPOS holds a number that is not finite"},
    {"", "RVEL 0 -inf 0", "RVEL holds a number that is not finite"},
    {"", "RVEL 0 0 1e308", "RVEL is faster than light"},
    {"", "RVEL 2e8 0 2.3e8", "RVEL is faster than light"},
    {"", "ELEMENTS 0.001 0.5 3 0 0 6 51544.5", "ELEMENTS give a velocity faster than light"},
    {"", "RPOS 1e21 0 0", "RPOS lies farther than 1e20 m from its body"},
    {"", "ELEMENTS 7000 1.5 3 0 50 0 50540623456789", "ELEMENTS give a place farther than 1e20 m from the body"},
    {"", "ELEMENTS 7000000 nan 0 0 0 0 51544.5", "ELEMENTS holds a number that is not finite"},
    {"", "ELEMENTS 7000000 1 0 0 0 0 51544.5", "ELEMENTS eccentricity"},
    {"", "POS 1e999 10", "POS holds a number that is not finite"},
    {"", "HEADING nan", "HEADING holds a number that is not finite"},
    {"", "PRPLEVEL 0:0.5 1:nan", "PRPLEVEL holds a level that is not finite"},
    {"Rack", "PRPLEVEL 0:inf", "PRPLEVEL holds a level that is not finite"},
    {"", "ATTACHED 0,Rack1", "ATTACHED is not \"point:point,parent\""},
    {"", "ATTACHED 0:1,", "ATTACHED is not \"point:point,parent\""},
    {"", "ATTACHED -1:0,Rack1", "ATTACHED is not \"point:point,parent\""},
    {"", "DOCKINFO 0:0,Ferry 1:x,Other", "DOCKINFO is not \"port:port,vessel ...\""},
};

std::string ShipText(const RefusedLine& c) {
    return std::string("BEGIN_SHIPS\nRack1:Rack\nEND\nShip:") + c.shipClass + "\n  STATUS Orbiting Earth\n" +
           "  " + c.line + "\nEND\nEND_SHIPS\n";
}

TEST_F(ScenarioRefusal, TextRefusalNamesTheLine) {
    RackVessel::Register();
    for (const RefusedLine& c : kRefused) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(headless::LoadScenario(ShipText(c), &error));
        // Found at 0 means that the message starts with the line number and reason; more words may
        // follow.
        EXPECT_EQ(0U, error.find(std::string("6: ") + c.reason)) << error;
        EXPECT_EQ(0U, oapiGetVesselCount()) << "the rack before the refused line goes too";
    }
}

TEST_F(ScenarioRefusal, FileRefusalNamesFileAndLine) {
    RackVessel::Register();
    const std::string path = ::testing::TempDir() + "carrier.scn";
    const RefusedLine& c = kRefused[0];
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the host opens it.
    std::ofstream(path) << ShipText(c);
    std::string error;
    EXPECT_FALSE(headless::LoadScenarioFile(path.c_str(), &error));
    // Compared in full: from a file, the message has the path and a colon before the line number.
    EXPECT_EQ(path + ":6: " + c.reason + " in this universe", error);
    // A base is taken once the ship's lines are read: still its own line.
    std::ofstream(path) << "BEGIN_SHIPS\nProbe\n  STATUS Landed Earth\n  BASE Cape Canaveral:11\n  HEADING 90\nEND\n"
                           "END_SHIPS\n";
    EXPECT_FALSE(headless::LoadScenarioFile(path.c_str(), &error));
    EXPECT_EQ(path + ":4: no pad 11 at Cape Canaveral (10 pads)", error);
    std::remove(path.c_str());
}

TEST_F(ScenarioRefusal, BrokenSectionsAreRefusedAtTheirLine) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"BEGIN_DESC\nno end\n", "1: BEGIN_DESC without END_DESC"},
        {"BEGIN_DESC\nx\nEND_DESC\nBEGIN_MFD Left\n  TYPE Orbit\n", "4: BEGIN_MFD Left without END_MFD"},
        {"BEGIN_ENVIRONMENT\n  Date MJD nan\nEND_ENVIRONMENT\n", "2: Date holds a number that is not finite"},
        {"\nBEGIN_SHIPS\nA:\n  RPOS 1 2 3\n", "3: ship \"A:\" without END"},
        {"BEGIN_SHIPS\nA two:\nEND\nEND_SHIPS\n", "2: ship name \"A two\" holds a blank"},
        {"BEGIN_SHIPS\nA\rtwo:B\nEND\nEND_SHIPS\n", "2: ship name \"A\rtwo\" holds a blank"},
        {"BEGIN_SHIPS\nA\nEND\nA:B\nEND\nEND_SHIPS\n", "4: cannot create ship \"A\""},
        {"BEGIN_SHIPS\nA\n  XPDR 1\n  NOTE a\0b\nEND\nEND_SHIPS\n"s, "4: the line holds a NUL byte"},
        {"BEGIN_SHIPS\nA\n  STATUS Landed Earth\n  BASE Atlantis:1\nEND\nEND_SHIPS\n", "4: no base \"Atlantis\" on Earth"},
        {"BEGIN_SHIPS\nA\n  BASE Olympus:1\n  STATUS Landed Earth\nEND\nEND_SHIPS\n", "3: no base \"Olympus\" on Earth"},
        {"BEGIN_SHIPS\nA\n  STATUS Landed Moon\n  BASE Brighton Beach:0\nEND\nEND_SHIPS\n",
         "4: no pad 0 at Brighton Beach (6 pads)"},
        {"BEGIN_SHIPS\nA\n  STATUS Landed Earth\n  BASE Al Anbar:1\nEND\nEND_SHIPS\n", "4: no pad 1 at Al Anbar (0 pads)"},
        {"BEGIN_SHIPS\nA\n  STATUS Landed Earth\n  BASE Edwards:x\nEND\nEND_SHIPS\n", "4: BASE is not \"base:pad\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(headless::LoadScenario(c.text, &error));
        EXPECT_EQ(0U, error.find(c.error)) << error;
    }
}

}  // namespace
