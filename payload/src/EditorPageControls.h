// The controls of the scenario-editor page (dialog template 2000 in
// EditorPageTemplate.rc) and the lengths of what they show.
#pragma once

namespace holdrix {
namespace page {

/// Resource number of the page's dialog template.
constexpr unsigned short kTemplateId = 2000;

// Controls the page procedure handles
constexpr int kHelp = 9;            ///< IDHELP
constexpr int kDone = 1003;         ///< "<< Done": the editor's
constexpr int kRefresh = 1001;
constexpr int kVersion = 207;
constexpr int kTitle = 208;
constexpr int kSlotEdit = 1023;
constexpr int kSlotStep = 1024;
constexpr int kSlotCount = 1036;
constexpr int kVesselList = 305;
constexpr int kPosX = 1025;
constexpr int kPosXFine = 1026;     ///< 0.1 m steps
constexpr int kPosXCoarse = 1027;   ///< 1 m steps
constexpr int kPosY = 1028;
constexpr int kPosYFine = 1029;
constexpr int kPosYCoarse = 1030;
constexpr int kPosZ = 1031;
constexpr int kPosZFine = 1032;
constexpr int kPosZCoarse = 1033;
constexpr int kAngleX = 1014;
constexpr int kAngleXFine = 1015;   ///< 1 degree steps
constexpr int kAngleXCoarse = 1016; ///< 10 degree steps
constexpr int kAngleY = 1017;
constexpr int kAngleYFine = 1018;
constexpr int kAngleYCoarse = 1019;
constexpr int kAngleZ = 1020;
constexpr int kAngleZFine = 1021;
constexpr int kAngleZCoarse = 1022;

/// Characters of the slot number edit: three, so that slot 100 can be typed.
constexpr int kSlotDigits = 3;
/// Characters of a coordinate edit ("%3.2f").
constexpr int kCoordinateChars = 7;
/// Characters of an angle edit (whole degrees).
constexpr int kAngleChars = 4;
/// Characters of the slot count label; 100 fits.
constexpr int kSlotCountChars = 3;

/// Room for the names the vessel list offers, each with its zero byte and
/// one more at the end: no listed name is longer.
constexpr unsigned kListSize = 4096;

/// The list's first entry, which empties the slot.
constexpr const char* kNoneEntry = "none (select this item to detach vessel)";

/// Degrees per radian and radians per degree, from pi = 3.14159265358979.
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kRadiansPerDegree = 0.017453292519943278;

}  // namespace page
}  // namespace holdrix
