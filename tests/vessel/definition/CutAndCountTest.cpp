// Blocks cut short and hostile counts: every count is checked against the
// bytes left before the trailing words, and the refusal names the place,
// whether the block is decoded from memory or read from its file.

#include "DefinitionDecoder.h"
#include "DefinitionSamples.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnhull::test {
namespace {

/// The sample without a gap: its last array ends where the tail begins.
Bytes SampleBlock() {
    VesselDefinition d = MakeSample();
    // Left in, the gap would put spare bytes between the last array and the trailing words, and a
    // cut of a few bytes could fall there instead of inside an aerodynamic element.
    d.Extras().gap.clear();
    return Encode(d);
}

/// Where a refusal lies; field null: anywhere.
struct Place {
    // The fixed-size arrays are placed under Header, with both indices -1 and the name of their
    // count as the field; Anim and Vc give the index of one record.
    RecordKind record;
    int recordIndex;
    // Set for group lists, where nestedIndex counts the lists within their animation; otherwise
    // None and -1.
    NestedKind nested;
    int nestedIndex;
    const char* field;
};

void ExpectRefusedAt(const DecodeOutcome& out, LoadStatus status, const Place& at, const std::string& name) {
    EXPECT_EQ(out.status, status) << name << ": " << LoadStatusName(out.status);
    // The block's kind is still told, but the definition must stay None: records decoded before
    // the bad place are not handed out.
    EXPECT_EQ(out.kind, BlockKind::Static) << name;
    EXPECT_EQ(out.definition.Kind(), BlockKind::None) << name;
    // One problem exactly, since decoding stops at the first place that does not fit. A failure
    // here leaves this helper alone, so the caller's next check still runs.
    ASSERT_EQ(out.problems.size(), 1u) << name;
    if (at.field == nullptr) {
        return;
    }
    const DefinitionProblem& p = out.problems[0];
    EXPECT_EQ(p.record, at.record) << name << ": " << DescribeProblem(p);
    EXPECT_EQ(p.recordIndex, at.recordIndex) << name << ": " << DescribeProblem(p);
    EXPECT_EQ(p.nested, at.nested) << name << ": " << DescribeProblem(p);
    EXPECT_EQ(p.nestedIndex, at.nestedIndex) << name << ": " << DescribeProblem(p);
    // Compares the characters; the two pointers may differ.
    EXPECT_STREQ(p.field, at.field) << name << ": " << DescribeProblem(p);
}

/// ExpectRefusedAt for `block` decoded from memory and loaded from its file.
void ExpectBlockRefusedAt(const Bytes& block, LoadStatus status, const Place& at, const std::string& name) {
    ExpectRefusedAt(DecodeBlock(block.data(), block.size()), status, at, name);
    ExpectRefusedAt(LoadFromFile(block), status, at, name + " (from its file)");
}

TEST(Cut, InsideEveryArrayGroupListAndMfdListLoadsNothing) {
    const Bytes block = SampleBlock();
    const SectionOffsets o = OffsetsOf(SampleShape());
    // Animation 0: record, list 0 (n = 2) at +48, list 1 (n = 0) at +60,
    // three components at +64; animation 1 at +304; animation 2 at +352
    // with its list (n = 3) at +400. Cockpit position 0 with two MFD
    // entries at +180; position 1 at +204.
    struct Case {
        const char* name;
        std::size_t body;
        Place at;
    };
    // Each body size ends inside the part it names. For "components", 164 is 64 + 80 + 20: the
    // first 80-byte component is whole and the second has 20 bytes. For "group list indices", 56
    // leaves the count 2 and one index of 4 bytes. A cut within a fixed part names the record, as
    // in "animation"; a cut within counted entries names the count.
    const Case cases[] = {
        {"header", 839, {RecordKind::Header, -1, NestedKind::None, -1, "header"}},
        {"propellant", o.propellant + 12, {RecordKind::Header, -1, NestedKind::None, -1, "nPropellant"}},
        {"thrusters", o.thrusters + 130, {RecordKind::Header, -1, NestedKind::None, -1, "nThruster"}},
        {"exhausts", o.exhausts + 1, {RecordKind::Header, -1, NestedKind::None, -1, "nExhaust"}},
        {"meshes", o.meshes + 468, {RecordKind::Header, -1, NestedKind::None, -1, "nMesh"}},
        {"animation record", o.anims + 47, {RecordKind::Anim, 0, NestedKind::None, -1, "animation"}},
        {"group list count", o.anims + 50, {RecordKind::Anim, 0, NestedKind::GroupList, 0, "n"}},
        {"group list indices", o.anims + 56, {RecordKind::Anim, 0, NestedKind::GroupList, 0, "n"}},
        {"empty group list", o.anims + 62, {RecordKind::Anim, 0, NestedKind::GroupList, 1, "n"}},
        {"components", o.anims + 164, {RecordKind::Anim, 0, NestedKind::None, -1, "nComponents"}},
        {"later animation", o.anims + 314, {RecordKind::Anim, 1, NestedKind::None, -1, "animation"}},
        {"later group list", o.anims + 410, {RecordKind::Anim, 2, NestedKind::GroupList, 0, "n"}},
        {"later component", o.anims + 495, {RecordKind::Anim, 2, NestedKind::None, -1, "nComponents"}},
        {"cockpit position", o.vcs + 100, {RecordKind::Vc, 0, NestedKind::None, -1, "cockpit position"}},
        {"MFD entries", o.vcs + 193, {RecordKind::Vc, 0, NestedKind::None, -1, "nMfd"}},
        {"later cockpit position", o.vcs + 383, {RecordKind::Vc, 1, NestedKind::None, -1, "cockpit position"}},
        {"touchdown sets", o.touchdownSets + 73, {RecordKind::Header, -1, NestedKind::None, -1, "nTouchdownSet"}},
        {"beacons", o.beacons + 5, {RecordKind::Header, -1, NestedKind::None, -1, "nBeacon"}},
        {"docks", o.docks + 100, {RecordKind::Header, -1, NestedKind::None, -1, "nDock"}},
        {"crew", o.crew + 227, {RecordKind::Header, -1, NestedKind::None, -1, "nCrew"}},
        {"aerodynamic elements", o.aero + 191, {RecordKind::Header, -1, NestedKind::None, -1, "nAero"}},
    };
    // Ties the computed offsets to the encoded block: the arrays end at the gap's offset and 8
    // bytes of trailing words follow. If the two disagreed, the cuts below would land in other
    // records than their names say.
    ASSERT_EQ(o.gap + 8, block.size());
    for (const Case& c : cases) {
        ExpectBlockRefusedAt(CutBody(block, c.body), LoadStatus::Truncated, c.at, c.name);
    }
    // The problem's wording is checked once, on the cut at +100 of cockpit position 0. The at()
    // call throws on an empty list, so an accepted block fails the test instead of being read past
    // its end.
    const Bytes cut = CutBody(block, o.vcs + 100);
    EXPECT_EQ(DescribeProblem(DecodeBlock(cut.data(), cut.size()).problems.at(0)),
              "cockpit position 0: cockpit position is cut short by the trailing words");
}

TEST(Cut, ByAnyNumberOfBytesWithANewTailLoadsNothing) {
    const Bytes block = SampleBlock();
    const std::size_t body = block.size() - 8;
    // The uncut block must load, so that the refusals below come from the cuts.
    ASSERT_EQ(DecodeBlock(block.data(), block.size()).status, LoadStatus::Loaded);
    // Cut by up to 8 bytes, the last record would reach exactly into the
    // old tail's place if the tail were read as data.
    for (std::size_t k = 1; k <= 8; ++k) {
        ExpectBlockRefusedAt(CutBody(block, body - k), LoadStatus::Truncated,
                             {RecordKind::Header, -1, NestedKind::None, -1, "nAero"}, "cut by " + std::to_string(k));
    }
    // Unlike the table of the test above, this sweep also ends the body exactly between two
    // records or arrays, and at 0 bytes. The field is not checked, as it changes with the place of
    // the cut.
    for (std::size_t size = 0; size < body; ++size) {
        const Bytes cut = CutBody(block, size);
        const DecodeOutcome outcomes[] = {DecodeBlock(cut.data(), cut.size()), LoadFromFile(cut)};
        for (const DecodeOutcome& out : outcomes) {
            EXPECT_EQ(out.status, LoadStatus::Truncated) << size;
            EXPECT_EQ(out.definition.Kind(), BlockKind::None) << size;
        }
    }
}

// One 32-bit count overwritten in an otherwise intact block, with the refusal it must cause;
// offset counts from the start of the block.
struct CountCase {
    const char* name;
    std::size_t offset;
    std::uint32_t value;
    LoadStatus status;
    Place at;
};

TEST(HostileCounts, AreRefusedBeforeTheirRecordsAreReserved) {
    const Bytes block = SampleBlock();
    const std::size_t body = block.size() - 8;
    const SectionOffsets o = OffsetsOf(SampleShape());
    // A pattern for the places in the header: the empty field is replaced by inHeader before use.
    const Place header{RecordKind::Header, -1, NestedKind::None, -1, ""};
    const auto inHeader = [&](const char* field) {
        Place p = header;
        p.field = field;
        return p;
    };
    const std::uint32_t minus1 = 0xFFFFFFFFu;
    std::vector<CountCase> cases;
    struct HeaderCount {
        const char* field;
        std::size_t offset;
    };
    const HeaderCount counts[] = {
        {"nPropellant", 788}, {"nThruster", 792}, {"nExhaust", 800},      {"nMesh", 804},
        {"nAnim", 808},       {"nVc", 812},       {"nTouchdownSet", 816}, {"nBeacon", 820},
        {"nDock", 824},       {"nCrew", 828},     {"nAero", 832},
    };
    for (const HeaderCount& c : counts) {
        // Offsets 808 and 812 are nAnim and nVc. Their records vary in size, so no single
        // multiplication shows that the count is too large, and the refusal may come from a record
        // further on.
        const bool variable = c.offset == 808 || c.offset == 812;
        cases.push_back({c.field, c.offset, minus1, LoadStatus::NegativeCount, inHeader(c.field)});
        // The largest positive count passes the sign check and must be stopped by the bytes left.
        cases.push_back({c.field, c.offset, 0x7FFFFFFFu, LoadStatus::Truncated,
                         variable ? Place{RecordKind::Header, -1, NestedKind::None, -1, nullptr} : inHeader(c.field)});
        // The most negative 32-bit value, which has no positive counterpart: negating it would not
        // give a usable count.
        cases.push_back({c.field, c.offset, 0x80000000u, LoadStatus::NegativeCount, inHeader(c.field)});
    }
    // Counts whose records would fit in the file, but not in what is left
    // after the arrays before them.
    cases.push_back({"nPropellant", 788, static_cast<std::uint32_t>((body - 840) / 8 + 1), LoadStatus::Truncated,
                     inHeader("nPropellant")});
    cases.push_back({"nAero", 832, 4, LoadStatus::Truncated, inHeader("nAero")});
    // The crew array still fits by taking bytes that belong to the aerodynamic elements, so the
    // shortage shows one array later, at nAero.
    cases.push_back({"nCrew", 828, 4, LoadStatus::Truncated, inHeader("nAero")});
    // Animations and cockpit positions vary in size: the refusal names the
    // record that runs out of bytes, wherever the excess count leads.
    const Place somewhere{RecordKind::Header, -1, NestedKind::None, -1, nullptr};
    cases.push_back({"nAnim", 808, 4, LoadStatus::Truncated, somewhere});

    const Place anim0{RecordKind::Anim, 0, NestedKind::None, -1, ""};
    const auto inAnim0 = [&](const char* field) {
        Place p = anim0;
        p.field = field;
        return p;
    };
    const Place list0{RecordKind::Anim, 0, NestedKind::GroupList, 0, "n"};
    const Place vc0{RecordKind::Vc, 0, NestedKind::None, -1, "nMfd"};
    const std::size_t nGroupLists = o.anims + 40;
    const std::size_t nComponents = o.anims + 44;
    const std::size_t listSize = o.anims + 48;
    const std::size_t nMfd = o.vcs + 176;
    const std::size_t afterCount0 = body - (o.anims + 52);
    cases.push_back({"nGroupLists", nGroupLists, minus1, LoadStatus::NegativeCount, inAnim0("nGroupLists")});
    // The lists vary in size: bytes beyond the real lists are read as further list counts, so the
    // place of the refusal is left open.
    cases.push_back({"nGroupLists", nGroupLists, 0x7FFFFFFFu, LoadStatus::Truncated, somewhere});
    cases.push_back({"nComponents", nComponents, minus1, LoadStatus::NegativeCount, inAnim0("nComponents")});
    cases.push_back({"nComponents", nComponents, 0x7FFFFFFFu, LoadStatus::Truncated, inAnim0("nComponents")});
    // Less than the whole body, but more than remains after the header. With a body of 8000 bytes
    // this is 99 components, or 7920 bytes, where at most 7160 follow the 840-byte header.
    cases.push_back({"nComponents", nComponents, static_cast<std::uint32_t>(body / 80 - 1), LoadStatus::Truncated,
                     inAnim0("nComponents")});
    // A group list's count is taken as unsigned: all bits set is a very large count and gives
    // Truncated, where the other counts give NegativeCount.
    cases.push_back({"n", listSize, 0xFFFFFFFFu, LoadStatus::Truncated, list0});
    // 2^30 indices: 2^32 bytes, which is 0 in 32-bit arithmetic.
    cases.push_back({"n", listSize, 0x40000000u, LoadStatus::Truncated, list0});
    // One index more than fits before the trailing words; it would fit if those 8 bytes were
    // counted as data.
    cases.push_back({"n", listSize, static_cast<std::uint32_t>(afterCount0 / 4 + 1), LoadStatus::Truncated, list0});
    cases.push_back({"nMfd", nMfd, minus1, LoadStatus::NegativeCount, vc0});
    cases.push_back({"nMfd", nMfd, 0x7FFFFFFFu, LoadStatus::Truncated, vc0});
    // 0x15555556 entries of 12 bytes: 8 bytes in 32-bit arithmetic.
    cases.push_back({"nMfd", nMfd, 0x15555556u, LoadStatus::Truncated, vc0});

    for (const CountCase& c : cases) {
        // A fresh copy for each case, so that one wrong count is tested at a time.
        Bytes patched = block;
        PutU32(patched, c.offset, c.value);
        // Shown as signed, so 0xFFFFFFFF appears as -1 in a failure message.
        const std::string name = std::string(c.name) + " = " + std::to_string(static_cast<std::int32_t>(c.value));
        ExpectBlockRefusedAt(patched, c.status, c.at, name);
    }
}

TEST(HostileCounts, NegativeThrusterGroupCountIsAValueProblem) {
    Bytes block = SampleBlock();
    // Offset 796 lies between nThruster and nExhaust. A negative value here gives InvalidValues,
    // not NegativeCount, and the problem carries the value itself.
    PutU32(block, 796, 0xFFFFFFFFu);
    const DecodeOutcome out = DecodeBlock(block.data(), block.size());
    EXPECT_EQ(out.status, LoadStatus::InvalidValues);
    EXPECT_EQ(out.definition.Kind(), BlockKind::None);
    // Further problems may follow; the first must be this one.
    ASSERT_FALSE(out.problems.empty());
    EXPECT_STREQ(out.problems[0].field, "nThrusterGroup");
    EXPECT_EQ(out.problems[0].value, -1);
}

}  // namespace
}  // namespace tarnhull::test
