// Seeded random definitions of every record kind go through the block and
// back: encoding then decoding gives the same definition, decoding then
// encoding gives the same bytes, and the module's checks accept them. A
// failure names its seed; RandomDefinition(seed) rebuilds the case.

#include "DefinitionCheck.h"
#include "DefinitionCompare.h"
#include "DefinitionDecoder.h"
#include "DefinitionEncoder.h"
#include "RandomDefinition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarnhull::test {
namespace {

// Runs seeds 0 to kCases - 1 through the encoder, the decoder and the checker. ExpectRoundTrip
// does the work for two tests that differ only in their generator options. The other tests guard
// the generator itself: one counts what its definitions contain, so that a round trip cannot pass
// on empty input, and one checks that the seed alone decides the result.
constexpr std::uint32_t kCases = 1000;

// Joins one line per problem, so an empty string means the definition was accepted and a failed
// comparison prints the problems themselves.
std::string Problems(const VesselDef& def) {
    std::string text;
    for (const DefinitionProblem& p : CheckDefinition(def)) {
        text += DescribeProblem(p) + "\n";
    }
    return text;
}

void ExpectRoundTrip(const RandomDefinitionOptions& options) {
    for (std::uint32_t seed = 0; seed < kCases; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const VesselDefinition original = RandomDefinition(seed, options);
        // Checked before encoding, so an invalid random definition is not mistaken for an encoder
        // or decoder error. Each ASSERT leaves the function, so the first failing seed ends the
        // run.
        ASSERT_EQ(Problems(original.Def()), "");

        const std::vector<std::uint8_t> block = EncodeBlock(original);
        ASSERT_FALSE(block.empty());
        const DecodeOutcome decoded = DecodeBlock(block.data(), block.size());
        ASSERT_EQ(decoded.status, LoadStatus::Loaded);
        // Needed beside the byte comparison below: if the encoder dropped a field, the decoded
        // definition would encode to the same bytes again, and only this comparison with the
        // original would notice.
        ASSERT_TRUE(SameDefinition(decoded.definition, original));
        ASSERT_EQ(Problems(decoded.definition.Def()), "");
        ASSERT_EQ(EncodeBlock(decoded.definition), block);
    }
}

TEST(RandomRoundTrip, DefinitionsWithUnreadBytesSurviveTheBlock) { ExpectRoundTrip({}); }

TEST(RandomRoundTrip, DefinitionsWithZeroUnreadBytesSurviveTheBlock) {
    RandomDefinitionOptions options;
    options.unreadBytes = false;
    options.maxRecords = 6;
    ExpectRoundTrip(options);
}

TEST(RandomRoundTrip, TheGeneratorReachesEveryRecordKindAndNestedList) {
    // Over the seeds the round trips use, every array, nested list and
    // ignored part of the block is present at least once, so they carry
    // their weight.
    int withRecords[12] = {};
    int groupIndices = 0, components = 0, mfds = 0, gaps = 0, nonZeroPadding = 0, groupRefs = 0;
    for (std::uint32_t seed = 0; seed < kCases; ++seed) {
        const VesselDefinition d = RandomDefinition(seed);
        const VesselDefHeader& h = d.Def().header;
        // The position in this array is the number a failure prints: "count 3" means nExhaust.
        const std::int32_t counts[12] = {h.nPropellant, h.nThruster,     h.nThrusterGroup, h.nExhaust,
                                         h.nMesh,       h.nAnim,         h.nVc,            h.nTouchdownSet,
                                         h.nBeacon,     h.nDock,         h.nCrew,          h.nAero};
        for (int k = 0; k < 12; ++k) {
            withRecords[k] += counts[k] > 0 ? 1 : 0;
        }
        for (std::int32_t i = 0; i < h.nAnim; ++i) {
            const AnimDef& a = d.Def().tables.anims[i];
            components += a.nComponents;
            for (std::int32_t k = 0; k < a.nGroupLists; ++k) {
                // Adds the count word of the list, so empty lists contribute nothing.
                groupIndices += static_cast<int>(a.groupLists[k][0]);
            }
        }
        for (std::int32_t i = 0; i < h.nVc; ++i) {
            mfds += d.Def().tables.vcs[i].nMfd;
        }
        for (std::int32_t i = 0; i < h.nThruster; ++i) {
            for (const std::int32_t g : d.Def().tables.thrusters[i].groups) {
                // Only slots that name a group count; a thruster whose slots are all kNoGroup adds
                // nothing.
                groupRefs += g != kNoGroup ? 1 : 0;
            }
        }
        gaps += d.Extras().gap.empty() ? 0 : 1;
        nonZeroPadding += h.pad514[0] != 0 || h.reserved1 != 0 ? 1 : 0;
    }
    for (int k = 0; k < 12; ++k) {
        // Each kind must occur in more than 100 of the 1000 definitions, so a kind that turns up
        // only by rare luck fails too.
        EXPECT_GT(withRecords[k], 100) << "count " << k;
    }
    EXPECT_GT(groupIndices, 0);
    EXPECT_GT(components, 0);
    EXPECT_GT(mfds, 0);
    EXPECT_GT(groupRefs, 0);
    EXPECT_GT(gaps, 0);
    EXPECT_GT(nonZeroPadding, 0);
}

TEST(RandomRoundTrip, OneSeedGivesOneDefinition) {
    // The last seed is above 2147483647, the largest signed 32-bit value, so the upper half of the
    // seed range is covered as well.
    for (const std::uint32_t seed : {0u, 7u, 4000000000u}) {
        const VesselDefinition a = RandomDefinition(seed);
        const VesselDefinition b = RandomDefinition(seed);
        EXPECT_TRUE(SameDefinition(a, b)) << seed;
        EXPECT_EQ(EncodeBlock(a), EncodeBlock(b)) << seed;
    }
    // Without this, a generator that ignored its seed would pass the equality checks above.
    EXPECT_NE(EncodeBlock(RandomDefinition(1)), EncodeBlock(RandomDefinition(2)));
}

}  // namespace
}  // namespace tarnhull::test
