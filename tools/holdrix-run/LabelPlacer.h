// Places the text labels of a picture so that no two overlap: each label
// tries a few places around its anchor and takes the first that is free and
// inside the picture's area. A label is drawn with its estimated width as
// its text length, so the box it was placed by is the box it covers.
#pragma once

#include <string>
#include <vector>

namespace runner {

/// The box a label covers: x and y of its baseline's start, its width.
struct LabelBox {
    double x;
    double y;
    double width;

    double Top() const;
    double Bottom() const;
    bool Overlaps(const LabelBox& other) const;
};

class LabelPlacer {
public:
    /// Labels must stay within left..right and top..bottom.
    LabelPlacer(double left, double top, double right, double bottom);

    /// Estimated width of `text` at the label font size.
    static double WidthOf(const std::string& text);
    /// A free box for `text` near the point (x, y), now taken.
    LabelBox Place(const std::string& text, double x, double y);
    /// Takes a box without looking (a label that must stand where it is).
    void Take(const LabelBox& box) { boxes.push_back(box); }
    /// The SVG text element of a label placed at `box`.
    static std::string Text(const LabelBox& box, const char* cssClass, const std::string& text,
                            const char* colour = "#000");

private:
    bool Free(const LabelBox& box) const;

    double left;
    double top;
    double right;
    double bottom;
    std::vector<LabelBox> boxes;
};

/// `text` with the characters XML gives a meaning escaped.
std::string EscapeXml(const std::string& text);

}  // namespace runner
