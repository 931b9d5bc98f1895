// The crew panel on the HUD, below the simulator's own elements: the seats,
// the members aboard, the key hint and one line per member by slot.
#include "Tarnhull.h"

#include "ModuleStartup.h"

#include <cstdio>

namespace {

constexpr int kPanelX = 5;
constexpr int kSeatsY = 150;
constexpr int kCountY = 168;
constexpr int kHintY = 186;
constexpr int kListY = 204;
constexpr int kLineHeight = 18;

/// Room for a panel line: a member's name is at most CrewKit::kNameLength characters.
constexpr int kLineSize = 64;

/// Draws the text in `line` that snprintf reported as `written` characters.
void DrawLine(HDC hdc, int y, const char* line, int written) {
    if (written < 0) {
        return;
    }
    const int length = written < kLineSize ? written : kLineSize - 1;
    TextOutA(hdc, kPanelX, y, line, length);
}

}  // namespace

void Tarnhull::clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hdc) {
    VESSEL2::clbkDrawHUD(mode, hps, hdc);
    const VesselDef& def = tarnhull::ModuleDefinition();
    if (!tarnhull::CrewEnabled(def)) {
        return;
    }
    char line[kLineSize];
    DrawLine(hdc, kSeatsY, line, std::snprintf(line, sizeof line, "Crew limit %d", def.tables.crew[0].crewLimit));
    DrawLine(hdc, kCountY, line, std::snprintf(line, sizeof line, "Crew on board %d", crew.MemberCount()));
    DrawLine(hdc, kHintY, line, std::snprintf(line, sizeof line, "Alt+num to kick out"));
    // The count is asked again before each line.
    for (int i = 0; i < crew.MemberCount(); ++i) {
        DrawLine(hdc, kListY + kLineHeight * i, line,
                 std::snprintf(line, sizeof line, "%d. %s", i, crew.MemberName(i)));
    }
}
