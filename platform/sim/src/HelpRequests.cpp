// The help window: recorded, never opened.
#include "HeadlessEditor.h"
#include "ScenarioEditor.h"

namespace {

// Built on first use, so it is ready even if called during static initialisation.
std::vector<headless::HelpRequest>& Requests() {
    static std::vector<headless::HelpRequest> requests;
    return requests;
}

// Null becomes empty text, as a std::string cannot be made from null.
std::string TextOf(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

bool oapiOpenHelp(HELPCONTEXT* context) {
    if (context == nullptr) {
        return false;
    }
    // The texts are copied, so the caller may free the context afterwards. A null index is noted
    // separately, because TextOf makes it look like an empty one.
    Requests().push_back(headless::HelpRequest{TextOf(context->helpfile), TextOf(context->topic),
                                               TextOf(context->toc), context->index == nullptr,
                                               TextOf(context->index)});
    return true;
}

namespace sim {

void ClearHelpRequests() {
    Requests().clear();
}

}  // namespace sim

namespace headless {

const std::vector<HelpRequest>& HelpRequests() {
    return Requests();
}

}  // namespace headless
