// The registry of carriers and registration with its version check.

#include "Registry.h"

#include "HeldScenarioLines.h"
#include "HoldrixDownloadPage.h"
#include "RegistryIndex.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace holdrix {
namespace {

// Zero when the library is loaded: every entry free.
RegistryEntry registry[kRegistrySize];
// Every exported call looks its vessel up; the index answers without a
// scan of the table. Empty when the library is loaded, like the table.
RegistryIndex firstEntries;

constexpr const char* kVersionParts[4] = {"2", "2", "3", "0"};
constexpr unsigned int kMajorVersion = 2;
constexpr unsigned int kMinorVersion = 2;

bool IsCompatible(unsigned int major, unsigned int minor) {
    return major == kMajorVersion && kMinorVersion >= minor;
}

// Tells the user that the module wants another library version, offers the
// download page and ends the process.
[[noreturn]] void ReportIncompatibleVersion(unsigned int major, unsigned int minor) {
    const char* format =
        "Holdrix.dll version %s.%s.%s.%s is not compatible\n"
        "The requested version is %d.%d.x.x. Please, reinstall Holdrix for Orbiter.\n"
        "You can download it from %s\n"
        "Orbiter will be closed now, sorry for inconveniences.\n\n"
        "Would you like to open download location right now?";
    const int requestedMajor = static_cast<int>(major);
    const int requestedMinor = static_cast<int>(minor);
    const int length = std::snprintf(nullptr, 0, format, kVersionParts[0], kVersionParts[1],
                                     kVersionParts[2], kVersionParts[3], requestedMajor,
                                     requestedMinor, HOLDRIX_DOWNLOAD_PAGE);
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, kVersionParts[0], kVersionParts[1],
                  kVersionParts[2], kVersionParts[3], requestedMajor, requestedMinor,
                  HOLDRIX_DOWNLOAD_PAGE);
    if (MessageBoxA(nullptr, text.data(), "Holdrix", MB_YESNO | MB_ICONERROR | MB_SYSTEMMODAL) ==
        IDYES) {
        ShellExecuteA(nullptr, nullptr, HOLDRIX_DOWNLOAD_PAGE, nullptr, nullptr, SW_SHOWNORMAL);
    }
    std::exit(1);
}

}  // namespace

int FindEntry(const VESSEL* vessel) {
    return firstEntries.Find(vessel);
}

ManagerRecord* FindRecord(const VESSEL* vessel) {
    const int entry = FindEntry(vessel);
    return entry < 0 ? nullptr : registry[entry].record;
}

const RegistryEntry& EntryAt(int index) {
    return registry[index];
}

}  // namespace holdrix

using holdrix::firstEntries;
using holdrix::registry;

void Holdrix::init_hx(VESSEL* vessel, HoldrixCallbacks* callbacks, unsigned int major,
                      unsigned int minor) {
    int entry = -1;
    for (int i = 0; i < holdrix::kRegistrySize; ++i) {
        if (registry[i].vessel == nullptr) {
            entry = i;
            break;
        }
    }
    if (vessel == nullptr) {
        return;
    }
    if (entry < 0) {
        // Silent, as a full registry is; the vessel's scenario lines are
        // kept for it and saved back unread.
        holdrix::NoteRefusedVessel(vessel);
        return;
    }
    // The old record of a freed entry was destroyed by delete_hx.
    registry[entry].record = new holdrix::ManagerRecord(vessel->GetHandle(), callbacks);
    if (!holdrix::IsCompatible(major, minor)) {
        holdrix::ReportIncompatibleVersion(major, minor);
    }
    registry[entry].vessel = vessel;
    firstEntries.Add(vessel, entry);
    holdrix::ForgetRefusedVessel(vessel);
}

void Holdrix::delete_hx(VESSEL* vessel) {
    const int entry = holdrix::FindEntry(vessel);
    if (entry < 0) {
        holdrix::ForgetRefusedVessel(vessel);
        return;
    }
    delete registry[entry].record;
    registry[entry].record = nullptr;
    registry[entry].vessel = nullptr;
    // A vessel registered more than once is found next in its next entry.
    int next = -1;
    for (int i = entry + 1; i < holdrix::kRegistrySize; ++i) {
        if (registry[i].vessel == vessel) {
            next = i;
            break;
        }
    }
    firstEntries.Replace(vessel, next);
    if (next < 0) {
        holdrix::ForgetRefusedVessel(vessel);
    }
}

bool Holdrix::HasVesselHoldrix(VESSEL* vessel) {
    return holdrix::FindEntry(vessel) >= 0;
}

void Holdrix::GetHXVersion(VESSEL* /*vessel*/, char* text) {
    if (text == nullptr) {
        return;
    }
    std::snprintf(text, 8, "%s.%s.%s.%s", holdrix::kVersionParts[0], holdrix::kVersionParts[1],
                  holdrix::kVersionParts[2], holdrix::kVersionParts[3]);
}

unsigned int Holdrix::GetHXMajorVersion(VESSEL* /*vessel*/) {
    return holdrix::kMajorVersion;
}

unsigned int Holdrix::GetHXMinorVersion(VESSEL* /*vessel*/) {
    return holdrix::kMinorVersion;
}
