// holdrix-editor-show: loads a scenario into the headless host, lets its
// carrier take the payloads the scenario names and opens the carrier's page
// of the scenario editor on a slot. It prints what the page shows; on
// Windows it also shows the editor window on the desktop for a while, to be
// looked at or captured.
//
//   holdrix-editor-show SCENARIO [SLOT [SECONDS]]

#include "DemoCarrier.h"
#include "DialogDriver.h"
#include "HeadlessEditor.h"
#include "HeadlessHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Controls of the library's page, as a user finds them on it.
constexpr int kTitle = 208;
constexpr int kSlotEdit = 1023;
constexpr int kSlotCount = 1036;
constexpr int kList = 305;
constexpr int kPositions[3] = {1025, 1028, 1031};
constexpr int kAngles[3] = {1014, 1017, 1020};

void PrintPage(HWND page) {
    using dialog_driver::Text;
    std::printf("%s\n", Text(page, kTitle).c_str());
    std::printf("Payload slot %s of %s\n", Text(page, kSlotEdit).c_str(),
                Text(page, kSlotCount).c_str());
    const auto entries = dialog_driver::Entries(page, kList);
    const int selected = dialog_driver::Selection(page, kList);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        std::printf("  %s %s\n", static_cast<int>(k) == selected ? "(*)" : "( )",
                    entries[k].c_str());
    }
    const bool enabled = dialog_driver::IsEnabled(page, kPositions[0]);
    std::printf("Placement, m: %s %s %s%s\n", Text(page, kPositions[0]).c_str(),
                Text(page, kPositions[1]).c_str(), Text(page, kPositions[2]).c_str(),
                enabled ? "" : " (disabled)");
    std::printf("Orientation, deg: %s %s %s%s\n", Text(page, kAngles[0]).c_str(),
                Text(page, kAngles[1]).c_str(), Text(page, kAngles[2]).c_str(),
                enabled ? "" : " (disabled)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: holdrix-editor-show SCENARIO [SLOT [SECONDS]]\n");
        return 2;
    }
    const char* slot = argc > 2 ? argv[2] : "1";
    const double seconds = argc > 3 ? std::atof(argv[3]) : 10.0;

    ObjectHandle carrier = DemoCarrier::LoadScenario("holdrix-editor-show", argv[1]);
    if (carrier == nullptr) {
        return 1;
    }
    // The first step attaches the payloads the scenario names.
    headless::Step(1.0);

    HWND editor = headless::OpenEditor(carrier);
    if (editor == nullptr) {
        std::fprintf(stderr, "holdrix-editor-show: the editor window cannot be made\n");
        return 1;
    }
    Holdrix::DefineScenarioEditorPage(editor, nullptr);
    HWND page = headless::ShowEditorPage(0);
    if (page == nullptr) {
        std::fprintf(stderr, "holdrix-editor-show: the page's template was not found\n");
        return 1;
    }
    dialog_driver::Type(page, kSlotEdit, slot);
    PrintPage(page);
    std::printf("shown\n");
    std::fflush(stdout);
    headless::RunEditorWindow(seconds);
    headless::CloseEditor();
    return 0;
}
