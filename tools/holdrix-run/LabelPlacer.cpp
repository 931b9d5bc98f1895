#include "LabelPlacer.h"

#include "Timeline.h"

#include <algorithm>

namespace runner {
namespace {

/// The label font size in px, and the extent of its letters above and
/// below the baseline.
constexpr double kFontSize = 11.0;
constexpr double kAscent = 10.0;
constexpr double kDescent = 3.0;
/// Average advance of a sans-serif letter at that size.
constexpr double kAdvance = 6.4;
constexpr double kGap = 5.0;

}  // namespace

double LabelBox::Top() const {
    return y - kAscent;
}

double LabelBox::Bottom() const {
    return y + kDescent;
}

bool LabelBox::Overlaps(const LabelBox& other) const {
    return x < other.x + other.width && other.x < x + width && Top() < other.Bottom() && other.Top() < Bottom();
}

LabelPlacer::LabelPlacer(double left, double top, double right, double bottom)
    : left(left), top(top), right(right), bottom(bottom) {}

double LabelPlacer::WidthOf(const std::string& text) {
    return kAdvance * static_cast<double>(text.size());
}

bool LabelPlacer::Free(const LabelBox& box) const {
    if (box.x < left || box.x + box.width > right || box.Top() < top || box.Bottom() > bottom) {
        return false;
    }
    for (const LabelBox& other : boxes) {
        if (box.Overlaps(other)) {
            return false;
        }
    }
    return true;
}

LabelBox LabelPlacer::Place(const std::string& text, double x, double y) {
    const double width = WidthOf(text);
    const double line = kAscent + kDescent + 1.0;
    // Right below, right above, left below, left above; then ever further
    // down and up on both sides.
    for (int ring = 0; ring < 40; ++ring) {
        const double shift = ring * line;
        const LabelBox tries[] = {
            {x + kGap, y + kAscent + shift, width},
            {x + kGap, y - kDescent - kGap - shift, width},
            {x - kGap - width, y + kAscent + shift, width},
            {x - kGap - width, y - kDescent - kGap - shift, width},
        };
        for (const LabelBox& box : tries) {
            if (Free(box)) {
                boxes.push_back(box);
                return box;
            }
        }
    }
    // A picture too crowded for every label: it goes below all the others.
    double lowest = top + kAscent;
    for (const LabelBox& other : boxes) {
        lowest = std::max(lowest, other.Bottom() + kAscent + 1.0);
    }
    const LabelBox box{left, lowest, width};
    boxes.push_back(box);
    return box;
}

std::string LabelPlacer::Text(const LabelBox& box, const char* cssClass, const std::string& text,
                              const char* colour) {
    return Format("<text class=\"%s\" x=\"%.1f\" y=\"%.1f\" textLength=\"%.1f\" lengthAdjust=\"spacingAndGlyphs\" "
                  "font-size=\"%.0f\" fill=\"%s\">%s</text>\n",
                  cssClass, box.x, box.y, box.width, kFontSize, colour, EscapeXml(text).c_str());
}

std::string EscapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace runner
