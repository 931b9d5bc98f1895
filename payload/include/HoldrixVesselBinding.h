// Member definitions of VesselWithHX; included by Holdrix.h.
#pragma once

#include "HoldrixDownloadPage.h"

#include <cstdlib>
#include <string>

namespace holdrix_binding {

/// The library file is missing: tells the user where to get it, opens the
/// download page on request and ends the process with exit code 1. The text
/// is composed whole, however long the download address is.
[[noreturn]] inline void ReportMissingLibrary() {
    const std::string text = std::string("Holdrix.dll not found.\n"
                                         "Please, reinstall Holdrix for Orbiter.\n"
                                         "You can download it from ") +
                             HOLDRIX_DOWNLOAD_PAGE +
                             "\n"
                             "Orbiter will be closed now, sorry for inconveniences.\n"
                             "\n"
                             "Would you like to open download location right now?";
    if (MessageBoxA(nullptr, text.c_str(), "Holdrix", MB_YESNO | MB_ICONERROR | MB_SYSTEMMODAL) ==
        IDYES) {
        ShellExecuteA(nullptr, nullptr, HOLDRIX_DOWNLOAD_PAGE, nullptr, nullptr, SW_SHOWNORMAL);
    }
    std::exit(1);
}

}  // namespace holdrix_binding

template <class T, class Base>
VesselWithHX<T, Base>::VesselWithHX(ObjectHandle hVessel, int flightModel)
    : Base(hVessel, flightModel) {
    // Only a presence check: the handle is neither used nor released.
    if (LoadLibraryA("Holdrix.dll") == nullptr) {
        holdrix_binding::ReportMissingLibrary();
    }
    Holdrix::init_hx(Interface(), this, 2, 2);
}

template <class T, class Base>
VesselWithHX<T, Base>::~VesselWithHX() {
    Holdrix::delete_hx(Interface());
}

template <class T, class Base>
void VesselWithHX<T, Base>::clbkSaveState(FileHandle scn) {
    // The simulator's own lines first, so that a vessel built on the template
    // keeps its state in the scenario; then the library's lines.
    Base::clbkSaveState(scn);
    Holdrix::clbkSaveState(Interface(), scn);
}

template <class T, class Base>
void VesselWithHX<T, Base>::clbkPreStep(double simulationTime, double stepLength, double mjd) {
    Holdrix::clbkPreStep(Interface(), simulationTime, stepLength, mjd);
}

template <class T, class Base>
void VesselWithHX<T, Base>::clbkPostStep(double simulationTime, double stepLength, double mjd) {
    Holdrix::clbkPostStep(Interface(), simulationTime, stepLength, mjd);
}

template <class T, class Base>
void VesselWithHX<T, Base>::DefineVehiclePMI() {
    Holdrix::DefineVehiclePMI(Interface());
}

template <class T, class Base>
void VesselWithHX<T, Base>::DefineVehicleCS() {
    Holdrix::DefineVehicleCS(Interface());
}
