// An incompatible library version: the message box, the download page on
// Yes, and the end of the process with exit code 1. Each case runs in a
// child process; the Windows stand-in (or the interceptor) prints what was
// shown to stderr, one line per call.

#include "AttachmentProbe.h"
#include "HoldrixDownloadPage.h"
#include "HostFixture.h"
#include "ShownDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The whole text the user reads for a request of major.minor.
std::string IncompatibleVersionText(unsigned major, unsigned minor) {
    return "Holdrix.dll version 2.2.3.0 is not compatible\n"
           "The requested version is " +
           std::to_string(major) + "." + std::to_string(minor) +
           ".x.x. Please, reinstall Holdrix for Orbiter.\n"
           "You can download it from " HOLDRIX_DOWNLOAD_PAGE
           "\n"
           "Orbiter will be closed now, sorry for inconveniences.\n"
           "\n"
           "Would you like to open download location right now?";
}

// The stderr line of that message box, newlines escaped as the stand-in does.
std::string MessageBoxLine(unsigned major, unsigned minor) {
    std::string escaped;
    for (char c : IncompatibleVersionText(major, minor)) {
        if (c == '\n') {
            escaped += "\\n";
        } else {
            escaped += c;
        }
    }
    return "winstub: MessageBoxA caption=\"Holdrix\" flags=0x1014 text=\"" + escaped + "\"";
}

constexpr const char* kShellLine = "winstub: ShellExecuteA";
constexpr const char* kExitHandlersRan = "fatal path: exit handlers ran:";

// Written by an exit handler of the child: what the records hold at exit.
void ReportExitHandlers() {
    std::string summary = kExitHandlersRan;
    for (const shown::MessageBox& box : shown::MessageBoxes()) {
        summary += " box owner-null=" + std::to_string(box.ownerIsNull);
    }
    for (const shown::ShellRequest& request : shown::ShellRequests()) {
        summary += " shell owner-null=" + std::to_string(request.ownerIsNull) +
                   " verb-null=" + std::to_string(request.verbIsNull) +
                   " parameters-null=" + std::to_string(request.parametersIsNull) +
                   " directory-null=" + std::to_string(request.directoryIsNull) +
                   " show=" + std::to_string(request.show) + " file=" + request.file;
    }
    std::fprintf(stderr, "%s\n", summary.c_str());
}

// The summary the exit handler writes after one message box and, on Yes,
// one request to open the download page.
std::string ExpectedSummary(bool opensPage) {
    std::string summary = std::string(kExitHandlersRan) + " box owner-null=1";
    if (opensPage) {
        summary += " shell owner-null=1 verb-null=1 parameters-null=1 directory-null=1 show=1 "
                   "file=" HOLDRIX_DOWNLOAD_PAGE;
    }
    return summary;
}

// True when `line` stands in `output` as a whole line.
bool HasLine(const std::string& output, const std::string& line) {
    for (std::string::size_type at = output.find(line); at != std::string::npos;
         at = output.find(line, at + 1)) {
        const std::string::size_type end = at + line.size();
        const bool startsLine = at == 0 || output[at - 1] == '\n';
        const bool endsLine = end == output.size() || output[end] == '\n' || output[end] == '\r';
        if (startsLine && endsLine) {
            return true;
        }
    }
    return false;
}

// The child's stderr: the whole message line, then a shell request for the
// download page exactly when the answer was Yes, then the exit handlers.
// A matcher rather than a regular expression, because the absence of the
// shell request cannot be written as one, and the Windows build of
// GoogleTest reads only simple expressions.
class FatalOutputMatcher {
public:
    using is_gtest_matcher = void;

    FatalOutputMatcher(unsigned major, unsigned minor, bool opensPage)
        : boxLine(MessageBoxLine(major, minor)),
          summary(ExpectedSummary(opensPage)),
          opensPage(opensPage) {}

    bool MatchAndExplain(const std::string& output,
                         ::testing::MatchResultListener* listener) const {
        const std::string::size_type box = output.find(boxLine);
        if (!HasLine(output, boxLine)) {
            *listener << "no message box line with the whole text";
            return false;
        }
        const std::string::size_type shell = output.find(kShellLine);
        if (!opensPage && shell != std::string::npos) {
            *listener << "the download page was opened after No";
            return false;
        }
        if (opensPage) {
            const bool opened =
                shell != std::string::npos && shell > box &&
                output.substr(shell, output.find('\n', shell) - shell).find(HOLDRIX_DOWNLOAD_PAGE) !=
                    std::string::npos;
            if (!opened) {
                *listener << "no request to open the download page after the message";
                return false;
            }
        }
        if (!HasLine(output, summary)) {
            *listener << "the exit handler did not report \"" << summary << "\"";
            return false;
        }
        return true;
    }

    void DescribeTo(std::ostream* os) const {
        *os << "shows \"" << boxLine << "\" and " << (opensPage ? "opens" : "does not open")
            << " the download page";
    }

    void DescribeNegationTo(std::ostream* os) const {
        *os << "does not show the message as expected";
    }

private:
    std::string boxLine;
    std::string summary;
    bool opensPage;
};

::testing::Matcher<const std::string&> ShowsFatalMessage(unsigned major, unsigned minor,
                                                         bool opensPage) {
    return FatalOutputMatcher(major, minor, opensPage);
}

class FatalPathTest : public HostFixture {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        HostFixture::SetUp();
    }

    // Runs in the child: answers the box, registers and so ends the process.
    static void RegisterIncompatible(unsigned major, unsigned minor, int answer) {
        shown::Reset();
        shown::SetMessageBoxAnswer(answer);
        // Touch the records before the handler is registered, so that they
        // outlive it at exit.
        (void)shown::MessageBoxes();
        (void)shown::ShellRequests();
        std::atexit(ReportExitHandlers);
        static probe::NullCallbacks callbacks;
        Holdrix::init_hx(Vessel(MakeVessel("Mismatch")), &callbacks, major, minor);
    }
};

struct Request {
    unsigned major;
    unsigned minor;
};

constexpr Request kIncompatible[] = {{2, 3}, {0, 2}, {1, 0}, {3, 2}, {2, 100}};

TEST_F(FatalPathTest, IncompatibleVersionAnsweredNoEndsWithoutOpeningThePage) {
    for (const Request& request : kIncompatible) {
        SCOPED_TRACE(std::to_string(request.major) + "." + std::to_string(request.minor));
        EXPECT_EXIT(RegisterIncompatible(request.major, request.minor, IDNO),
                    ::testing::ExitedWithCode(1),
                    ShowsFatalMessage(request.major, request.minor, false));
    }
}

TEST_F(FatalPathTest, IncompatibleVersionAnsweredYesOpensThePageThenEnds) {
    const Request requests[] = {{2, 3}, {1, 2}};
    for (const Request& request : requests) {
        SCOPED_TRACE(std::to_string(request.major) + "." + std::to_string(request.minor));
        EXPECT_EXIT(RegisterIncompatible(request.major, request.minor, IDYES),
                    ::testing::ExitedWithCode(1),
                    ShowsFatalMessage(request.major, request.minor, true));
    }
}

}  // namespace
