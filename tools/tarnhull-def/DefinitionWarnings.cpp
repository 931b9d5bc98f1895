/*
 * Checks the values of a definition that has already been read and collects messages about those
 * that would make the vessel behave oddly, changing nothing. FindWarnings builds a finder for one
 * use; its passes append to a shared list, which is then handed over. The numbers come from the
 * definition, while the place book tells whether the text gave a field, which alters the wording
 * and, for pmi, the check itself. Both must therefore stem from the same reading. Array indices
 * are used unchecked, so counts and references must already be valid.
 */
#include "DefinitionWarnings.h"

#include "NumberText.h"
#include "RecordFields.h"
#include "ThrusterGroupNames.h"

#include <cmath>

namespace tarnhull::deftext {

namespace {

/// A full turn, with the π the project uses everywhere.
constexpr double kFullTurn = 2 * 3.14159265358979;
/// The first and last of the paired attitude groups (pitchup ... back).
constexpr std::int32_t kFirstPairedGroup = 3;
constexpr std::int32_t kLastPairedGroup = 14;
// Groups 0 to 2 lie below both ranges, so an empty one among them brings no warning.
constexpr std::int32_t kFirstUserGroup = 15;

/// The other half of paired attitude group `g` (pitchdown for pitchup).
std::int32_t PairedGroup(std::int32_t g) { return (g - kFirstPairedGroup) % 2 == 0 ? g + 1 : g - 1; }

std::string GroupName(std::int32_t g) {
    const char* name = ThrusterGroupName(g);
    return "thruster group " + std::to_string(g) + (name != nullptr ? std::string(" (") + name + ")" : "");
}

class WarningFinder {
public:
    WarningFinder(const VesselDef& def, const PlaceBook& places) : def_(def), places_(places) {}

    // The order of the passes is the order of the warnings. The list is moved out at the end, so a
    // finder is good for one call.
    std::vector<FieldWarning> Find() {
        Header();
        Thrusters();
        ThrusterGroups();
        Animations();
        for (std::int32_t i = 0; i < def_.header.nCrew; ++i) {
            const RecordPlace crew{RecordKind::Crew, i};
            // The record is packed on 4: its vectors are read through its image.
            const VECTOR3 rot = ImageOf(def_.tables.crew[i]).evaRot;
            const double parts[3] = {rot.x, rot.y, rot.z};
            for (int e = 0; e < 3; ++e) {
                Angle(crew, "evaRot", e, parts[e], DoubleText(parts[e]));
            }
        }
        return std::move(warnings_);
    }

private:
    void Add(const FieldKey& where, std::string message) { warnings_.push_back({where, std::move(message)}); }

    /// "is 0", or "is left out, so it is 0" when the text does not give it.
    std::string Is(const RecordPlace& place, const char* field, const std::string& value) const {
        return places_.IsGiven(place.Field(field)) ? "is " + value : "is left out, so it is " + value;
    }

    /// A value that must be above 0 for the class to fly.
    void Positive(const RecordPlace& place, const char* field, double value, const char* consequence) {
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // reported along with 0 and negative values.
        if (!(value > 0)) {
            Add(place.Field(field), place.Name() + ": " + field + " " + Is(place, field, DoubleText(value)) + ": " +
                                        consequence);
        }
    }

    void Header() {
        const VesselDefHeader& h = def_.header;
        const RecordPlace header;
        Positive(header, "size", h.size, "give the vessel's mean radius in metres, above 0");
        Positive(header, "emptyMass", h.emptyMass, "give the vessel's empty mass in kilograms, above 0");
        // One warning replaces the three that the zero elements would bring. The return also skips
        // whatever follows in this method, so a check unrelated to pmi belongs above this.
        if (!places_.IsGiven(header.Field("pmi"))) {
            Add(header.Field("pmi"), "header: pmi is left out, so it is [0, 0, 0]: the vessel does not turn under "
                                     "thrust; give its principal moments of inertia per unit mass, in m², above 0");
            return;
        }
        const double parts[3] = {h.pmi.x, h.pmi.y, h.pmi.z};
        const char* const axes[3] = {"x", "y", "z"};
        for (int e = 0; e < 3; ++e) {
            if (!(parts[e] > 0)) {
                Add(header.Field("pmi", e), "header: pmi[" + std::to_string(e) + "] is " + DoubleText(parts[e]) +
                                                ": the vessel does not turn about " + axes[e] +
                                                " as it should; moments of inertia per unit mass are above 0");
            }
        }
    }

    void Thrusters() {
        for (std::int32_t i = 0; i < def_.header.nThruster; ++i) {
            const ThrusterDef& t = def_.tables.thrusters[i];
            const RecordPlace thruster{RecordKind::Thruster, i};
            Positive(thruster, "maxThrust", t.maxThrust, "the thruster gives no thrust; give its vacuum thrust in "
                                                         "newtons, above 0");
            Positive(thruster, "isp", t.isp, "give the thruster's vacuum specific impulse in m/s, above 0");
        }
    }

    /// The place of the first thruster's entry naming group `g`; none
    /// (-1 record) when no thruster names it.
    FieldKey FirstEntry(std::int32_t g) const {
        for (std::int32_t i = 0; i < def_.header.nThruster; ++i) {
            for (int k = 0; k < kThrusterGroupSlots; ++k) {
                if (def_.tables.thrusters[i].groups[k] == g) {
                    return RecordPlace{RecordKind::Thruster, i}.Field("groups", k);
                }
            }
        }
        return RecordPlace{RecordKind::Thruster, -1}.Field("");
    }

    // The second element of a key is its record index, which FirstEntry sets to -1 when no
    // thruster names the group.
    static bool Named(const FieldKey& entry) { return std::get<1>(entry) >= 0; }

    void ThrusterGroups() {
        const std::int32_t groups = def_.header.nThrusterGroup;
        for (std::int32_t g = 0; g < groups; ++g) {
            if (Named(FirstEntry(g))) {
                continue;
            }
            // An empty group below 15 is passed over here; the paired ones get their own loop
            // below.
            if (g >= kFirstUserGroup) {
                // One warning for a run of empty user groups.
                std::int32_t last = g;
                while (last + 1 < groups && !Named(FirstEntry(last + 1))) {
                    ++last;
                }
                UserGroups(g, last);
                // Jumps to the end of the run, and the loop's own step moves past it. With 20
                // groups of which 15 and 19 are named, g stops at 16, the run reaches 18, one
                // warning covers 16 to 18, and the loop goes on at 19.
                g = last;
            }
        }
        // Also where the empty half lies beyond nThrusterGroup: the host
        // then has no such group at all.
        for (std::int32_t g = kFirstPairedGroup; g <= kLastPairedGroup; ++g) {
            const FieldKey partner = FirstEntry(PairedGroup(g));
            // Both halves are visited, but a pair brings at most one warning, and none when both
            // are empty. The empty group has no entry to point at, so the warning sits on the slot
            // that names its partner: if 3 is named and 4 is not, it is told at the first slot
            // holding 3.
            if (!Named(FirstEntry(g)) && Named(partner)) {
                Add(partner, GroupName(g) + " has no thrusters, but " + ThrusterGroupName(PairedGroup(g)) +
                                 " has: the vessel is pushed or turned one way only");
            }
        }
    }

    /// Empty user groups `first` to `last`: made by nThrusterGroup, or
    /// because a thruster names a higher group.
    void UserGroups(std::int32_t first, std::int32_t last) {
        const std::int32_t groups = def_.header.nThrusterGroup;
        const std::string which = first == last ? "thruster group " + std::to_string(first) + " has"
                                                : "thruster groups " + std::to_string(first) + " to " +
                                                      std::to_string(last) + " have";
        const std::string them = first == last ? "it" : "them";
        // When the text leaves the count out, it was derived as the highest named group plus one,
        // so groups - 1 is the group that caused the empty ones. With 20 groups the message then
        // blames group 19.
        const std::string why = places_.IsGiven(RecordPlace{}.Field("nThrusterGroup"))
                                    ? "nThrusterGroup = " + std::to_string(groups) + " makes " + them
                                    : (first == last ? "it is" : "they are") + std::string(" made because group ") +
                                          std::to_string(groups - 1) + " is named";
        Add(RecordPlace{}.Field("nThrusterGroup"),
            which + " no thrusters: no thruster's groups names " + them + ", " + why +
                "; number user groups from 15 on");
    }

    void Animations() {
        for (std::int32_t i = 0; i < def_.header.nAnim; ++i) {
            const AnimDef& anim = def_.tables.anims[i];
            const RecordPlace record{RecordKind::Anim, i};
            if (anim.nComponents == 0) {
                Add(record.Field(""), record.Name() + ": has no components: it moves nothing; give each moving "
                                                      "part an [[anim.component]]");
            }
            // One flag per group list, so that an empty list shared by several components is told
            // once, with the first component that uses it.
            std::vector<bool> told(static_cast<std::size_t>(anim.nGroupLists), false);
            for (std::int32_t c = 0; c < anim.nComponents; ++c) {
                const AnimComponentDef& component = anim.components[c];
                const RecordPlace nested{RecordKind::Anim, i, NestedKind::Component, c};
                const auto list = static_cast<std::size_t>(component.groupList);
                if (anim.groupLists[list][0] == 0 && !told[list]) {
                    told[list] = true;
                    const RecordPlace groupList{RecordKind::Anim, i, NestedKind::GroupList, component.groupList};
                    Add(groupList.Field(""), record.Name() + ", group list " + std::to_string(component.groupList) +
                                                 ": holds no mesh groups: component " + std::to_string(c) +
                                                 " moves nothing");
                }
                // The angle is checked for rotating components only. The -1 stands for the field
                // as a whole, and FloatText shows the number in its short float form: 7.1 rather
                // than the long digits of the widened double.
                if (component.kind == kComponentRotate) {
                    Angle(nested, "angle", -1, static_cast<double>(component.angle), FloatText(component.angle));
                }
            }
        }
    }

    /// An angle beyond a full turn; `text` is its value as the record holds it.
    void Angle(const RecordPlace& place, const char* field, int element, double radians, const std::string& text) {
        // The sign does not matter: -90 is told like 90, while 1.57 passes. NaN fails the
        // comparison and infinity is not finite, so neither is reported as an angle in degrees.
        if (!(std::fabs(radians) > kFullTurn) || !std::isfinite(radians)) {
            return;
        }
        const std::string name = element < 0 ? field : std::string(field) + "[" + std::to_string(element) + "]";
        Add(place.Field(field, element),
            place.Name() + ": " + name + " is " + text +
                " radians, more than a full turn (2π): the records take radians; write degrees with their unit, "
                "such as \"90 deg\"");
    }

    const VesselDef& def_;
    const PlaceBook& places_;
    std::vector<FieldWarning> warnings_;
};

}  // namespace

// The finder keeps references to both arguments, which is enough because it is gone when this
// returns.
std::vector<FieldWarning> FindWarnings(const VesselDef& def, const PlaceBook& places) {
    return WarningFinder(def, places).Find();
}

}  // namespace tarnhull::deftext
