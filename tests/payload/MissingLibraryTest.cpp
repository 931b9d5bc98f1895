// The library file is missing when a carrier is constructed: the binding's
// message box, the download page on Yes, and the end of the process with
// exit code 1 through the runtime's exit. Each case runs in a child process
// whose load of "Holdrix.dll" is made to fail; the Windows stand-in (or the
// interceptor) prints what was shown to stderr, one line per call.

#include "HoldrixDownloadPage.h"
#include "HostFixture.h"
#include "Registry.h"
#include "ShownDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The whole text the user reads, with the download page as the build set it.
constexpr const char* kMissingLibraryText =
    "Holdrix.dll not found.\n"
    "Please, reinstall Holdrix for Orbiter.\n"
    "You can download it from " HOLDRIX_DOWNLOAD_PAGE "\n"
    "Orbiter will be closed now, sorry for inconveniences.\n"
    "\n"
    "Would you like to open download location right now?";

constexpr const char* kReportPrefix = "winstub: ";
constexpr const char* kExitHandlersRan = "missing library: exit handlers ran:";

// `text` in double quotes, escaped as the stderr report writes it.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
            case '\n': quoted += "\\n"; break;
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            default: quoted += c; break;
        }
    }
    return quoted + "\"";
}

// Written by an exit handler of the child: who owned the boxes, and how many
// carriers the library holds at exit.
void ReportExitHandlers() {
    std::string summary = kExitHandlersRan;
    for (const shown::MessageBox& box : shown::MessageBoxes()) {
        summary += " box owner-null=" + std::to_string(box.ownerIsNull);
    }
    int registered = 0;
    for (int i = 0; i < holdrix::kRegistrySize; ++i) {
        const holdrix::RegistryEntry& entry = holdrix::EntryAt(i);
        registered += entry.vessel != nullptr || entry.record != nullptr ? 1 : 0;
    }
    summary += " registered=" + std::to_string(registered);
    std::fprintf(stderr, "%s\n", summary.c_str());
}

// What the child must write, in this order and nothing else of the kind:
// one message box, the request to open the page exactly on Yes, then the
// exit handlers with no carrier registered.
std::vector<std::string> ExpectedReport(bool opensPage) {
    std::vector<std::string> lines{std::string(kReportPrefix) +
                                   "MessageBoxA caption=\"Holdrix\" flags=0x1014 text=" +
                                   Quoted(kMissingLibraryText)};
    if (opensPage) {
        lines.push_back(std::string(kReportPrefix) + "ShellExecuteA verb=(null) file=" +
                        Quoted(HOLDRIX_DOWNLOAD_PAGE) +
                        " parameters=(null) directory=(null) show=1");
    }
    lines.push_back(std::string(kExitHandlersRan) + " box owner-null=1 registered=0");
    return lines;
}

// The report lines and the exit summary of a child's stderr, without the
// carriage returns a Windows child adds.
std::vector<std::string> ReportedLines(const std::string& output) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < output.size()) {
        std::string::size_type end = output.find('\n', start);
        if (end == std::string::npos) {
            end = output.size();
        }
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind(kReportPrefix, 0) == 0 || line.rfind(kExitHandlersRan, 0) == 0) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// The child's stderr holds exactly the report of ExpectedReport(opensPage).
// A matcher rather than a regular expression: the Windows build of
// GoogleTest reads only simple expressions, and the order and the absence of
// lines matter.
class ReportMatcher {
public:
    using is_gtest_matcher = void;

    explicit ReportMatcher(bool opensPage) : opensPage(opensPage) {}

    bool MatchAndExplain(const std::string& output,
                         ::testing::MatchResultListener* listener) const {
        const std::vector<std::string> reported = ReportedLines(output);
        if (reported == ExpectedReport(opensPage)) {
            return true;
        }
        *listener << "the child reported:";
        for (const std::string& line : reported) {
            *listener << "\n  " << line;
        }
        return false;
    }

    void DescribeTo(std::ostream* os) const {
        *os << "reports exactly:";
        for (const std::string& line : ExpectedReport(opensPage)) {
            *os << "\n  " << line;
        }
    }

    void DescribeNegationTo(std::ostream* os) const { *os << "does not report as expected"; }

private:
    bool opensPage;
};

class MissingLibraryTest : public HostFixture {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        HostFixture::SetUp();
    }

    // Runs in the child: answers the box and constructs a carrier, whose
    // binding finds no library and so ends the process.
    static void ConstructCarrierWithoutLibrary(int answer) {
        shown::Reset();
        shown::SetMessageBoxAnswer(answer);
        shown::FailLibraryLoads("Holdrix.dll");
        // Touch the records before the handler is registered, so that they
        // outlive it at exit.
        (void)shown::MessageBoxes();
        (void)shown::ShellRequests();
        (void)holdrix::EntryAt(0);
        std::atexit(ReportExitHandlers);
        MakeCarrier("Carrier");
    }
};

struct Answer {
    const char* name;
    int answer;
    bool opensPage;
};

constexpr Answer kAnswers[] = {{"No", IDNO, false}, {"Yes", IDYES, true}};

TEST_F(MissingLibraryTest, ShowsTheMessageOpensThePageOnYesAndEndsWithCodeOne) {
    for (const Answer& answer : kAnswers) {
        SCOPED_TRACE(answer.name);
        EXPECT_EXIT(ConstructCarrierWithoutLibrary(answer.answer), ::testing::ExitedWithCode(1),
                    ReportMatcher(answer.opensPage));
    }
}

}  // namespace
