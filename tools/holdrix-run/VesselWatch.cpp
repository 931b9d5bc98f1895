/*
 * Keeps one record per vessel and turns host events and polled states into timeline entries.
 * Events arrive through the listener that Start installs, while jettison and crew states are
 * compared with the record in CheckStates, after each step. Inertia and cross section changes are
 * held back and merged; each new entry first flushes them, which keeps the timeline in order.
 * Records stay in their vector after a vessel is deleted, so an index handed out earlier still
 * means the same vessel.
 */
#include "VesselWatch.h"

#include "ClassFallbacks.h"

#include "CrewKit.h"
#include "HeadlessHost.h"
#include "Holdrix.h"

#include <cmath>
#include <cstring>

namespace runner {
namespace {

/// The crew kit's airlock point on the vessel, or null.
AttachmentHandle FindAirlock(VESSEL& v) {
    const unsigned count = v.AttachmentCount(false);
    for (unsigned i = 0; i < count; ++i) {
        AttachmentHandle point = v.GetAttachmentHandle(false, i);
        const char* id = v.GetAttachmentId(point);
        if (id != nullptr && std::strcmp(id, CrewKit::kAirlockId) == 0) {
            return point;
        }
    }
    return nullptr;
}

/// Free seats the airlock point shows (its rotation vector's z).
double FreeSeats(VESSEL& v, AttachmentHandle airlock) {
    // The host fills all three vectors; position and direction are read only because the call
    // demands them.
    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    v.GetAttachmentParams(airlock, pos, dir, rot);
    return rot.z;
}

/// The smallest change of empty mass the timeline tells, kg.
constexpr double kToldMassChange = 1.0;

std::string Vector(const VECTOR3& v) {
    return Format("(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
}

}  // namespace

VesselWatch::VesselWatch(Timeline& timeline) : timeline(timeline) {}

VesselWatch::~VesselWatch() {
    Stop();
}

// Vessels already present are tracked before the listener is installed, so they get no "created"
// entry. Track itself writes nothing, which is why refusals are told in a second loop. The closing
// CheckStates reports jettisons already under way, since each record starts with inJettison false.
void VesselWatch::Start() {
    const int count = static_cast<int>(oapiGetVesselCount());
    // The 16 spare places let some vessels be created during the run before the vector has to move
    // its records.
    vessels.reserve(static_cast<std::size_t>(count) + 16);
    for (int i = 0; i < count; ++i) {
        Track(oapiGetVesselByIndex(i));
    }
    headless::SetEventListener(this);
    installed = true;
    for (const WatchedVessel& w : vessels) {
        if (w.refused) {
            TellRefused(w);
        }
    }
    animations.Start(*this);
    CheckStates();
}

// The host's listener is cleared only while it is still this object, so one installed later by
// someone else stays. The destructor relies on this to leave the host no pointer to a dead watch;
// a second call does nothing.
void VesselWatch::Stop() {
    if (installed && headless::InstalledEventListener() == this) {
        headless::SetEventListener(nullptr);
    }
    installed = false;
}

int VesselWatch::IndexOf(ObjectHandle vessel) const {
    const auto it = index.find(vessel);
    return it == index.end() ? -1 : it->second;
}

// The pointer goes into the vector, so it holds only until Track next adds a record.
WatchedVessel* VesselWatch::Find(ObjectHandle vessel) {
    const int i = IndexOf(vessel);
    return i < 0 ? nullptr : &vessels[static_cast<std::size_t>(i)];
}

// A handle without an interface or one already tracked is ignored, so calling this twice for a
// vessel neither doubles its record nor counts its carrier twice.
void VesselWatch::Track(ObjectHandle vessel) {
    VESSEL* v = oapiGetVesselInterface(vessel);
    if (v == nullptr || IndexOf(vessel) >= 0) {
        return;
    }
    WatchedVessel watched;
    watched.handle = vessel;
    watched.name = v->GetName();
    watched.className = v->GetClassName() != nullptr ? v->GetClassName() : "";
    watched.iface = v;
    watched.carrier = Holdrix::HasVesselHoldrix(v);
    // A module's vessel asks the library to register it; with every entry
    // taken the library refuses it without a word.
    watched.refused = !watched.carrier && liveCarriers >= kHoldrixMaxCarriers && headless::IsModuleVessel(vessel);
    // Counted after the refusal test above, so that test sees only the carriers tracked earlier.
    // VesselDeleting takes the count down again.
    if (watched.carrier) {
        ++liveCarriers;
    }
    watched.airlock = FindAirlock(*v);
    if (watched.airlock != nullptr) {
        // The seats found now are the baseline; only later changes are told as crew movement.
        watched.freeSeats = FreeSeats(*v, watched.airlock);
    }
    watched.emptyMass = v->GetEmptyMass();
    v->GetPMI(watched.pmi);
    v->GetCrossSections(watched.crossSections);
    // The size before the push is the new record's position: with three records present, the
    // fourth gets index 3.
    index[vessel] = static_cast<int>(vessels.size());
    vessels.push_back(std::move(watched));
}

std::string VesselWatch::NameOf(ObjectHandle vessel) {
    if (const WatchedVessel* w = Find(vessel)) {
        return w->name;
    }
    VESSEL* v = oapiGetVesselInterface(vessel);
    return v != nullptr ? v->GetName() : "(none)";
}

// The payload library's slot number is preferred; the host's point index serves when the parent is
// no carrier or the library does not list the child.
std::string VesselWatch::PlaceOn(ObjectHandle parent, ObjectHandle child, int pointIndex) {
    const WatchedVessel* p = Find(parent);
    if (p != nullptr && p->carrier) {
        const int slot = Holdrix::GetIndexOfPayload(p->iface, child);
        if (slot >= 0) {
            return Format("slot %d", slot);
        }
    }
    return Format("point %d", pointIndex);
}

// Pending caps resets go first because they happened earlier than the entry about to be added.
void VesselWatch::Emit(const WatchedVessel& vessel, const std::string& what) {
    FlushCaps();
    timeline.Add(headless::SimulationTime(), vessel.name, what);
}

void VesselWatch::TellRefused(const WatchedVessel& vessel) {
    Emit(vessel, Format("not a carrier: the payload library holds %d carriers already; its payload lines are saved "
                        "as read",
                        kHoldrixMaxCarriers));
}

void VesselWatch::Tell(const std::string& vessel, const std::string& what) {
    FlushCaps();
    timeline.Add(headless::SimulationTime(), vessel, what);
}

void VesselWatch::TellFallback(const std::string& vessel, const std::string& what) {
    Tell(vessel, what);
    ++fallbacks;
    if (messages != nullptr) {
        std::fprintf(messages, "holdrix-run: %s: %s\n", vessel.c_str(), what.c_str());
    }
}

void VesselWatch::ClassFellBack(ObjectHandle vessel, const char* className, const char* reason) {
    VESSEL* v = oapiGetVesselInterface(vessel);
    TellFallback(v != nullptr ? v->GetName() : "", FallbackText(className, reason));
}

// Each entry carries the time stored in the record, not the present one, so it is added to the
// timeline directly instead of through Emit. The counter spares the scan of all vessels when
// nothing is pending.
void VesselWatch::FlushCaps() {
    if (capsPendingCount == 0) {
        return;
    }
    capsPendingCount = 0;
    for (WatchedVessel& w : vessels) {
        if (w.capsPending) {
            w.capsPending = false;
            timeline.Add(w.capsTime, w.name,
                         "caps reset: pmi " + Vector(w.pmi) + ", cross sections " + Vector(w.crossSections));
        }
    }
}

// Only transitions are told, and the new state is stored before it is emitted. If free seats go
// from 2 to 3, someone has left the vessel: "crew out, 3 seats free".
void VesselWatch::CheckStates() {
    for (WatchedVessel& w : vessels) {
        if (w.handle == nullptr) {
            continue;
        }
        if (w.carrier) {
            const bool running = Holdrix::IsInJettison(w.iface);
            if (running != w.inJettison) {
                w.inJettison = running;
                Emit(w, running ? "jettison start" : "jettison end");
            }
        }
        if (w.airlock != nullptr) {
            const double seats = FreeSeats(*w.iface, w.airlock);
            if (seats != w.freeSeats) {
                const bool out = seats > w.freeSeats;
                w.freeSeats = seats;
                Emit(w, Format("crew %s, %.0f seats free", out ? "out" : "in", seats));
            }
        }
    }
    // Brings out resets that no other entry has flushed, so none stays pending past this check.
    FlushCaps();
}

void VesselWatch::StepEnded() {
    animations.AfterStep(*this);
    CheckStates();
}

void VesselWatch::VesselCreated(ObjectHandle vessel) {
    Track(vessel);
    // Track may have declined the vessel, in which case nothing is told.
    if (const WatchedVessel* w = Find(vessel)) {
        Emit(*w, "created, class " + (w->className.empty() ? std::string("(plain)") : w->className));
        if (w->refused) {
            TellRefused(*w);
        }
    }
}

// The record is emptied, not erased: removing it would shift the positions the index holds for
// later vessels. Null pointers make CheckStates skip it, and dropping the handle from the index
// lets a reused handle be tracked as a new vessel.
void VesselWatch::VesselDeleting(ObjectHandle vessel) {
    WatchedVessel* w = Find(vessel);
    if (w == nullptr) {
        return;
    }
    Emit(*w, "deleted");
    if (w->capsPending) {
        w->capsPending = false;
        --capsPendingCount;
    }
    if (w->carrier) {
        --liveCarriers;
    }
    w->handle = nullptr;
    w->iface = nullptr;
    w->airlock = nullptr;
    index.erase(vessel);
}

void VesselWatch::Attached(ObjectHandle parent, ObjectHandle child, int pointIndex) {
    if (const WatchedVessel* p = Find(parent)) {
        Emit(*p, "attached " + NameOf(child) + " in " + PlaceOn(parent, child, pointIndex));
    }
}

void VesselWatch::Detached(ObjectHandle parent, ObjectHandle child, int pointIndex,
                           const VECTOR3& separation) {
    if (const WatchedVessel* p = Find(parent)) {
        // The length of the separation vector: (0, 3, 4) is told as 5.00 m/s.
        const double speed =
            std::sqrt(separation.x * separation.x + separation.y * separation.y + separation.z * separation.z);
        Emit(*p, "released " + NameOf(child) + " from " + PlaceOn(parent, child, pointIndex) +
                     Format(" at %.2f m/s", speed));
    }
}

void VesselWatch::FocusChanged(ObjectHandle previous, ObjectHandle focus) {
    if (const WatchedVessel* f = Find(focus)) {
        Emit(*f, "takes the focus" + (previous != nullptr ? " from " + NameOf(previous) : std::string()));
    }
}

// The comparison is with the mass last told, not last set, so small steps add up. After 1000 kg
// was told, 999.6 and 999.3 stay silent and 999.0 is told.
void VesselWatch::EmptyMassSet(ObjectHandle vessel, double emptyMass) {
    WatchedVessel* w = Find(vessel);
    // A carried payload burning propellant moves the carrier's empty mass a
    // little every step; the timeline tells changes of a kilogram or more.
    if (w != nullptr && std::fabs(emptyMass - w->emptyMass) >= kToldMassChange) {
        w->emptyMass = emptyMass;
        Emit(*w, Format("empty mass %.2f kg", emptyMass));
    }
}

// The first change fixes the time and raises the counter once per vessel; later ones only replace
// the values. Inertia set at 10.0 s and cross sections at 10.5 s, with no entry in between, become
// one line at 10.0 s.
void VesselWatch::MarkCaps(WatchedVessel& w) {
    if (!w.capsPending) {
        w.capsPending = true;
        w.capsTime = headless::SimulationTime();
        ++capsPendingCount;
    }
}

void VesselWatch::InertiaSet(ObjectHandle vessel, const VECTOR3& pmi) {
    if (WatchedVessel* w = Find(vessel)) {
        w->pmi = pmi;
        MarkCaps(*w);
    }
}

void VesselWatch::CrossSectionsSet(ObjectHandle vessel, const VECTOR3& crossSections) {
    if (WatchedVessel* w = Find(vessel)) {
        w->crossSections = crossSections;
        MarkCaps(*w);
    }
}

void VesselWatch::DebugText(ObjectHandle vessel, const char* text) {
    WatchedVessel* w = Find(vessel);
    // Text repeated every step is told once; it is told again only after a different text came
    // between. `text` must not be null.
    if (w != nullptr && w->debugText != text) {
        w->debugText = text;
        Emit(*w, std::string("debug: ") + text);
    }
}

}  // namespace runner
