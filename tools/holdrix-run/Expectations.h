// The expectations of a script, judged against the run: values when their
// time comes, timeline entries and saved lines when the run has ended.
#pragma once

#include "Script.h"
#include "ScriptActions.h"
#include "Timeline.h"

#include <string>
#include <vector>

namespace runner {

class Expectations {
public:
    explicit Expectations(const std::vector<Expectation>& expectations);

    /// Reads the values whose time has come by simulation time `time`.
    /// Allocates nothing unless one is due.
    void ReadDueValues(double time);
    /// Judges everything once the run has ended; `finalScenario` is the
    /// scenario written at the end. Returns the index of the first unmet
    /// expectation in script order, or -1 when all hold; `why` tells what
    /// was found instead.
    int FirstUnmet(const Timeline& timeline, const std::string& finalScenario,
                   const SavedScenarios& saved, std::string& why);

private:
    struct Judged {
        bool done = false;
        bool met = false;
        std::string why;
    };
    void JudgeValue(std::size_t i);

    const std::vector<Expectation>& expectations;
    std::vector<Judged> judged;
    std::vector<std::size_t> valueOrder;  ///< value expectations by time
    std::size_t nextValue = 0;
};

}  // namespace runner
