// The help file the scenario-editor page opens. The page's Help request is
// taken from the headless editor and resolved against the simulator's
// folder of the build tree, where the build puts the help file; the file is
// taken apart with the CHM extractor, and what the request names must be
// in it: the topic, the contents, the contents linking the topic, and every
// link of its pages leading to a file and a place inside it.
#include "HeadlessEditor.h"
#include "Holdrix.h"
#include "HostFixture.h"
#include "WorkingFolder.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The simulator's folder of the build tree, which holds Html/Vessels/.
constexpr const char* kSimulatorRoot = HOLDRIX_HELP_ROOT;
/// libchm's extract_chmLib: extracts every file of a CHM into a folder.
constexpr const char* kExtractor = HOLDRIX_CHM_EXTRACTOR;

/// How a help request names a file inside a help file: "<file>::/<name>".
constexpr const char* kInnerSeparator = "::/";

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The texts that follow each `marker` up to the next double quote, the
/// marker found without regard to case: the values of one attribute.
std::vector<std::string> ValuesAfter(const std::string& text, const std::string& marker) {
    const auto lower = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return t;
    };
    const std::string folded = lower(text);
    const std::string key = lower(marker);
    std::vector<std::string> values;
    for (std::size_t at = folded.find(key); at != std::string::npos; at = folded.find(key, at + 1)) {
        const std::size_t begin = at + key.size();
        const std::size_t end = text.find('"', begin);
        if (end != std::string::npos) {
            values.push_back(text.substr(begin, end - begin));
        }
    }
    return values;
}

/// Where the entries of a contents or index file lead.
std::vector<std::string> EntryTargets(const std::string& sitemap) {
    return ValuesAfter(sitemap, R"(<param name="Local" value=")");
}

/// Where a page's links and pictures lead.
std::vector<std::string> PageLinks(const std::string& page) {
    std::vector<std::string> links = ValuesAfter(page, R"( href=")");
    const std::vector<std::string> pictures = ValuesAfter(page, R"( src=")");
    links.insert(links.end(), pictures.begin(), pictures.end());
    return links;
}

/// The places a page names for links to lead to.
std::set<std::string> PlacesOf(const std::string& page) {
    const std::vector<std::string> names = ValuesAfter(page, R"(<a name=")");
    return std::set<std::string>(names.begin(), names.end());
}

class HelpFileTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TestCarrier* carrier = MakeCarrier("Hauler");
        HWND editor = headless::OpenEditor(carrier->GetHandle());
        ASSERT_NE(nullptr, editor);
        Holdrix::DefineScenarioEditorPage(editor, nullptr);
        HWND page = headless::ShowEditorPage(0);
        ASSERT_NE(nullptr, page);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDHELP, 0), 0);
        headless::CloseEditor();
        ASSERT_EQ(1u, headless::HelpRequests().size());
        request = headless::HelpRequests()[0];

        helpFile = fs::path(kSimulatorRoot) / request.file;
        ASSERT_TRUE(fs::is_regular_file(helpFile)) << helpFile << " was not built";
        folder = std::make_unique<WorkingFolder>("help");
        extracted = fs::path(folder->Path()) / "extracted";
        const std::string command =
            Quoted(kExtractor) + " " + Quoted(helpFile.string()) + " " + Quoted(extracted.string()) + " >/dev/null";
        ASSERT_EQ(0, std::system(command.c_str())) << command;
    }

    void TearDown() override {
        folder.reset();
        HostFixture::TearDown();
    }

    /// The file the page names as the contents, inside the help file.
    std::string ContentsName() const {
        const std::string& contents = request.contents;
        const std::size_t separator = contents.find(kInnerSeparator);
        if (separator == std::string::npos) {
            return std::string();
        }
        return contents.substr(separator + std::string(kInnerSeparator).size());
    }

    /// The extracted files that end with `extension`.
    std::vector<fs::path> FilesEndingWith(const std::string& extension) const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(extracted)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    /// A link's target inside the help file exists: its file, and the place
    /// it names (after '#') in that file.
    void ExpectTargetExists(const std::string& target, const fs::path& from) const {
        const std::size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        const fs::path path = file.empty() ? from : extracted / file;
        ASSERT_TRUE(fs::is_regular_file(path)) << from.filename() << " links " << target << ", not in the file";
        if (hash != std::string::npos) {
            const std::set<std::string> places = PlacesOf(ReadText(path));
            EXPECT_EQ(1u, places.count(target.substr(hash + 1)))
                << from.filename() << " links " << target << ", a place " << path.filename() << " lacks";
        }
    }

    headless::HelpRequest request;
    fs::path helpFile;
    std::unique_ptr<WorkingFolder> folder;
    fs::path extracted;
};

TEST_F(HelpFileTest, HoldsTheTopicThePageOpens) {
    const fs::path topic = extracted / request.topic;
    ASSERT_TRUE(fs::is_regular_file(topic)) << request.topic << " is not in " << request.file;
    const std::string text = ReadText(topic);
    EXPECT_NE(std::string::npos, text.find("<title>The Holdrix page of the scenario editor</title>"));
}

TEST_F(HelpFileTest, HoldsTheContentsThePageNames) {
    // The contents are named inside the same file the page opens.
    EXPECT_EQ(request.file + kInnerSeparator, request.contents.substr(0, request.file.size() + 3));
    const std::string name = ContentsName();
    ASSERT_FALSE(name.empty()) << request.contents;
    EXPECT_TRUE(fs::is_regular_file(extracted / name)) << name << " is not in " << request.file;
}

TEST_F(HelpFileTest, ContentsLinkTheTopic) {
    const std::vector<std::string> targets = EntryTargets(ReadText(extracted / ContentsName()));
    EXPECT_NE(targets.end(), std::find(targets.begin(), targets.end(), request.topic))
        << ContentsName() << " has no entry for " << request.topic;
}

TEST_F(HelpFileTest, EveryEntryOfTheContentsAndTheIndexIsInTheFile) {
    std::vector<fs::path> sitemaps = FilesEndingWith(".hhk");
    sitemaps.push_back(extracted / ContentsName());
    for (const fs::path& sitemap : sitemaps) {
        const std::vector<std::string> targets = EntryTargets(ReadText(sitemap));
        EXPECT_FALSE(targets.empty()) << sitemap.filename() << " has no entries";
        for (const std::string& target : targets) {
            ExpectTargetExists(target, sitemap);
        }
    }
}

TEST_F(HelpFileTest, EveryIndexEntryIsInTheViewersIndex) {
    // The help viewer shows the index the compiler built from the index
    // file, which keeps the keywords as UTF-16 text; a keyword the compiler
    // did not take is missing from the index tab.
    const std::vector<fs::path> indexes = FilesEndingWith(".hhk");
    ASSERT_EQ(1u, indexes.size());
    const std::string keywords = ReadText(extracted / "$WWKeywordLinks" / "BTree");
    const std::vector<std::string> names = ValuesAfter(ReadText(indexes[0]), R"(<param name="Name" value=")");
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        std::string wide;
        for (const char c : name) {
            wide += c;
            wide += '\0';
        }
        EXPECT_NE(std::string::npos, keywords.find(wide)) << name << " is not in the compiled index";
    }
}

TEST_F(HelpFileTest, EveryLinkOfThePagesLeadsIntoTheFile) {
    const std::vector<fs::path> pages = FilesEndingWith(".htm");
    EXPECT_LE(2u, pages.size());
    std::size_t links = 0;
    for (const fs::path& page : pages) {
        for (const std::string& link : PageLinks(ReadText(page))) {
            ExpectTargetExists(link, page);
            ++links;
        }
    }
    // The pages link each other, their style and the page's picture.
    EXPECT_LE(pages.size(), links);
}

}  // namespace
