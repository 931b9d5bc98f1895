// Watches the vessels of a run and writes what happens to them into the
// timeline: the host's events (attachments, releases, focus, mass, caps
// resets, debug text, vessels coming and going) as the host tells them, and
// the states the runner reads after each step and each script event (a
// carrier's jettison, a vessel's crew as its airlock shows it), and after
// each step the animations (AnimationWatch).
#pragma once

#include "AnimationWatch.h"
#include "HeadlessEvents.h"
#include "Timeline.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace runner {

/// One vessel the watch knows, in the order it first saw them.
/// What the watch reads after every step comes first, in one cache line.
struct WatchedVessel {
    ObjectHandle handle = nullptr;  ///< null once the vessel is gone
    VESSEL* iface = nullptr;
    AttachmentHandle airlock = nullptr;  ///< the crew kit's airlock point, if any
    double freeSeats = 0.0;
    bool carrier = false;           ///< registered with the payload library
    /// A module's vessel the payload library could not register: all its
    /// entries were taken by other carriers when it asked.
    bool refused = false;
    bool inJettison = false;
    std::string name;
    std::string className;
    double emptyMass = 0.0;         ///< as last told
    bool capsPending = false;       ///< inertia or cross sections set, not told yet
    double capsTime = 0.0;          ///< when they were set
    VECTOR3 pmi{0.0, 0.0, 0.0};
    VECTOR3 crossSections{0.0, 0.0, 0.0};
    std::string debugText;          ///< the last debug text told
};

class VesselWatch final : public headless::EventListener {
public:
    explicit VesselWatch(Timeline& timeline);
    ~VesselWatch() override;
    VesselWatch(const VesselWatch&) = delete;
    VesselWatch& operator=(const VesselWatch&) = delete;

    /// Knows every vessel the host has now and installs itself as the
    /// host's listener; the jettisons already running are told.
    void Start();
    /// Uninstalls itself.
    void Stop();
    /// Reads the jettison and crew states and tells what changed, and the
    /// caps resets not yet told. Allocates nothing when nothing changed.
    void CheckStates();
    /// After a step: the animations' motion, then CheckStates.
    void StepEnded();
    /// The animations as last seen.
    const AnimationWatch& Animations() const { return animations; }

    const std::vector<WatchedVessel>& Vessels() const { return vessels; }
    /// Index into Vessels() of a live vessel, or -1.
    int IndexOf(ObjectHandle vessel) const;
    /// A timeline entry of the run for the vessel (empty name: the run).
    void Tell(const std::string& vessel, const std::string& what);
    /// Tells a class fallback (ClassFallbacks.h) on the timeline and on
    /// `messages` (null: the timeline only), and counts it.
    void TellFallback(const std::string& vessel, const std::string& what);
    int Fallbacks() const { return fallbacks; }
    void SetMessages(std::FILE* stream) { messages = stream; }

    void VesselCreated(ObjectHandle vessel) override;
    void VesselDeleting(ObjectHandle vessel) override;
    void Attached(ObjectHandle parent, ObjectHandle child, int pointIndex) override;
    void Detached(ObjectHandle parent, ObjectHandle child, int pointIndex,
                  const VECTOR3& separation) override;
    void FocusChanged(ObjectHandle previous, ObjectHandle focus) override;
    void EmptyMassSet(ObjectHandle vessel, double emptyMass) override;
    void InertiaSet(ObjectHandle vessel, const VECTOR3& pmi) override;
    void CrossSectionsSet(ObjectHandle vessel, const VECTOR3& crossSections) override;
    void DebugText(ObjectHandle vessel, const char* text) override;
    void ClassFellBack(ObjectHandle vessel, const char* className, const char* reason) override;

private:
    WatchedVessel* Find(ObjectHandle vessel);
    void Track(ObjectHandle vessel);
    /// The name of a vessel, known or not.
    std::string NameOf(ObjectHandle vessel);
    /// Where `child` hangs or hung on `parent`: "slot N" or "point N".
    std::string PlaceOn(ObjectHandle parent, ObjectHandle child, int pointIndex);
    void MarkCaps(WatchedVessel& w);
    void FlushCaps();
    void Emit(const WatchedVessel& vessel, const std::string& what);
    /// Tells that the payload library could not register the vessel.
    void TellRefused(const WatchedVessel& vessel);

    Timeline& timeline;
    AnimationWatch animations;
    std::vector<WatchedVessel> vessels;
    std::unordered_map<ObjectHandle, int> index;
    bool installed = false;
    int capsPendingCount = 0;
    std::FILE* messages = nullptr;
    int fallbacks = 0;
    int liveCarriers = 0;  ///< watched vessels registered with the payload library
};

}  // namespace runner
