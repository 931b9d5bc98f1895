// Stand-in for the crew add-on: its vessel class "UMmu", a crew member
// outside a vessel, and its module file, whose presence the crew kit
// checks. A walker has a to-parent point of its own (kOwnPointId). One
// created on foot (any name not beginning with "UMmuT") reads the on-foot
// member record "config\\UMmutmp.cfg" while it is created and, when the
// record is whole, adds a last to-parent point "U-Mm" whose position
// carries the record's age, pulse and weight. A walker in transfer
// ("UMmuT...") gets that point from the sending kit instead.
#pragma once

#include "HostApi.h"

#include <string>

class CrewWalker final : public VESSEL2 {
public:
    static constexpr const char* kClassName = "UMmu";
    static constexpr const char* kOwnPointId = "UMmuWalker";
    static constexpr const char* kAddOnModuleFile = "modules\\UMmu.dll";
    static constexpr const char* kOnFootRecordFile = "config\\UMmutmp.cfg";

    CrewWalker(ObjectHandle hVessel, int flightModel);

    /// Makes the headless host serve kClassName by this class.
    static void Register();
    /// The walker behind a vessel of kClassName; null for any other vessel.
    static CrewWalker* Of(ObjectHandle vessel);
    /// Puts the add-on's module file (a few bytes; only its presence counts)
    /// into the working directory, with the folder "config" beside it.
    static bool InstallAddOn();

    void clbkSetClassCaps(FileHandle cfg) override;

    /// Whether a whole on-foot record was read at creation.
    bool recordRead = false;
    /// The record's first text, age, pulse and weight, as read.
    std::string recordName;
    int recordAge = 0;
    int recordPulse = 0;
    int recordWeight = 0;
};
