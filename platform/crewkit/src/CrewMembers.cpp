// The crew list: members with their limits, seats, slot order and the
// empty mass the members add to the vessel.
#include "CrewKit.h"

#include "CrewText.h"

namespace {

int ClampedAge(int age) {
    if (age <= 0) {
        return 1;
    }
    return age > 140 ? 140 : age;
}

int ClampedPulse(int pulse) {
    if (pulse < 0) {
        return 0;
    }
    return pulse > 180 ? 180 : pulse;
}

/// 5..300 kg; a weight that is not a number counts as the least, so that
/// it never reaches the vessel's mass.
double ClampedWeight(double weight) {
    // The negated test catches NaN, since each comparison with NaN is false; weight < 5.0 would
    // let it through.
    if (!(weight >= 5.0)) {
        return 5.0;
    }
    return weight > 300.0 ? 300.0 : weight;
}

}  // namespace

bool CrewKit::SetSeats(int newSeats) {
    // A number below the crew aboard is accepted and removes nobody: with 5 members, 3 seats
    // publish -2 free, and HasRoomFor refuses until fewer than 3 remain.
    if (!Ready() || newSeats < 1 || newSeats > kMaxMembers) {
        return false;
    }
    seats = newSeats;
    PublishAirlock();
    return true;
}

bool CrewKit::HasRoomFor(const char* name) const {
    return Ready() && count < seats && count < kMaxMembers && name != nullptr && name[0] != '\0';
}

bool CrewKit::AddMember(const char* name, int age, int pulse, double weight, const char* function) {
    if (!HasRoomFor(name)) {
        return false;
    }
    CrewMember& member = members[count];
    crewkit::CleanName(name, member.name);
    crewkit::CutFunction(function, member.function);
    member.age = ClampedAge(age);
    member.pulse = ClampedPulse(pulse);
    member.weight = ClampedWeight(weight);
    ++count;
    // The limited weight is added, not the argument, so that RemoveMember later subtracts the same
    // amount: 400 kg given adds 300 and takes off 300.
    oapiSetEmptyMass(vessel, oapiGetEmptyMass(vessel) + member.weight);
    PublishAirlock();
    return true;
}

// The slot must be within 0..count-1; it is not checked here.
void CrewKit::RemoveMember(int slot) {
    // Read before the last member overwrites the slot. With 4 aboard, removing slot 1 moves member
    // 3 there, so slot numbers do not stay with a member.
    const double weight = members[slot].weight;
    members[slot] = members[count - 1];
    --count;
    oapiSetEmptyMass(vessel, oapiGetEmptyMass(vessel) - weight);
    PublishAirlock();
}

// AddMember accepts duplicate names; the lowest matching slot wins.
int CrewKit::FindMember(const char* name) const {
    for (int slot = 0; slot < count; ++slot) {
        if (crewkit::SameIgnoringCase(members[slot].name, name)) {
            return slot;
        }
    }
    return -1;
}

int CrewKit::MemberCount() const {
    return Ready() ? count : 0;
}

const char* CrewKit::MemberName(int slot) const {
    if (!Ready() || slot < 0 || slot >= count) {
        return "";
    }
    return members[slot].name;
}

bool CrewKit::GetMember(int slot, CrewMember& member) const {
    if (!Ready() || slot < 0 || slot >= count) {
        return false;
    }
    member = members[slot];
    return true;
}

int CrewKit::FreeSeats() const {
    return Ready() ? seats - count : 0;
}
