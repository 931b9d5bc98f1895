/*
 * Builds the definitions, encoded blocks and temporary files the definition tests work on. A shape
 * fixes the record counts, an allocated definition takes its neutral values from MakeValid, and
 * MakeSample then overwrites them with telling ones whose indices must stay within the shape. From
 * there a definition goes through Encode to bytes, which tests can edit at places computed from
 * the shape alone, cut short, or send through a file. The GoogleTest checks here are non-fatal, so
 * a helper goes on and still returns a value after one fails.
 */
#include "DefinitionSamples.h"

#include "BlockLocation.h"
#include "DefinitionEncoder.h"
#include "DefinitionFile.h"
#include "ProgramRun.h"
#include "TarnhullDefinition.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace tarnhull::test {

namespace {

// Three different components, so that swapped or repeated ones show: V(3.0) is 3.0, 3.25, 3.5.
VECTOR3 V(double base) { return VECTOR3{base, base + 0.25, base + 0.5}; }

// Leaves alone the record counts that allocation put in the header; overwriting one would make it
// disagree with the arrays.
void FillHeader(VesselDefHeader& h) {
    std::strcpy(h.name1, "Sample class");
    // Bytes after the terminator are kept too.
    h.name1[200] = 'x';
    // Fills the whole array and leaves no terminator, so this name cannot be read as a C string.
    std::memset(h.name2, 'n', sizeof h.name2);
    for (std::size_t i = 0; i < sizeof h.pad514; ++i) {
        h.pad514[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    h.size = 12.5;
    h.emptyMass = 4200.0;
    h.pmi = V(3.0);
    h.crossSections = V(20.0);
    h.rotDrag = V(0.1);
    h.gearAnim = 2;
    h.pad612[1] = 0x5A;
    h.cameraOffset = V(-1.0);
    h.muLng = 0.1;
    h.muLat = 0.5;
    h.cwZPos = 0.2;
    h.cwZNeg = 0.3;
    h.cwX = 0.4;
    h.cwY = 0.6;
    h.pitchMomentScale = 1e-4;
    h.bankMomentScale = 2e-4;
    h.transponder = 5;
    h.navRadios = 2;
    h.reserved1 = -77;
    h.pad716[3] = 0xEE;
    // Compares equal to 0.0 and differs only in the sign bit, so only a comparison of bits notices
    // when it is lost.
    h.reserved2 = -0.0;
    h.albedo[0] = 255;
    h.albedo[1] = 128;
    h.albedo[2] = 0;
    h.reserved3 = 0x99;
    h.pad732[0] = 0x11;
    h.gravityGradientDamping = 20.0;
    h.wingAspect = 7.0;
    h.wingEffectiveness = 2.5;
    h.maxWheelbrakeForce = 2e5;
    h.visLimit = 1e-3;
    h.spotVisLimit = 1e-4;
    h.vcEnabled = 1;
    h.nThrusterGroup = 3;
    h.pad836[2] = 0x42;
}

}  // namespace

DefinitionShape SampleShape() {
    DefinitionShape s;
    s.nPropellant = 2;
    s.nThruster = 3;
    s.nExhaust = 3;
    s.nMesh = 2;
    // Each pair is group lists, then components. The middle animation has neither.
    s.anims = {{2, 3}, {0, 0}, {1, 1}};
    // One flat list for all animations, in order: the first takes sizes 2 and 0, the second takes
    // none, the third takes 3. Its length must equal the sum of the group list counts above.
    s.groupListSizes = {2, 0, 3};
    s.vcMfdCounts = {2, 0};
    s.nTouchdownSet = 2;
    s.nBeacon = 2;
    s.nDock = 2;
    s.nCrew = 3;
    s.nAero = 3;
    return s;
}

VesselDefinition MakeValid(const DefinitionShape& shape) {
    VesselDefinition d = VesselDefinition::Allocate(shape);
    VesselDef& def = d.Def();
    for (std::int32_t i = 0; i < def.header.nThruster; ++i) {
        for (std::int32_t& g : def.tables.thrusters[i].groups) {
            // Allocation leaves 0 here, which would put each thruster in group 0.
            g = kNoGroup;
        }
    }
    // Index fields at 0 need something to name.
    if (def.header.nThruster > 0 && def.header.nPropellant == 0) {
        ADD_FAILURE() << "thrusters need a propellant entry";
    }
    return d;
}

// The loop bounds and fixed indices below repeat the counts in SampleShape; change the two
// together, or records are left unfilled or written past their array.
VesselDefinition MakeSample() {
    VesselDefinition d = MakeValid(SampleShape());
    VesselDef& def = d.Def();
    DefTables& t = def.tables;
    FillHeader(def.header);

    t.propellant[0] = 1000.0;
    t.propellant[1] = 250.5;

    for (int i = 0; i < 3; ++i) {
        ThrusterDef& x = t.thrusters[i];
        x.pos = V(i);
        x.dir = VECTOR3{0.0, 0.0, 1.0};
        x.maxThrust = 1e5 * (i + 1);
        x.isp = 3000.0 + i;
        x.ispRef = 2500.0 + i;
        x.pRef = 101.4e3;
        // Gives 0, 1, 0, all within the two propellant entries.
        x.propellant = i % 2;
        x.pad116[0] = static_cast<std::uint8_t>(0x70 + i);
    }
    // These four entries name groups 0 to 2, matching the nThrusterGroup of 3 set in FillHeader;
    // the other slots keep kNoGroup.
    t.thrusters[0].groups[0] = 0;
    t.thrusters[1].groups[3] = 2;
    t.thrusters[1].groups[5] = 0;
    t.thrusters[2].groups[7] = 1;

    for (int i = 0; i < 3; ++i) {
        ExhaustDef& x = t.exhausts[i];
        x.thruster = i;
        x.unnamed4 = 1000 + i;
        x.kind = i;  // 0, 1 and a kind without a flame
        x.pad12[2] = 0x33;
        x.lscale = 10.0 + i;
        x.wscale = 1.0 + i;
        x.pos = V(5.0 + i);
        x.dir = VECTOR3{0.0, 0.0, -1.0};
    }

    std::strcpy(t.meshes[0].file, "Sample\\Hull");
    t.meshes[0].kind = kMeshFromFile;
    t.meshes[0].unnamed260 = 0x12345678;
    t.meshes[0].visibility = 3;
    t.meshes[0].pad266[1] = 0xCD;
    t.meshes[1].kind = 7;
    t.meshes[1].visibility = 0xFFFF;

    for (int i = 0; i < 3; ++i) {
        AnimDef& a = t.anims[i];
        a.animId = 0xDEAD0000u + static_cast<std::uint32_t>(i);
        a.keyMode = i == 1 ? 1 : 0;
        a.key = 0x20 + i;
        a.state = i - 2;
        a.speed = 0.5 + i;
        a.position = 0.25 * i;
        a.initialState = 0.125 * i;
    }
    // Entries start at index 1. Word 0 is the list's leading word, the extra 4 bytes per list in
    // OffsetsOf, and stays as allocated.
    std::uint32_t* list0 = t.anims[0].groupLists[0];
    list0[1] = 4;
    list0[2] = 9;
    std::uint32_t* list2 = t.anims[2].groupLists[0];
    list2[1] = 0xFFFFFFFFu;
    list2[2] = 1;
    list2[3] = 2;
    for (int c = 0; c < 3; ++c) {
        AnimComponentDef& x = t.anims[0].components[c];
        x.mesh = c % 2;
        x.kind = c;
        // Gives 0, 0, 1, so the last component names the list that has no entries.
        x.groupList = c == 2 ? 1 : 0;
        x.ref = V(c);
        x.vec = V(10.0 + c);
        x.angle = 1.5707964f;
        x.state0 = 0.0;
        x.state1 = 0.5 + 0.25 * c;
    }
    AnimComponentDef& solo = t.anims[2].components[0];
    solo.mesh = 1;
    solo.kind = kComponentRotate;
    // A NaN with payload bits. It is copied as bytes because float conversions need not keep the
    // payload, and as a NaN never equals itself, only a comparison of bits can match it.
    std::uint32_t nanBits = 0x7FC01234u;
    std::memcpy(&solo.angle, &nanBits, sizeof nanBits);

    for (int i = 0; i < 2; ++i) {
        VcDef& v = t.vcs[i];
        v.cameraOffset = V(0.1 * i);
        v.cameraDir = VECTOR3{0.0, 0.0, 1.0};
        v.shiftFwd = V(0.2);
        v.shiftLeft = V(0.3);
        v.shiftRight = V(0.4);
        v.neighbours[0] = -1;
        // The two records name each other: 0 holds 1 and 1 holds 0.
        v.neighbours[1] = 1 - i;
        v.neighbours[2] = -1;
        v.neighbours[3] = -1;
        v.hudMesh = 1;
        v.hudGroup = 17 + static_cast<std::uint32_t>(i);
        v.hudCentre = V(0.05);
        v.hudSize = 0.15;
    }
    // Only the first record has MFDs; the shape gives the second a count of 0, so its array has no
    // element to write.
    t.vcs[0].mfds[0] = VcMfdDef{1, 30, 0};
    t.vcs[0].mfds[1] = VcMfdDef{1, 31, 1};

    for (int i = 0; i < 2; ++i) {
        t.touchdownSets[i] = TouchdownSet{V(i), V(i + 1.0), V(i + 2.0)};
    }

    for (int i = 0; i < 2; ++i) {
        BeaconDef& b = t.beacons[i];
        b.spec.shape = static_cast<std::uint32_t>(i);
        b.spec.size = 0.5;
        b.spec.falloff = 0.4;
        b.spec.period = 1.0 + i;
        b.spec.duration = 0.1;
        b.spec.tofs = 0.3 * i;
        b.spec.active = i == 0;
        b.pos = V(2.0 * i);
        b.col = VECTOR3{1.0, 0.5 * i, 0.0};
        BeaconFileWords& w = d.Extras().beacons[i];
        w.posWord = 0x00401000u + static_cast<std::uint32_t>(i);
        w.colWord = 0;
        w.pad12[3] = 0x44;
        // Agrees with spec.active on being nonzero, but 2 is a value that a plain true would not
        // give back, so the word has to be kept for itself.
        w.active = i == 0 ? 2 : 0;
        w.pad57[6] = 0x57;
    }

    for (int i = 0; i < 2; ++i) {
        t.docks[i] = DockDef{V(i), VECTOR3{0.0, 1.0, 0.0}, VECTOR3{0.0, 0.0, 1.0}};
    }
    for (int i = 0; i < 3; ++i) {
        t.crew[i] = CrewDef{V(i), V(-i), V(0.5), 4 + i};
    }

    for (int i = 0; i < 3; ++i) {
        AeroDef& a = t.aero[i];
        a.kind = i;
        a.type = i == 0 ? 1 : 5;
        a.axis = 2;
        a.coef = 0.1 * (i + 1);
        a.area = 20.0 + i;
        a.aspectRatio = 6.0;
        a.ref = V(-i);
    }
    t.aero[0].anim = 77;  // an airfoil never reads it
    t.aero[1].anim = kNoAnim;
    // Index 2 is the last of the three animations.
    t.aero[2].anim = 2;

    // Five bytes, while the record sizes in OffsetsOf are all multiples of 4, so the tail behind
    // the gap loses that alignment.
    d.Extras().gap = {1, 2, 3, 0, 0xFF};
    return d;
}

Bytes Encode(const VesselDefinition& definition) {
    Bytes block = EncodeBlock(definition);
    EXPECT_FALSE(block.empty());
    return block;
}

// Fixed-size records are multiplied out; animations and vcs vary in length and are walked one by
// one. For SampleShape, counted from the end of the header, thrusters start at 16, exhausts at
// 376, meshes at 616, anims at 1152, vcs at 1648 and the gap at 2964.
SectionOffsets OffsetsOf(const DefinitionShape& shape) {
    SectionOffsets o{};
    o.propellant = kHeaderFileSize;
    o.thrusters = o.propellant + 8u * static_cast<std::size_t>(shape.nPropellant);
    o.exhausts = o.thrusters + 120u * static_cast<std::size_t>(shape.nThruster);
    o.meshes = o.exhausts + 80u * static_cast<std::size_t>(shape.nExhaust);
    o.anims = o.meshes + 268u * static_cast<std::size_t>(shape.nMesh);
    std::size_t at = o.anims;
    std::size_t list = 0;
    for (const DefinitionShape::Anim& a : shape.anims) {
        at += 48;
        for (int k = 0; k < a.nGroupLists; ++k) {
            // The list index runs on across animations, as groupListSizes is flat. A list of 3
            // entries takes 4 + 12 = 16 bytes.
            at += 4 + 4u * shape.groupListSizes[list++];
        }
        at += 80u * static_cast<std::size_t>(a.nComponents);
    }
    o.vcs = at;
    for (const std::int32_t n : shape.vcMfdCounts) {
        at += 180 + 12u * static_cast<std::size_t>(n);
    }
    o.touchdownSets = at;
    o.beacons = o.touchdownSets + 72u * static_cast<std::size_t>(shape.nTouchdownSet);
    o.docks = o.beacons + 112u * static_cast<std::size_t>(shape.nBeacon);
    o.crew = o.docks + 72u * static_cast<std::size_t>(shape.nDock);
    o.aero = o.crew + 76u * static_cast<std::size_t>(shape.nCrew);
    o.gap = o.aero + 64u * static_cast<std::size_t>(shape.nAero);
    return o;
}

// Little-endian whatever the host: bytes 78 56 34 12 give 0x12345678. Each byte is widened before
// its shift, since a promoted int could overflow at 24 bits. Reading past the end throws from
// at().
std::uint32_t GetU32(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes.at(offset)) | (static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8) |
           (static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16) |
           (static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24);
}

// The inverse of GetU32. It overwrites in place and never grows the block; past the end it throws,
// with the bytes before that point already written.
void PutU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Needs a block of at least 8 bytes and a bodySize no larger than the block. The magic is the
// first of the two trailing words, hence 8 from the end.
Bytes CutBody(const Bytes& block, std::size_t bodySize) {
    const std::uint32_t magic = GetU32(block, block.size() - 8);
    Bytes cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(bodySize));
    EXPECT_TRUE(AppendTail(cut, magic));
    return cut;
}

// Must be called while a test runs, as current_test_info() is null otherwise. A second call in the
// same test with the same suffix overwrites the first file.
std::string WriteTestFile(const Bytes& bytes, const char* suffix) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised test names hold '/'.
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    // The same tests run in two programs at once (the decoder as built, and
    // field by field): the process keeps their files apart.
    const std::string path =
        ::testing::TempDir() + "definition_" + std::to_string(program_run::ProcessId()) + "_" + name + suffix;
    // Binary mode keeps Windows from turning each 0x0A byte into two.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (file != nullptr) {
        // An empty vector may have a null data(), which fwrite should not be given; the file is
        // still created, with no bytes.
        if (!bytes.empty()) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        }
        std::fclose(file);
    }
    return path;
}

// The file has to stay until the load returns, so it is removed only afterwards.
DecodeOutcome LoadFromFile(const Bytes& block) {
    const std::string path = WriteTestFile(block);
    DecodeOutcome out = LoadDefinitionFile(path.c_str());
    std::remove(path.c_str());
    return out;
}

}  // namespace tarnhull::test
