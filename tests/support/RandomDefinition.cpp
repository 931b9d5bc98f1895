/*
 * Draws a whole vessel definition from one seed. RandomShape first settles the array sizes, which
 * fix the allocation; then the Fill functions walk the tables, letting RandomFields put a random
 * value into each visited field and afterwards overwriting the kinds and indices that must fit the
 * definition. All of them share one SeededRandom, so the order of the draws is part of the result:
 * adding, dropping or moving a draw changes what existing seeds produce.
 */
#include "RandomDefinition.h"

#include "FieldIo.h"
#include "RecordFields.h"
#include "SeededRandom.h"
#include "TarnhullDefinition.h"

#include <cctype>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace tarnhull::test {

namespace {

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

/// Fields whose values the module never reads.
bool IsUnread(const char* name) {
    // The first three are matched as prefixes, so numbered variants of such a name count as well;
    // the last three must match in full.
    return StartsWith(name, "pad") || StartsWith(name, "reserved") || StartsWith(name, "unnamed") ||
           std::strcmp(name, "animId") == 0 || std::strcmp(name, "posWord") == 0 || std::strcmp(name, "colWord") == 0;
}

/// Fields the generator sets itself: the magic, the counts (nThruster,
/// nGroupLists, ...), which Allocate fixed, and the beacon's active byte,
/// which must agree with spec.active.
bool IsSetByGenerator(const char* name) {
    // An n followed by a capital marks a count, so nMesh is left alone while a field called name
    // is not. A new field that is named this way but is no count would keep its allocated value.
    const bool isCount = name[0] == 'n' && std::isupper(static_cast<unsigned char>(name[1])) != 0;
    return isCount || std::strcmp(name, "magic") == 0 || std::strcmp(name, "active") == 0;
}

/// Gives every field it visits a random value of its type; see RecordFields.h.
class RandomFields {
public:
    RandomFields(SeededRandom& random, bool unreadBytes) : random_(random), unreadBytes_(unreadBytes) {}

    void operator()(const char* name, std::uint8_t& v) {
        if (IsSetByGenerator(name)) {
            return;
        }
        v = IsUnread(name) ? UnreadByte() : static_cast<std::uint8_t>(random_.Bits32());
    }
    void operator()(const char* name, std::uint16_t& v) {
        if (!IsSetByGenerator(name)) {
            // An unread field may still get random bits here: Unread answers false about half the
            // time when unreadBytes_ is set.
            v = static_cast<std::uint16_t>(Unread(name) ? 0 : random_.Bits32());
        }
    }
    void operator()(const char* name, std::int32_t& v) {
        if (!IsSetByGenerator(name)) {
            v = Unread(name) ? 0 : Int();
        }
    }
    void operator()(const char* name, std::uint32_t& v) {
        if (!IsSetByGenerator(name)) {
            // Goes through Int, so most values are small; a negative one wraps, -1 becoming
            // 4294967295.
            v = Unread(name) ? 0 : static_cast<std::uint32_t>(Int());
        }
    }
    /// A 4-byte unsigned field of another type: DWORD on Windows.
    template <class T, std::enable_if_t<tarnhull::kIsOtherU32<T>, int> = 0>
    void operator()(const char* name, T& v) {
        // The value passes through a local because a std::uint32_t reference cannot bind to
        // another type. A field the generator sets comes back unchanged.
        auto word = static_cast<std::uint32_t>(v);
        (*this)(name, word);
        v = word;
    }
    void operator()(const char* name, float& v) { v = Unread(name) ? 0.0f : Float(); }
    void operator()(const char* name, double& v) { v = Unread(name) ? 0.0 : Double(); }
    void operator()(const char* name, VECTOR3& v) {
        (*this)(name, v.x);
        (*this)(name, v.y);
        (*this)(name, v.z);
    }
    // More specialised than the array overload below, so text is filled as a whole and not element
    // by element.
    template <std::size_t N>
    void operator()(const char*, char (&text)[N]) {
        FillText(text, N);
    }
    // Each element is visited under the array's own name, so the unread and generator-set rules
    // apply to all of them alike; nested arrays recurse.
    template <class T, std::size_t N>
    void operator()(const char* name, T (&array)[N]) {
        for (T& e : array) {
            (*this)(name, e);
        }
    }

    /// A double of one of several kinds, always finite.
    double Double() {
        switch (random_.Below(6)) {
        case 0:
            return 0.0;
        case 1:
            return -0.0;
        case 2:
            return random_.Between(-10, 10);
        case 3:
            return random_.Uniform(-1000.0, 1000.0);
        case 4: {
            // Any finite normal value: sign, exponent 1..2046, mantissa.
            const std::uint64_t exponent = 1 + random_.Below(2046);
            const std::uint64_t bits =
                (random_.Bits() & 0x800FFFFFFFFFFFFFull) | (exponent << 52);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        default:
            return random_.Unit();
        }
    }

    float Float() {
        switch (random_.Below(4)) {
        case 0:
            return 0.0f;
        case 1:
            return static_cast<float>(random_.Uniform(-7.0, 7.0));
        case 2: {
            // The same construction for 32 bits: 1..254 leaves out 0 and 255, and the mask keeps
            // the sign and 23 mantissa bits.
            const std::uint32_t exponent = 1 + random_.Below(254);
            const std::uint32_t bits = (random_.Bits32() & 0x807FFFFFu) | (exponent << 23);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        default:
            return -0.0f;
        }
    }

    /// Small values most of the time, any value now and then.
    std::int32_t Int() {
        // Half the draws fall in -3..12, a quarter are zero and a quarter take any 32 bits.
        switch (random_.Below(4)) {
        case 0:
            return 0;
        case 1:
            return static_cast<std::int32_t>(random_.Bits32());
        default:
            return random_.Between(-3, 12);
        }
    }

    std::uint8_t UnreadByte() {
        // With unreadBytes_ off, nothing is drawn here or in Unread, so the sequence shifts: to
        // replay a seed, use the same options too.
        return unreadBytes_ && random_.OneIn(3) ? static_cast<std::uint8_t>(random_.Bits32()) : 0;
    }

private:
    /// Whether an unread field of a wider type stays zero this time.
    bool Unread(const char* name) { return IsUnread(name) && (!unreadBytes_ || random_.OneIn(2)); }

    /// Printable text of any length up to n - 1, then zeros or (unread
    /// bytes) anything after the terminator.
    void FillText(char* text, std::size_t n) {
        std::size_t length = 0;
        switch (random_.Below(4)) {
        case 0:
            length = 0;
            break;
        case 1:
            length = n - 1;
            break;
        default:
            // Below(n) gives at most n - 1, which leaves room for the terminator whichever case is
            // picked.
            length = random_.Below(static_cast<std::uint32_t>(n));
            break;
        }
        for (std::size_t i = 0; i < length; ++i) {
            // 95 characters from the blank (32) to the tilde (126).
            text[i] = static_cast<char>(' ' + random_.Below(95));
        }
        std::memset(text + length, 0, n - length);
        if (unreadBytes_ && random_.OneIn(4)) {
            // Starts one past the terminator at text[length], which has to stay zero for the text
            // to keep its length.
            for (std::size_t i = length + 1; i < n; ++i) {
                const auto byte = static_cast<unsigned char>(random_.Bits32());
                std::memcpy(&text[i], &byte, 1);
            }
        }
    }

    SeededRandom& random_;
    bool unreadBytes_;
};

DefinitionShape RandomShape(SeededRandom& random, int maxRecords) {
    DefinitionShape s;
    if (random.OneIn(32)) {
        return s;  // the header alone
    }
    auto count = [&] { return random.Between(0, maxRecords); };
    s.nPropellant = count();
    // A thruster must name a propellant entry.
    s.nThruster = s.nPropellant > 0 ? count() : 0;
    s.nExhaust = count();
    s.nMesh = count();
    const std::int32_t nAnim = count();
    for (std::int32_t i = 0; i < nAnim; ++i) {
        DefinitionShape::Anim a;
        // Each animation draws its own counts, while the list sizes of all animations go into one
        // flat vector, in animation order.
        a.nGroupLists = count();
        // A component must name a group list of its animation and a mesh.
        a.nComponents = a.nGroupLists > 0 && s.nMesh > 0 ? count() : 0;
        for (std::int32_t k = 0; k < a.nGroupLists; ++k) {
            s.groupListSizes.push_back(static_cast<std::uint32_t>(count()));
        }
        s.anims.push_back(a);
    }
    const std::int32_t nVc = count();
    for (std::int32_t i = 0; i < nVc; ++i) {
        s.vcMfdCounts.push_back(count());
    }
    s.nTouchdownSet = count();
    s.nBeacon = count();
    s.nDock = count();
    s.nCrew = count();
    s.nAero = count();
    return s;
}

/// Kinds that have a meaning, and now and then one that has none.
std::int32_t KindOf(SeededRandom& random, std::int32_t meaningful) {
    // Two picks beyond the meaningful kinds stand for unknown ones. With meaningful = 2, picks 0
    // and 1 are returned as they are, 2 gives -1, and 3 gives a number in 2..1002.
    const std::uint32_t pick = random.Below(static_cast<std::uint32_t>(meaningful) + 2);
    if (pick < static_cast<std::uint32_t>(meaningful)) {
        return static_cast<std::int32_t>(pick);
    }
    return pick == static_cast<std::uint32_t>(meaningful) ? -1 : meaningful + random.Between(0, 1000);
}

void FillThrusters(SeededRandom& random, RandomFields& fields, VesselDef& def) {
    const VesselDefHeader& h = def.header;
    for (std::int32_t i = 0; i < h.nThruster; ++i) {
        ThrusterDef& t = def.tables.thrusters[i];
        VisitThrusterFields(fields, t);
        // Replaces the random value from the visit with a valid index. RandomShape makes thrusters
        // only when there are propellant entries, so the range is not empty.
        t.propellant = static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(h.nPropellant)));
        // Remembers the groups this thruster already names, so none appears twice; a repeated pick
        // leaves its slot at kNoGroup.
        std::vector<bool> named(static_cast<std::size_t>(h.nThrusterGroup), false);
        for (std::int32_t& g : t.groups) {
            g = kNoGroup;
            if (h.nThrusterGroup > 0 && random.OneIn(2)) {
                const std::uint32_t pick = random.Below(static_cast<std::uint32_t>(h.nThrusterGroup));
                if (!named[pick]) {
                    named[pick] = true;
                    g = static_cast<std::int32_t>(pick);
                }
            }
        }
    }
}

void FillExhausts(SeededRandom& random, RandomFields& fields, VesselDef& def) {
    for (std::int32_t i = 0; i < def.header.nExhaust; ++i) {
        ExhaustDef& e = def.tables.exhausts[i];
        VisitExhaustFields(fields, e);
        e.kind = KindOf(random, 2);
        const bool addsFlame = e.kind == kExhaustAtThruster || e.kind == kExhaustAtPos;
        if (addsFlame && def.header.nThruster == 0) {
            // Without thrusters no index could be valid, so the kind is changed instead. Other
            // kinds keep whatever index the visit drew.
            e.kind = 2;  // no flame, so the thruster index is never read
        } else if (addsFlame) {
            e.thruster = static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(def.header.nThruster)));
        }
    }
}

void FillMeshes(SeededRandom& random, RandomFields& fields, VesselDef& def) {
    for (std::int32_t i = 0; i < def.header.nMesh; ++i) {
        MeshDef& m = def.tables.meshes[i];
        VisitMeshFields(fields, m);
        m.kind = KindOf(random, 2);
    }
}

void FillAnims(SeededRandom& random, RandomFields& fields, VesselDef& def) {
    for (std::int32_t i = 0; i < def.header.nAnim; ++i) {
        AnimDef& a = def.tables.anims[i];
        VisitAnimFields(fields, a);
        // Both fields replace what the visit wrote: keyMode is usually 0, and state mostly stays
        // within -2..2 to lie near the small values.
        a.keyMode = random.OneIn(3) ? fields.Int() : 0;
        a.state = random.OneIn(4) ? fields.Int() : random.Between(-2, 2);
        for (std::int32_t k = 0; k < a.nGroupLists; ++k) {
            std::uint32_t* list = a.groupLists[k];
            // list[0] holds the number of entries and must not be overwritten: with list[0] = 3,
            // list[1] to list[3] are filled.
            for (std::uint32_t j = 1; j <= list[0]; ++j) {
                list[j] = static_cast<std::uint32_t>(fields.Int());
            }
        }
        for (std::int32_t c = 0; c < a.nComponents; ++c) {
            // Components are changed through an image, and FromImage stores it back. The kind and
            // indices are set between the visit and that call, since the visit would overwrite
            // them and later changes would be lost.
            ComponentImage m = ImageOf(a.components[c]);
            VisitComponentFields(fields, m);
            m.kind = random.Between(kComponentRotate, kComponentScale);
            // RandomShape gives an animation components only when it has group lists and the
            // definition has meshes, so this range and the next are not empty.
            m.groupList = static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(a.nGroupLists)));
            m.mesh = random.Below(static_cast<std::uint32_t>(def.header.nMesh));
            FromImage(m, a.components[c]);
        }
    }
}

void FillVcs(RandomFields& fields, VesselDef& def) {
    for (std::int32_t i = 0; i < def.header.nVc; ++i) {
        VcDef& v = def.tables.vcs[i];
        VisitVcFields(fields, v);
        // Relies on the visit above leaving nMfd as allocated, which IsSetByGenerator ensures for
        // names of that form.
        for (std::int32_t k = 0; k < v.nMfd; ++k) {
            VisitVcMfdFields(fields, v.mfds[k]);
        }
    }
}

void FillBeacons(SeededRandom& random, RandomFields& fields, bool unreadBytes, VesselDefinition& d) {
    VesselDef& def = d.Def();
    for (std::int32_t i = 0; i < def.header.nBeacon; ++i) {
        BeaconDef& b = def.tables.beacons[i];
        // The file words lie outside the beacon table, in a parallel array under the same index.
        BeaconFileWords& words = d.Extras().beacons[static_cast<std::size_t>(i)];
        BeaconImage<BeaconDef, BeaconFileWords> image{b, words};
        VisitBeaconFields(fields, image);
        b.spec.active = random.OneIn(2);
        // An active beacon's byte is 1 + 0..254, so 1..255 and not zero; without unread bytes it
        // is plainly 1.
        const auto truth = static_cast<std::uint8_t>(unreadBytes ? 1 + random.Below(255) : 1);
        words.active = b.spec.active ? truth : 0;
    }
}

void FillCrew(RandomFields& fields, VesselDef& def) {
    for (std::int32_t i = 0; i < def.header.nCrew; ++i) {
        CrewImage m = ImageOf(def.tables.crew[i]);
        VisitCrewFields(fields, m);
        FromImage(m, def.tables.crew[i]);
    }
}

void FillAero(SeededRandom& random, RandomFields& fields, VesselDef& def) {
    for (std::int32_t i = 0; i < def.header.nAero; ++i) {
        AeroDef& a = def.tables.aero[i];
        VisitAeroFields(fields, a);
        a.kind = KindOf(random, 3);
        // For these two kinds the anim index must be valid or kNoAnim. It is kNoAnim a third of
        // the time, and whenever there are no animations; other kinds keep the visited value.
        const bool readsAnim = a.kind == kAeroControlSurface || a.kind == kAeroDragElement;
        if (readsAnim) {
            a.anim = def.header.nAnim > 0 && !random.OneIn(3)
                         ? static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(def.header.nAnim)))
                         : kNoAnim;
        }
    }
}

}  // namespace

VesselDefinition RandomDefinition(std::uint32_t seed, const RandomDefinitionOptions& options) {
    // The seed fills the low half of the state, so different seeds start from different states.
    SeededRandom random(0x5EED0000ull << 32 | seed);
    VesselDefinition d = VesselDefinition::Allocate(RandomShape(random, options.maxRecords));
    VesselDef& def = d.Def();
    RandomFields fields(random, options.unreadBytes);

    VisitHeaderFields(fields, def.header);
    // Must be settled before FillThrusters, which draws group indices below this number. Once in
    // 16 times it is the upper limit itself.
    def.header.nThrusterGroup = random.OneIn(16) ? kMaxThrusterGroups : random.Between(0, 12);
    for (std::int32_t i = 0; i < def.header.nPropellant; ++i) {
        def.tables.propellant[i] = fields.Double();
    }
    FillThrusters(random, fields, def);
    FillExhausts(random, fields, def);
    FillMeshes(random, fields, def);
    FillAnims(random, fields, def);
    FillVcs(fields, def);
    for (std::int32_t i = 0; i < def.header.nTouchdownSet; ++i) {
        VisitTouchdownSetFields(fields, def.tables.touchdownSets[i]);
    }
    FillBeacons(random, fields, options.unreadBytes, d);
    for (std::int32_t i = 0; i < def.header.nDock; ++i) {
        VisitDockFields(fields, def.tables.docks[i]);
    }
    FillCrew(fields, def);
    FillAero(random, fields, def);

    if (options.unreadBytes && random.OneIn(2)) {
        // The gap is 1 to 8 bytes long; those bytes may happen to be zero as well.
        d.Extras().gap.resize(1 + random.Below(8));
        for (std::uint8_t& byte : d.Extras().gap) {
            byte = static_cast<std::uint8_t>(random.Bits32());
        }
    }
    return d;
}

}  // namespace tarnhull::test
