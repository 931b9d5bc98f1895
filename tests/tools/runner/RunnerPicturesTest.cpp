// The pictures a run draws: the carrier at the times asked and at each
// save, to scale and readable, and the plot of the chosen values.
#include "RunnerFixture.h"

#include <cmath>
#include <cstdlib>

namespace runner_test {
namespace {

/// One element of an SVG text: its name, its attributes' text and, for a
/// text element, what it says.
struct Element {
    std::string name;
    std::string attributes;
    std::string text;

    std::string Attribute(const std::string& key) const {
        const std::string wanted = " " + key + "=\"";
        const std::size_t at = attributes.find(wanted);
        if (at == std::string::npos) {
            return std::string();
        }
        const std::size_t begin = at + wanted.size();
        return attributes.substr(begin, attributes.find('"', begin) - begin);
    }
    double Number(const std::string& key) const { return std::atof(Attribute(key).c_str()); }
    bool HasClass(const std::string& word) const {
        const std::string classes = " " + Attribute("class") + " ";
        return classes.find(" " + word + " ") != std::string::npos;
    }
};

/// The elements of `svg` in order.
std::vector<Element> ElementsOf(const std::string& svg) {
    std::vector<Element> elements;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        const std::size_t end = svg.find('>', at);
        const std::string tag = svg.substr(at + 1, end - at - 1);
        if (tag.empty() || tag[0] == '/' || tag[0] == '?') {
            continue;
        }
        const std::size_t space = tag.find_first_of(" /");
        Element e{tag.substr(0, space), space == std::string::npos ? std::string() : tag.substr(space), ""};
        if (e.name == "text") {
            e.text = svg.substr(end + 1, svg.find('<', end) - end - 1);
        }
        elements.push_back(e);
    }
    return elements;
}

std::vector<Element> WithClass(const std::vector<Element>& elements, const std::string& word) {
    std::vector<Element> found;
    for (const Element& e : elements) {
        if (e.HasClass(word)) {
            found.push_back(e);
        }
    }
    return found;
}

/// The texts of the elements with the class `word`.
std::vector<std::string> TextsOf(const std::string& svg, const std::string& word) {
    std::vector<std::string> texts;
    for (const Element& e : WithClass(ElementsOf(svg), word)) {
        texts.push_back(e.text);
    }
    return texts;
}

/// The parts of a picture that belong to each of its views, in order.
std::vector<std::string> Views(const std::string& svg, const std::string& marker) {
    std::vector<std::string> views;
    for (std::size_t at = svg.find(marker); at != std::string::npos;) {
        const std::size_t next = svg.find(marker, at + 1);
        views.push_back(svg.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return views;
}

class RunnerPicturesTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        WriteClasses();
        WriteText("carrier.scn", CarrierScenario());
    }
};

// Alt+J at 1 s: Relay leaves at 1.5 s, Probe-B at 6.5 s, Probe-A at 11.5 s.
TEST_F(RunnerPicturesTest, PicturesAtTheTimesAskedAndAtEachSaveShowThePayloadsThen) {
    WriteText("run.toml", "duration = 14.0\nstep = 0.5\n"
                          "[[event]]\nat = 1.0\nvessel = \"Hauler\"\nkey = \"Alt+J\"\n"
                          "[[event]]\nat = 3.0\nsave = \"mid.scn\"\n"
                          "[[event]]\nat = 7.0\nsave = \"late.scn\"\n");
    const RunResult result = Run("carrier.scn --script run.toml --svg hauler.svg --svg-at 0.5 --svg-at 3");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The picture due twice at 3 s is written once.
    EXPECT_EQ(LinesWith(result.out, "picture"),
              (std::vector<std::string>{"t=0.50  -  picture hauler-t0.50.svg", "t=3.00  -  picture hauler-t3.00.svg",
                                        "t=7.00  -  picture hauler-t7.00.svg", "t=14.00  -  picture hauler.svg"}));
    struct Picture {
        const char* file;
        std::vector<std::string> payloads;  ///< in each of the two views
    };
    const Picture pictures[] = {
        {"hauler-t0.50.svg", {"Probe-A", "Probe-B", "Relay"}},
        {"hauler-t3.00.svg", {"Probe-A", "Probe-B"}},
        {"hauler-t7.00.svg", {"Probe-A"}},
        {"hauler.svg", {}},
    };
    for (const Picture& picture : pictures) {
        const std::string svg = ReadText(picture.file);
        ASSERT_EQ(SvgProblem(svg), "") << picture.file;
        const std::vector<std::string> views = Views(svg, "<g class=\"view\">");
        ASSERT_EQ(views.size(), 2u) << picture.file;
        for (const std::string& view : views) {
            EXPECT_EQ(TextsOf(view, "payload-name"), picture.payloads) << picture.file;
        }
    }
}

TEST_F(RunnerPicturesTest, HullIsDrawnAtItsMeanRadiusBesideAScaleBar) {
    const RunResult result = Run("carrier.scn --duration 0.5 --step 0.5 --svg hauler.svg");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Element> elements = ElementsOf(ReadText("hauler.svg"));
    const std::vector<Element> hulls = WithClass(elements, "hull");
    const std::vector<Element> bars = WithClass(elements, "scale");
    ASSERT_EQ(hulls.size(), 2u);
    ASSERT_EQ(bars.size(), 2u);
    const double pixelsPerMetre = (bars[0].Number("x2") - bars[0].Number("x1")) / bars[0].Number("data-metres");
    const std::vector<std::string> barLabels = TextsOf(ReadText("hauler.svg"), "scale-label");
    ASSERT_EQ(barLabels.size(), 2u);
    EXPECT_EQ(barLabels[0], bars[0].Attribute("data-metres") + " m");
    // The test carrier's size (mean radius) is 4 m.
    for (const Element& hull : hulls) {
        EXPECT_NEAR(hull.Number("r"), 4.0 * pixelsPerMetre, 0.05) << hull.attributes;
    }
}

/// The box a label covers, as the picture places it: from its baseline 10
/// px up and 3 px down, as wide as its text length.
struct Box {
    double left, top, right, bottom;
};

Box BoxOf(const Element& label) {
    const double x = label.Number("x");
    const double y = label.Number("y");
    return Box{x, y - 10.0, x + label.Number("textLength"), y + 3.0};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Three payloads 0.2 m apart: their names and slot numbers would fall on one
// another where each stood beside its mark.
TEST_F(RunnerPicturesTest, LabelsNeverOverlapEvenWhenPayloadsCrowd) {
    std::string scenario = CarrierScenario();
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"Probe-A 0.000 0.000 4.000", "Probe-A 0.000 0.000 0.200"},
             {"Probe-B 0.000 0.000 -4.000", "Probe-B 0.000 0.000 0.000"},
             {"Relay 0.000 2.500 0.000", "Relay 0.000 0.000 -0.200"}}) {
        scenario.replace(scenario.find(from), from.size(), to);
    }
    WriteText("crowded.scn", scenario);
    const RunResult result = Run("crowded.scn --duration 0.5 --step 0.5 --svg hauler.svg");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string svg = ReadText("hauler.svg");
    for (const std::string& view : Views(svg, "<g class=\"view\">")) {
        const std::vector<Element> labels = WithClass(ElementsOf(view), "label");
        // Three slot numbers, three names and the scale bar's length.
        ASSERT_EQ(labels.size(), 7u) << view;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_GT(labels[i].Number("textLength"), 0.0);
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(Overlap(BoxOf(labels[i]), BoxOf(labels[j])))
                    << labels[i].text << " and " << labels[j].text;
            }
        }
    }
}

struct KeyCase {
    const char* name;
    const char* events;
    const char* carrier;
    std::vector<std::string> key;  ///< the entries of the picture's key
    std::vector<std::string> marks;  ///< classes of marks the picture must have
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureKeys : public RunnerPicturesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PictureKeys, NameOnlyWhatIsDrawn) {
    WriteText("run.toml", std::string("duration = 1.0\nstep = 0.5\n") + GetParam().events);
    const RunResult result =
        Run(std::string("carrier.scn --script run.toml --svg pic.svg --carrier ") + GetParam().carrier);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string svg = ReadText("pic.svg");
    EXPECT_EQ(TextsOf(svg, "key-entry"), GetParam().key);
    for (const std::string& mark : GetParam().marks) {
        EXPECT_FALSE(WithClass(ElementsOf(svg), mark).empty()) << mark;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runner, PictureKeys,
    ::testing::Values(
        KeyCase{"NothingThrusts", "", "Hauler", {"slot and direction", "payload", "touchdown point"},
                {"slot", "payload", "touchdown"}},
        KeyCase{"PayloadThrusts", "[[event]]\nat = 0.5\nvessel = \"Relay\"\nthruster = 0\nlevel = 1.0\n", "Hauler",
                {"slot and direction", "payload", "touchdown point", "force of the last step (largest 500.0 N)"},
                {"slot", "payload", "force"}},
        KeyCase{"OwnThrusters", "", "Probe-A", {"thruster and thrust direction", "touchdown point"},
                {"thruster", "thrust-dir", "touchdown"}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

struct BadPictureCase {
    const char* name;
    const char* arguments;
    const char* told;
};

void PrintTo(const BadPictureCase& c, std::ostream* out) {
    *out << c.name;
}

class BadPictures : public RunnerPicturesTest, public ::testing::WithParamInterface<BadPictureCase> {};

TEST_P(BadPictures, EndWithCodeTwoBeforeTheRun) {
    const RunResult result = Run(std::string("carrier.scn --duration 2 --step 0.5 ") + GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam().told), std::string::npos) << result.err;
    EXPECT_EQ(LinesWith(result.out, "t=0.50").size(), 0u) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Runner, BadPictures,
    ::testing::Values(BadPictureCase{"AfterTheEnd", "--svg a.svg --svg-at 3", "--svg-at 3 lies outside the run"},
                      BadPictureCase{"NoSuchCarrier", "--svg a.svg --carrier Nobody", "there is no vessel Nobody"},
                      BadPictureCase{"TimeWithoutPicture", "--svg-at 1", "--svg-at requires --svg"},
                      BadPictureCase{"ValuesWithoutFile", "--values mass", "--values and --vessels need --csv or --plot"},
                      BadPictureCase{"UnknownValue", "--plot p.svg --values anim:x", "unknown value \"anim:x\""}),
    [](const ::testing::TestParamInfo<BadPictureCase>& info) { return std::string(info.param.name); });

TEST_F(RunnerPicturesTest, PlotHasOnePanelPerValueWithAxesTicksAndUnits) {
    WriteText("run.toml", "duration = 4.0\nstep = 0.5\n"
                          "[[event]]\nat = 1.0\nvessel = \"Hauler\"\nkey = \"K\"\n");
    const RunResult result =
        Run("carrier.scn --script run.toml --plot plot.svg --values altitude,mass,anim:0 --vessels Hauler,Relay");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string svg = ReadText("plot.svg");
    ASSERT_EQ(SvgProblem(svg), "") << svg;
    // 629 km up, 9350 kg: the larger numbers in the larger unit.
    EXPECT_EQ(TextsOf(svg, "title"),
              (std::vector<std::string>{"altitude (km)", "mass (kg)", "anim:0 position (0 to 1)"}));
    const std::vector<std::string> panels = Views(svg, "<g class=\"panel\">");
    ASSERT_EQ(panels.size(), 3u);
    for (const std::string& panel : panels) {
        const std::vector<Element> elements = ElementsOf(panel);
        EXPECT_EQ(TextsOf(panel, "key"), (std::vector<std::string>{"Hauler", "Relay"})) << panel;
        // 0 to 4 s in steps of 0.5 s, and a few value ticks each with its number.
        EXPECT_EQ(WithClass(elements, "xtick").size(), 9u) << panel;
        EXPECT_GE(WithClass(elements, "ytick").size(), 3u) << panel;
        EXPECT_NE(panel.find(">t (s)</text>"), std::string::npos);
    }
    // Relay has no animation: only Hauler's line in the last panel, from 0
    // at 1 s up to 1 at 3 s.
    EXPECT_EQ(WithClass(ElementsOf(panels[0]), "series").size(), 2u);
    EXPECT_EQ(WithClass(ElementsOf(panels[1]), "series").size(), 2u);
    ASSERT_EQ(WithClass(ElementsOf(panels[2]), "series").size(), 1u);
}

}  // namespace
}  // namespace runner_test
