// Reading a definition text: the layers of the text and its bases are
// merged, the shape of the definition (how many records of each kind,
// group lists, components, MFD entries) is taken from the arrays, the
// definition is allocated to that shape, and every field is read by the
// field lists of RecordFields.h. The module's own checks then run on the
// result, and each problem they find is given the place of its field.

#include "DefinitionText.h"

#include "DefinitionCheck.h"
#include "DefinitionWarnings.h"
#include "NumberText.h"
#include "RecordArrays.h"
#include "RecordFields.h"
#include "TextFieldReader.h"
#include "TextLayers.h"
#include "TextProblems.h"

#include "TomlParser.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tarnhull::deftext {

namespace {

// Records() returns a reference, so a key without records needs an empty list that outlives the
// call; a local one would dangle.
const std::vector<TextRecord> kNoRecords;

// Turns merged text layers into a definition in strict order: count the records, allocate, fill
// the fields, run the module's checks, then look for warnings. Filling also notes the place of
// each field in places_, which the last two steps use to point back into the text. One object
// serves one reading, since places_ and explicitGroups_ are not reset.
class DefinitionReader {
public:
    DefinitionReader(TextLayers& layers, TextProblems& problems, TextProblems& warnings)
        : layers_(layers), problems_(problems), warnings_(warnings) {}

    /// The definition of the layers; kind None when a problem was found.
    /// The warnings of an accepted definition are reported.
    VesselDefinition Read() {
        // A generator text has no records to shape or fields to fill, so it branches off before
        // any of the steps below.
        if (layers_.top.count(kGeneratorKey) != 0) {
            return ReadGenerator();
        }
        // Shape() may report problems and still returns counts. A malformed nested array counts as
        // empty there, so Fill() can go on and report further problems in the same run without
        // stepping into the bad array.
        DefinitionShape shape = Shape();
        VesselDefinition definition = VesselDefinition::Allocate(shape);
        Fill(definition);
        // The module's checks wait until the text itself was read without a problem; otherwise
        // they would judge values that the text never properly gave.
        if (problems_.Any()) {
            return VesselDefinition();
        }
        Check(definition.Def());
        if (problems_.Any()) {
            return VesselDefinition();
        }
        // Warnings go to their own list, so they leave the definition accepted.
        Warn(definition.Def());
        return definition;
    }

private:
    const std::vector<TextRecord>& Records(const char* key) const {
        const auto it = layers_.records.find(key);
        return it == layers_.records.end() ? kNoRecords : it->second;
    }

    // Clamps instead of wrapping: 3000000000 entries give 2147483647, not a negative count.
    static std::int32_t Count(std::size_t n) { return static_cast<std::int32_t>(n > INT32_MAX ? INT32_MAX : n); }

    /// The place where a record without a given key stands.
    static toml::source_region Start(const TextRecord& record) { return record.table->source(); }

    const toml::node* Key(const TextRecord& record, const char* key) const {
        const auto it = record.keys.find(key);
        return it == record.keys.end() ? nullptr : it->second;
    }

    /// An animation's group lists; null (with a problem) when malformed.
    const toml::array* GroupLists(const TextRecord& record, int index) {
        const toml::node* node = Key(record, kGroupListsKey);
        if (node == nullptr) {
            return nullptr;
        }
        const toml::array* lists = node->as_array();
        // The flag ends both loops at the first element of the wrong type, which is then reported
        // at the place of the whole groupLists value. An index that is no integer or out of range
        // is reported at its own place and returns at once.
        bool ok = lists != nullptr;
        for (std::size_t k = 0; ok && k < lists->size(); ++k) {
            const toml::array* list = lists->get(k)->as_array();
            ok = list != nullptr;
            for (std::size_t j = 0; ok && j < list->size(); ++j) {
                const toml::value<std::int64_t>* g = list->get(j)->as_integer();
                // The range is that of the 32-bit place the index is stored in later: -1 and
                // 4294967296 are refused here, so the cast in FillAnim loses nothing.
                if (g == nullptr || g->get() < 0 || g->get() > UINT32_MAX) {
                    problems_.Add(*list->get(j), "animation " + std::to_string(index) + ", group list " +
                                                     std::to_string(k) + ": index " + std::to_string(j) +
                                                     " must be a mesh group index, an integer in 0..4294967295");
                    return nullptr;
                }
            }
        }
        if (!ok) {
            problems_.Add(*node, "animation " + std::to_string(index) +
                                     ": groupLists must be an array of arrays of mesh group indices, "
                                     "e.g. [[0, 1], [4]]");
            return nullptr;
        }
        return lists;
    }

    /// A nested array of tables; null (with a problem) when malformed.
    const toml::array* Nested(const TextRecord& record, const char* key, const char* arrayKey,
                              const std::string& owner) {
        const toml::node* node = Key(record, key);
        if (node == nullptr) {
            return nullptr;
        }
        const toml::array* array = node->as_array();
        if (array == nullptr || !array->is_array_of_tables()) {
            problems_.Add(*node, owner + ": " + key + " must be an array of tables, each written [[" + arrayKey +
                                     "." + key + "]]");
            return nullptr;
        }
        return array;
    }

    // Counts everything Allocate must make room for. Fill() later indexes the tables by the same
    // record lists, so a record kind counted here must be filled from the same key.
    DefinitionShape Shape() {
        DefinitionShape shape;
        shape.nPropellant = Count(Records("propellant").size());
        shape.nThruster = Count(Records("thruster").size());
        shape.nExhaust = Count(Records("exhaust").size());
        shape.nMesh = Count(Records("mesh").size());
        const std::vector<TextRecord>& anims = Records("anim");
        for (std::size_t i = 0; i < anims.size(); ++i) {
            DefinitionShape::Anim a;
            if (const toml::array* lists = GroupLists(anims[i], static_cast<int>(i))) {
                a.nGroupLists = Count(lists->size());
                for (const toml::node& list : *lists) {
                    // The sizes of all animations' lists go into one flat sequence, and
                    // nGroupLists tells how many belong to each. Animation 0 with [[0, 1], [4]]
                    // and animation 1 with [[2]] give the sizes 2, 1, 1 and the counts 2, 1. The
                    // order of the pushes must therefore follow the animations.
                    shape.groupListSizes.push_back(static_cast<std::uint32_t>(list.as_array()->size()));
                }
            }
            if (const toml::array* components = Nested(anims[i], kComponentKey, "anim", "animation " + std::to_string(i))) {
                a.nComponents = Count(components->size());
            }
            shape.anims.push_back(a);
        }
        const std::vector<TextRecord>& vcs = Records("vc");
        for (std::size_t i = 0; i < vcs.size(); ++i) {
            const toml::array* mfds = Nested(vcs[i], kMfdKey, "vc", "cockpit position " + std::to_string(i));
            // One entry is pushed for each cockpit position, 0 when it has no MFDs, so that counts
            // and positions stay in step.
            shape.vcMfdCounts.push_back(mfds != nullptr ? Count(mfds->size()) : 0);
        }
        shape.nTouchdownSet = Count(Records("touchdownSet").size());
        shape.nBeacon = Count(Records("beacon").size());
        shape.nDock = Count(Records("dock").size());
        shape.nCrew = Count(Records("crew").size());
        shape.nAero = Count(Records("aero").size());
        return shape;
    }

    /// Reads the records of one array with `visit(reader, record index)`.
    template <class Visit>
    void FillArray(const char* key, RecordKind kind, Visit visit) {
        const std::vector<TextRecord>& records = Records(key);
        for (std::size_t i = 0; i < records.size(); ++i) {
            RecordPlace place{kind, static_cast<int>(i)};
            // The reader gets the start of the record's table as the place for what has no key of
            // its own, and the record's kind and index as the prefix under which its fields'
            // places are noted.
            TextFieldReader reader(records[i].keys, Start(records[i]), place, problems_, places_);
            reader.AlsoValid(kIndexKey);
            visit(reader, static_cast<int>(i), records[i]);
            // Comes after the visit, which is where the field names are asked for; reported
            // earlier, known keys would look unknown.
            reader.ReportUnknownKeys();
        }
    }

    void FillHeader(VesselDef& def) {
        KeyNodes header;
        for (const auto& [key, node] : layers_.top) {
            // The gap is no header field: FillGap reads it from the same layer, so it is kept out
            // of the keys this reader sees.
            if (key != kGapKey) {
                header[key] = node;
            }
        }
        const toml::source_region fileStart = layers_.files.front()->source();
        TextFieldReader reader(header, fileStart, RecordPlace{}, problems_, places_);
        // The visitor leaves magic and the derived counts as Allocate set them.
        VisitHeaderFields(reader, def.header);
        for (const RecordArray& array : kRecordArrays) {
            reader.AlsoValid(array.key);
        }
        for (const char* key : {kBaseKey, kGapKey, kGeneratorKey}) {
            reader.AlsoValid(key);
        }
        reader.ReportUnknownKeys();
        // Tests for the key, not the value: an explicit nThrusterGroup = 0 also counts as given
        // and switches the derivation off.
        explicitGroups_ = header.count("nThrusterGroup") != 0;
    }

    /// One more than the highest group a thruster names, when the text does
    /// not give nThrusterGroup; its place is that of the naming entry.
    void DeriveThrusterGroups(VesselDef& def) {
        if (explicitGroups_) {
            return;
        }
        std::int32_t groups = 0;
        // Starts at the header field itself and moves to a thruster entry once one names a group.
        FieldKey from = RecordPlace{}.Field("nThrusterGroup");
        for (std::int32_t i = 0; i < def.header.nThruster; ++i) {
            for (int k = 0; k < kThrusterGroupSlots; ++k) {
                const std::int32_t g = def.tables.thrusters[i].groups[k];
                // Negative numbers and values from kNoGroup up do not raise the count. Thrusters
                // with groups [0, 9999] and [14] give 15. The strict comparison keeps the first
                // entry that names the highest group as the place.
                if (g >= 0 && g < kNoGroup && g + 1 > groups) {
                    groups = g + 1;
                    from = RecordPlace{RecordKind::Thruster, i}.Field("groups", k);
                }
            }
        }
        def.header.nThrusterGroup = groups;
        // Files the entry's place under the header field as well, so a complaint about a count
        // that stands nowhere in the text points to the thruster entry that caused it.
        if (const toml::source_region* place = places_.Find(from)) {
            places_.Put(RecordPlace{}.Field("nThrusterGroup"), *place);
        }
    }

    void FillAnim(AnimDef& anim, int i, const TextRecord& record, TextFieldReader& reader) {
        VisitAnimFields(reader, anim);
        // Both keys hold nested arrays that the field list does not read; they are marked as used
        // and valid here, before FillArray asks for the unknown keys.
        reader.Used().insert(kGroupListsKey);
        reader.Used().insert(kComponentKey);
        reader.AlsoValid(kGroupListsKey);
        reader.AlsoValid(kComponentKey);
        // With no group lists counted, the value may be absent or malformed, so it is not fetched
        // at all; with a count above 0, Shape() has already checked each element and the unchecked
        // as_array() and as_integer() calls below hold.
        if (const toml::array* lists = anim.nGroupLists > 0 ? GroupListsQuiet(record) : nullptr) {
            for (std::int32_t k = 0; k < anim.nGroupLists; ++k) {
                const toml::array& list = *lists->get(static_cast<std::size_t>(k))->as_array();
                places_.Put(RecordPlace{RecordKind::Anim, i, NestedKind::GroupList, k}.Field(""), list.source());
                for (std::size_t j = 0; j < list.size(); ++j) {
                    // The indices start at element 1 and element 0 is left as allocated: a list
                    // [4, 7] fills elements 1 and 2.
                    anim.groupLists[k][1 + j] = static_cast<std::uint32_t>(list.get(j)->as_integer()->get());
                }
            }
        }
        // May be null when the animation has no component key; the loop then runs zero times and
        // does not touch it.
        const toml::node* components = Key(record, kComponentKey);
        for (std::int32_t c = 0; c < anim.nComponents; ++c) {
            const toml::table& table = *components->as_array()->get(static_cast<std::size_t>(c))->as_table();
            KeyNodes keys = KeysOf(table);
            TextFieldReader nested(keys, table.source(), RecordPlace{RecordKind::Anim, i, NestedKind::Component, c},
                                   problems_, places_);
            // The fields are read into a zeroed image in the form of the text's keys, so a key
            // left out gives 0 unless the field list sets another value; FromImage then converts
            // the whole to the component record.
            ComponentImage m{};
            VisitComponentFields(nested, m);
            FromImage(m, anim.components[c]);
            nested.ReportUnknownKeys();
        }
    }

    // Like GroupLists but without checks or messages, since Shape() has already reported what is
    // wrong and a second call would report it twice.
    const toml::array* GroupListsQuiet(const TextRecord& record) const {
        const toml::node* node = Key(record, kGroupListsKey);
        return node != nullptr ? node->as_array() : nullptr;
    }

    // The map borrows pointers to the table's nodes, so it must not outlive the parsed text.
    static KeyNodes KeysOf(const toml::table& table) {
        KeyNodes keys;
        for (auto&& [key, node] : table) {
            keys[std::string(key.str())] = &node;
        }
        return keys;
    }

    // Works as FillAnim does for components: the nested mfd array is marked as known, then each of
    // its tables gets its own reader, so unknown keys are reported for that MFD entry.
    void FillVc(VcDef& vc, int i, const TextRecord& record, TextFieldReader& reader) {
        VisitVcFields(reader, vc);
        reader.Used().insert(kMfdKey);
        reader.AlsoValid(kMfdKey);
        const toml::node* mfds = Key(record, kMfdKey);
        for (std::int32_t m = 0; m < vc.nMfd; ++m) {
            const toml::table& table = *mfds->as_array()->get(static_cast<std::size_t>(m))->as_table();
            KeyNodes keys = KeysOf(table);
            TextFieldReader nested(keys, table.source(), RecordPlace{RecordKind::Vc, i, NestedKind::Mfd, m},
                                   problems_, places_);
            VisitVcMfdFields(nested, vc.mfds[m]);
            nested.ReportUnknownKeys();
        }
    }

    void FillGap(DefinitionExtras& extras) {
        const auto it = layers_.top.find(kGapKey);
        if (it == layers_.top.end()) {
            return;
        }
        const toml::value<std::string>* s = it->second->as_string();
        // A value that is no string and a string that is no proper hex both end as an empty
        // optional, so one message covers both.
        const std::optional<std::vector<std::uint8_t>> bytes = s != nullptr ? BytesFromHex(s->get()) : std::nullopt;
        if (!bytes) {
            problems_.Add(*it->second, "gap must be a string of hex digits, two per byte");
            return;
        }
        extras.gap = *bytes;
    }

    // The header goes first because it settles whether nThrusterGroup was given, and the
    // derivation goes last because it needs the groups of all thrusters. The tables already have
    // their final size, so each record is written in place by its index.
    void Fill(VesselDefinition& definition) {
        VesselDef& def = definition.Def();
        DefinitionExtras& extras = definition.Extras();
        const DefTables& t = def.tables;
        FillHeader(def);
        FillGap(extras);
        FillArray("propellant", RecordKind::Propellant, [&](TextFieldReader& r, int i, const TextRecord&) {
            r("maxMass", t.propellant[i]);
        });
        FillArray("thruster", RecordKind::Thruster, [&](TextFieldReader& r, int i, const TextRecord&) {
            VisitThrusterFields(r, t.thrusters[i]);
        });
        FillArray("exhaust", RecordKind::Exhaust, [&](TextFieldReader& r, int i, const TextRecord&) {
            VisitExhaustFields(r, t.exhausts[i]);
        });
        FillArray("mesh", RecordKind::Mesh,
                  [&](TextFieldReader& r, int i, const TextRecord&) { VisitMeshFields(r, t.meshes[i]); });
        FillArray("anim", RecordKind::Anim, [&](TextFieldReader& r, int i, const TextRecord& record) {
            FillAnim(t.anims[i], i, record, r);
        });
        FillArray("vc", RecordKind::Vc,
                  [&](TextFieldReader& r, int i, const TextRecord& record) { FillVc(t.vcs[i], i, record, r); });
        FillArray("touchdownSet", RecordKind::TouchdownSet, [&](TextFieldReader& r, int i, const TextRecord&) {
            VisitTouchdownSetFields(r, t.touchdownSets[i]);
        });
        FillArray("beacon", RecordKind::Beacon, [&](TextFieldReader& r, int i, const TextRecord&) {
            BeaconDef& beacon = t.beacons[i];
            BeaconImage<BeaconDef, BeaconFileWords> b{beacon, extras.beacons[static_cast<std::size_t>(i)]};
            VisitBeaconFields(r, b);
            // Any non-zero byte switches the beacon on: 2 in the file words gives true in the
            // record.
            beacon.spec.active = b.words.active != 0;
        });
        FillArray("dock", RecordKind::Dock,
                  [&](TextFieldReader& r, int i, const TextRecord&) { VisitDockFields(r, t.docks[i]); });
        FillArray("crew", RecordKind::Crew, [&](TextFieldReader& r, int i, const TextRecord&) {
            // Read through a zeroed image, as components are, because the text's fields differ in
            // form from the crew record.
            CrewImage m{};
            VisitCrewFields(r, m);
            FromImage(m, t.crew[i]);
        });
        FillArray("aero", RecordKind::Aero,
                  [&](TextFieldReader& r, int i, const TextRecord&) { VisitAeroFields(r, t.aero[i]); });
        DeriveThrusterGroups(def);
    }

    /// Tells `message` at the place of the field `where`, else of the
    /// header, else of the whole file.
    void AddAt(TextProblems& to, const FieldKey& where, const std::string& message) const {
        const toml::source_region* place = places_.Find(where);
        if (place == nullptr) {
            // Serves checks on fields the text left out, which may have no place of their own.
            place = places_.Find(RecordPlace{}.Field(""));
        }
        if (place != nullptr) {
            to.Add(*place, message);
        } else {
            to.AddFile(layers_.mainFile, message);
        }
    }

    /// The module's checks, each problem at the place of its field.
    void Check(const VesselDef& def) {
        for (const DefinitionProblem& p : CheckDefinition(def)) {
            // Builds the same kind of key that the readers used to note places; a problem in
            // component 1 of animation 2 thus finds that component's field and not the
            // animation's.
            const RecordPlace record{p.record, p.recordIndex, p.nested, p.nestedIndex};
            AddAt(problems_, record.Field(p.field, p.element), DescribeProblem(p));
        }
    }

    /// What makes the accepted definition fly wrong, each at its field.
    void Warn(const VesselDef& def) {
        // Takes places_ as well as the definition, so it must run after Fill() has noted the
        // places.
        for (const FieldWarning& w : FindWarnings(def, places_)) {
            AddAt(warnings_, w.where, w.message);
        }
    }

    // Gathers all problems before it gives up: stray top-level keys, records, the blob, unknown
    // keys in the table and the gap are each looked at even if an earlier one failed.
    VesselDefinition ReadGenerator() {
        const toml::node* generator = layers_.top.at(kGeneratorKey);
        for (const auto& [key, node] : layers_.top) {
            if (key != kGeneratorKey && key != kGapKey) {
                problems_.Add(*node, "unknown key " + key + ": a [generator] definition holds only its blob and gap");
            }
        }
        for (const auto& [key, records] : layers_.records) {
            // A record kind with an empty list is let pass; otherwise one message at its first
            // record stands for the whole kind.
            if (!records.empty()) {
                problems_.Add(records.front().table->source(),
                              key + ": a [generator] definition holds no records, only its blob and gap");
            }
        }
        const toml::table* table = generator->as_table();
        const toml::node* blob = table != nullptr ? table->get(kBlobKey) : nullptr;
        const std::optional<std::vector<std::uint8_t>> bytes =
            blob != nullptr && blob->is_string() ? BytesFromHex(blob->as_string()->get()) : std::nullopt;
        if (!bytes) {
            // When generator is no table or has no blob, there is no blob node to point to, so the
            // place is that of the generator value.
            problems_.Add(blob != nullptr ? *blob : *generator,
                          "generator: blob must be a string of hex digits, two per byte");
        }
        if (table != nullptr) {
            for (auto&& [key, node] : *table) {
                if (key.str() != kBlobKey) {
                    problems_.Add(node, "generator: unknown key " + std::string(key.str()) + " (it holds only blob)");
                }
            }
        }
        // FillGap writes into a definition's extras, but the real definition needs the finished
        // gap when it is made, so an empty one holds it meanwhile.
        VesselDefinition scratch = VesselDefinition::ForGenerator(nullptr, 0);
        FillGap(scratch.Extras());
        // The order of the two tests matters: missing bytes have always added a problem above, so
        // the optional is read only when it holds a value. The size limit keeps the cast to 32
        // bits below from cutting the length.
        if (problems_.Any() || bytes->size() > UINT32_MAX - 16) {
            return VesselDefinition();
        }
        return VesselDefinition::ForGenerator(bytes->data(), static_cast<std::uint32_t>(bytes->size()),
                                              scratch.Extras().gap);
    }

    TextLayers& layers_;
    TextProblems& problems_;
    TextProblems& warnings_;
    // Filled while fields are read, then used by DeriveThrusterGroups, Check and Warn to turn a
    // field into its place in the text.
    PlaceBook places_;
    bool explicitGroups_ = false;
};

}  // namespace

// Line and column appear only when the line is above 0: "a.toml:12:5: tag: message" with a place,
// "a.toml: tag: message" without. An empty file name prints as (text).
std::string TextProblem::Describe(const std::string& tag) const {
    std::string text = file.empty() ? std::string("(text)") : file;
    if (line > 0) {
        text += ":" + std::to_string(line) + ":" + std::to_string(column);
    }
    return text + ": " + (tag.empty() ? "" : tag + ": ") + message;
}

TextReadResult ReadDefinitionText(std::string_view text, const std::string& fileName, const TextSource& source) {
    TextReadResult result;
    TextProblems problems(result.problems);
    TextLayers layers;
    // If the layers cannot be loaded, the result goes back with the problems found so far and a
    // definition left as constructed, which Accepted() refuses.
    if (!LoadTextLayers(text, fileName, source, layers, problems)) {
        return result;
    }
    TextProblems warnings(result.warnings);
    // The reader keeps references to the layers and both lists, so they are declared before it and
    // live until Read() returns.
    DefinitionReader reader(layers, problems, warnings);
    result.definition = reader.Read();
    return result;
}

bool ReadTextFile(const std::string& path, std::string& text) {
    // Binary mode keeps line ends as they stand on file, with no translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return false;
    }
    // Set only at the end, so the caller's text is untouched when false is returned. An empty file
    // is no failure: it gives an empty text and true.
    text = buffer.str();
    return true;
}

TextReadResult ReadDefinitionFile(const std::string& path) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        TextReadResult result;
        result.problems.push_back(TextProblem{path, 0, 0, "cannot read the file"});
        return result;
    }
    // The path doubles as the file name, so bases are resolved relative to it and places name it;
    // the same disk reader then fetches the bases.
    return ReadDefinitionText(text, path, ReadTextFile);
}

}  // namespace tarnhull::deftext
