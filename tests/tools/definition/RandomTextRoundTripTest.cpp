// Seeded random definitions that the module accepts, with unread bytes
// of every kind, survive encoder -> dump text -> reader -> encoder byte
// for byte: the text loses nothing a block holds.

#include "DefinitionDecoder.h"
#include "DefinitionEncoder.h"
#include "DefinitionText.h"
#include "RandomDefinition.h"

#include <gtest/gtest.h>

namespace {

using tarnhull::deftext::ReadDefinitionText;
using tarnhull::deftext::TextReadResult;
using tarnhull::deftext::WriteDefinitionText;

// Takes a seeded definition through encode, decode, text and read, then encodes again and compares
// the two blocks. Comparing encoded bytes rather than fields also covers bytes the module does not
// read. The helper's fatal asserts end only the helper, so both loops that call it check
// HasFatalFailure to stop at the first bad seed, whose number is in the message.
void ExpectRebuilds(std::uint32_t seed, const tarnhull::test::RandomDefinitionOptions& options) {
    const std::vector<std::uint8_t> block = tarnhull::EncodeBlock(tarnhull::test::RandomDefinition(seed, options));
    const tarnhull::DecodeOutcome decoded = tarnhull::DecodeBlock(block.data(), block.size());
    ASSERT_TRUE(decoded.Loaded()) << "seed " << seed;
    const std::string text = WriteDefinitionText(decoded.definition);
    const TextReadResult read = ReadDefinitionText(text, "random.toml", nullptr);
    // A refusal with an empty problem list must not reach front(), which needs at least one
    // element.
    ASSERT_TRUE(read.Accepted()) << "seed " << seed << ": "
                                 << (read.problems.empty() ? "" : read.problems.front().Describe()) << "\n"
                                 << text;
    ASSERT_EQ(block, tarnhull::EncodeBlock(read.definition)) << "seed " << seed << "\n" << text;
}

TEST(RandomTextRoundTrip, AThousandDefinitionsWithUnreadBytesRebuildByteForByte) {
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        ExpectRebuilds(seed, {});
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(RandomTextRoundTrip, PlainDefinitionsRebuildAndTheirTextNamesNoUnreadWord) {
    tarnhull::test::RandomDefinitionOptions plain;
    plain.unreadBytes = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        ExpectRebuilds(seed, plain);
        if (HasFatalFailure()) {
            return;
        }
        // The same seed and options give the definition that ExpectRebuilds has just checked.
        const std::string text = WriteDefinitionText(tarnhull::test::RandomDefinition(seed, plain));
        // gap is sought with its equals sign, so only a key matches, not the same letters in other
        // text.
        for (const char* unread : {"pad", "reserved", "unnamed", "animId", "posWord", "colWord", "gap ="}) {
            ASSERT_EQ(text.find(unread), std::string::npos) << "seed " << seed << " writes " << unread;
        }
    }
}

}  // namespace
