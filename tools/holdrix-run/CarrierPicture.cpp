/*
 * Builds an SVG text with two panels side by side and a key beneath. It first gathers slots,
 * forces, thrusters and touchdown points, then takes the farthest coordinate among them, so that
 * one scale fits both panels. Panel turns metres in the carrier's frame into pixels, and a
 * LabelPlacer for each panel keeps its labels apart. The text is empty when the vessel has no
 * interface, which the caller must check for.
 */
#include "CarrierPicture.h"

#include "HeadlessHost.h"
#include "Holdrix.h"
#include "LabelPlacer.h"
#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace runner {
namespace {

constexpr double kPanel = 360.0;   // panel width and height, px
constexpr double kMargin = 24.0;   // between the drawing and the panel's edge
constexpr double kTitle = 24.0;
constexpr double kKey = 26.0;      // the key's line below the panels

// One slot worth drawing. An empty payload text means that no payload is drawn for it, and
// payloadPos then stays at zero and must not be used.
struct SlotMark {
    int slot;
    VECTOR3 pos;
    VECTOR3 dir;
    std::string payload;
    VECTOR3 payloadPos;
};

struct ForceMark {
    VECTOR3 pos;
    VECTOR3 force;
};

struct ThrusterMark {
    VECTOR3 pos;
    VECTOR3 dir;
};

/// Two axes of the carrier frame for one panel: index of the axis drawn to
/// the right and of the one drawn up.
struct View {
    const char* title;
    int right;
    int up;
};

// Axis indices are 0 for x, 1 for y and 2 for z, as Axis reads them; z runs to the right in both
// panels.
constexpr View kViews[2] = {{"seen along x (z right, y up)", 2, 1}, {"seen along y (z right, x up)", 2, 0}};

double Axis(const VECTOR3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

double Length(const VECTOR3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The largest coordinate rather than the length, because a square panel limits each axis on its
// own.
double Largest(const VECTOR3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

/// A round length near `about`: 1, 2 or 5 times a power of ten.
double RoundLength(double about) {
    // Needs `about` above zero, or the logarithm is not finite. For 44 the power is 10: 50 is too
    // long, so the result is 20.
    const double power = std::pow(10.0, std::floor(std::log10(about)));
    for (double m : {5.0, 2.0, 1.0}) {
        if (m * power <= about) {
            return m * power;
        }
    }
    // One times the power normally fits already; this catches rounding that leaves the power a
    // hair above `about`.
    return power;
}

// Maps the carrier's frame onto one panel, with the carrier's origin at the panel's centre. It
// keeps only a reference to its View, which must outlive it; the entries of kViews do.
class Panel {
public:
    Panel(const View& view, double left, double scale) : view(view), left(left), scale(scale) {}

    double X(const VECTOR3& v) const { return left + kPanel / 2 + Axis(v, view.right) * scale; }
    // Subtracts, because SVG's y grows downward while the panel's axis points up.
    double Y(const VECTOR3& v) const { return kTitle + kPanel / 2 - Axis(v, view.up) * scale; }

    std::string Arrow(const VECTOR3& from, const VECTOR3& along, double length, const char* colour,
                      const char* cssClass) const {
        const double dx = Axis(along, view.right);
        const double dy = Axis(along, view.up);
        const double d = std::sqrt(dx * dx + dy * dy);
        // The limit grows with the vector's length, so a large force seen end on still counts as
        // end on despite rounding. It also catches a zero vector, which would divide by zero
        // below.
        if (d <= 1e-12 * std::max(1.0, Length(along))) {
            // Along the line of sight: a ring instead of an arrow.
            return Format("<circle class=\"%s\" cx=\"%.1f\" cy=\"%.1f\" r=\"4\" fill=\"none\" stroke=\"%s\"/>\n",
                          cssClass, X(from), Y(from), colour);
        }
        // The arrow is as long as the part of `along` that lies in the panel.
        const double drawn = length * d / Length(along);
        // For `along` (0, 3, 4) seen along y, dx is 4, dy is 0 and d is 4 out of a length of 5, so
        // an arrow of 40 px is drawn 32 px long.
        const double x2 = X(from) + dx / d * drawn;
        const double y2 = Y(from) - dy / d * drawn;
        return Format("<line class=\"%s\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                      "stroke-width=\"2\" marker-end=\"url(#head)\"/>\n",
                      cssClass, X(from), Y(from), x2, y2, colour);
    }

    const View& view;
    double left;
    double scale;
};

/// A mark of the key and its words.
struct KeyEntry {
    enum Shape { Dot, Square, Triangle } shape;
    const char* fill;
    std::string words;
};

}  // namespace

std::string CarrierPictureSvg(ObjectHandle carrierHandle) {
    VESSEL* carrier = oapiGetVesselInterface(carrierHandle);
    if (carrier == nullptr) {
        return std::string();
    }
    // A vessel that is not registered with Holdrix is still drawn, with its hull, thrusters and
    // touchdown points but no slots.
    const bool registered = Holdrix::HasVesselHoldrix(carrier);
    std::vector<SlotMark> slots;
    VECTOR3 defaultPos{};
    VECTOR3 defaultDir{};
    VECTOR3 defaultRot{};
    if (registered) {
        Holdrix::GetDefaultAttachmentParams(carrier, defaultPos, defaultDir, defaultRot);
        const int count = Holdrix::GetMaximumPayloadsNumber(carrier);
        for (int slot = 0; slot < count; ++slot) {
            SlotMark mark{slot, {}, {}, std::string(), {}};
            VECTOR3 rot{};
            Holdrix::GetPayloadSlotParams(carrier, slot, mark.pos, mark.dir, rot);
            char name[256] = "";
            Holdrix::GetPayloadName(carrier, slot, name, sizeof name);
            ObjectHandle payload = Holdrix::GetPayloadByIndex(carrier, slot);
            // A slot that sits away from the default position counts as set up, even when empty;
            // the tolerance absorbs rounding.
            const bool moved = Length(VECTOR3{mark.pos.x - defaultPos.x, mark.pos.y - defaultPos.y,
                                              mark.pos.z - defaultPos.z}) > 1e-9;
            // Skipped only when all three signs of use are missing. A slot that has a name but no
            // payload attached is still drawn, without a payload square.
            if (payload == nullptr && name[0] == '\0' && !moved) {
                continue;
            }
            if (payload != nullptr) {
                mark.payload = name;
                VECTOR3 global{};
                oapiGetGlobalPos(payload, &global);
                // The payload's true position is brought into the carrier's frame, so the square
                // shows where the payload is and not where the slot says it should be.
                carrier->Global2Local(global, mark.payloadPos);
            }
            slots.push_back(mark);
        }
    }
    std::vector<ForceMark> forces;
    double largestForce = 0.0;
    for (const headless::AppliedForce& f : headless::LastStepForces()) {
        // The list may hold other vessels' forces. Dropping zero forces keeps largestForce above
        // zero whenever there is an arrow to draw, and the arrow lengths below are divided by it.
        if (f.vessel == carrierHandle && Length(f.force) > 0.0) {
            forces.push_back({f.pos, f.force});
            largestForce = std::max(largestForce, Length(f.force));
        }
    }
    std::vector<ThrusterMark> thrusters;
    for (unsigned t = 0; t < carrier->GetThrusterCount(); ++t) {
        ThrusterHandle th = carrier->GetThrusterHandleByIndex(t);
        ThrusterMark mark{};
        carrier->GetThrusterRef(th, mark.pos);
        carrier->GetThrusterDir(th, mark.dir);
        thrusters.push_back(mark);
    }
    VECTOR3 touchdown[3] = {};
    carrier->GetTouchdownPoints(touchdown[0], touchdown[1], touchdown[2]);
    // Three points all at the origin are taken as no touchdown points set.
    const bool hasTouchdown = Largest(touchdown[0]) + Largest(touchdown[1]) + Largest(touchdown[2]) > 0.0;

    const double size = carrier->GetSize();
    // At least 1 m, so that a vessel of size zero cannot lead to a division by zero in the scale.
    double extent = std::max(1.0, size);
    for (const SlotMark& s : slots) {
        extent = std::max(extent, Largest(s.pos));
        if (!s.payload.empty()) {
            extent = std::max(extent, Largest(s.payloadPos));
        }
    }
    for (const ThrusterMark& t : thrusters) {
        extent = std::max(extent, Largest(t.pos));
    }
    // Needs no test of hasTouchdown, since points at the origin cannot widen the extent.
    for (const VECTOR3& p : touchdown) {
        extent = std::max(extent, Largest(p));
    }
    for (const ForceMark& f : forces) {
        extent = std::max(extent, Largest(f.pos));
    }
    // Pixels per metre. Half a panel less the margin is 156 px, and the extent gets a tenth more
    // room: an extent of 10 m gives 156 / 11, about 14.2 px per metre.
    const double scale = (kPanel / 2 - kMargin) / (extent * 1.1);
    // The full arrow length, 43.2 px, which the largest force gets; slot arrows take half of it
    // and thruster arrows 0.35.
    const double arrow = kPanel * 0.12;
    const double height = kTitle + kPanel + kKey;

    // The head's context-stroke fill gives it the colour of the line it ends, so one marker serves
    // all the arrows. Names are escaped because a raw & or < would break the XML.
    std::string svg = Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
        "font-family=\"sans-serif\" font-size=\"11\">\n"
        "<title>%s at t=%.2f</title>\n"
        "<defs><marker id=\"head\" markerWidth=\"8\" markerHeight=\"8\" refX=\"6\" refY=\"3\" orient=\"auto\">"
        "<path d=\"M0,0 L6,3 L0,6 z\" fill=\"context-stroke\"/></marker></defs>\n"
        "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
        2 * kPanel, height, 2 * kPanel, height, EscapeXml(carrier->GetName()).c_str(), headless::SimulationTime());
    // An extent of 10 m asks for about 4 m and gets a bar of 2 m.
    const double barLength = RoundLength(extent * 0.4);
    for (int p = 0; p < 2; ++p) {
        const Panel panel(kViews[p], p * kPanel, scale);
        const VECTOR3 origin{0.0, 0.0, 0.0};
        // A new placer for each panel, bounded a little inside its frame, so labels in one panel
        // neither avoid those in the other nor run into it.
        LabelPlacer labels(panel.left + 6, kTitle + 2, panel.left + kPanel - 6, kTitle + kPanel - 6);
        svg += Format("<g class=\"view\">\n<text x=\"%.1f\" y=\"16\">%s %s at t=%.2f s</text>\n", panel.left + 8,
                      EscapeXml(carrier->GetName()).c_str(), panel.view.title, headless::SimulationTime());
        svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"#ccc\"/>\n",
                      panel.left + 2, kTitle, kPanel - 4, kPanel - 4);
        // Never under 3 px, so that a hull tiny beside distant payloads can still be seen.
        svg += Format("<circle class=\"hull\" cx=\"%.1f\" cy=\"%.1f\" r=\"%.2f\" fill=\"#eef\" stroke=\"#446\"/>\n",
                      panel.X(origin), panel.Y(origin), std::max(3.0, size * scale));
        // The scale bar, bottom left.
        const double barX = panel.left + 14;
        const double barY = kTitle + kPanel - 16;
        // data-metres holds the bar's real length, from which a reader of the file can recover the
        // scale.
        svg += Format("<line class=\"scale\" x1=\"%.2f\" y1=\"%.1f\" x2=\"%.2f\" y2=\"%.1f\" stroke=\"#000\" "
                      "stroke-width=\"2\" data-metres=\"%g\"/>\n",
                      barX, barY, barX + barLength * scale, barY, barLength);
        const std::string barText = Format("%g m", barLength);
        const LabelBox barBox{barX, barY - 5, LabelPlacer::WidthOf(barText)};
        // Reserved before any other label is placed, so that the later ones keep clear of the
        // scale's text.
        labels.Take(barBox);
        svg += LabelPlacer::Text(barBox, "label scale-label", barText);

        for (const VECTOR3& point : touchdown) {
            if (hasTouchdown) {
                const double x = panel.X(point);
                const double y = panel.Y(point);
                svg += Format("<path class=\"touchdown\" d=\"M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f z\" fill=\"#2a9d3a\"/>\n",
                              x, y - 4, x - 4, y + 3, x + 4, y + 3);
            }
        }
        for (const ThrusterMark& t : thrusters) {
            svg += Format("<circle class=\"thruster\" cx=\"%.1f\" cy=\"%.1f\" r=\"2.5\" fill=\"#1f5fbf\"/>\n",
                          panel.X(t.pos), panel.Y(t.pos));
            svg += panel.Arrow(t.pos, t.dir, arrow * 0.35, "#1f5fbf", "thrust-dir");
        }
        for (const SlotMark& s : slots) {
            svg += Format("<circle class=\"slot\" cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"#333\"/>\n", panel.X(s.pos),
                          panel.Y(s.pos));
            svg += panel.Arrow(s.pos, s.dir, arrow * 0.5, "#555", "slot-dir");
            if (!s.payload.empty()) {
                // Shifted by 4 px to centre the 8 px square on the payload.
                svg += Format("<rect class=\"payload\" x=\"%.1f\" y=\"%.1f\" width=\"8\" height=\"8\" "
                              "fill=\"#fc8\" stroke=\"#a60\"/>\n",
                              panel.X(s.payloadPos) - 4, panel.Y(s.payloadPos) - 4);
            }
        }
        // Labels after every mark, slot numbers first: they are short and
        // belong closest to their marks.
        for (const SlotMark& s : slots) {
            // Slot numbers count from 0 here, as in the Holdrix calls above.
            const std::string number = std::to_string(s.slot);
            svg += LabelPlacer::Text(labels.Place(number, panel.X(s.pos), panel.Y(s.pos)), "label slot-number",
                                     number);
        }
        for (const SlotMark& s : slots) {
            if (!s.payload.empty()) {
                svg += LabelPlacer::Text(labels.Place(s.payload, panel.X(s.payloadPos), panel.Y(s.payloadPos)),
                                         "label payload-name", s.payload, "#a60");
            }
        }
        for (const ForceMark& f : forces) {
            // Lengths follow the force: beside one of 200 N, a force of 50 N gets 10.8 px, less
            // whatever points out of the panel. Drawn last, the arrows lie on top of marks and
            // labels.
            svg += panel.Arrow(f.pos, f.force, arrow * Length(f.force) / largestForce, "#c00", "force");
        }
        svg += "</g>\n";
    }
    // The key: only what the picture shows.
    std::vector<KeyEntry> key;
    if (!slots.empty()) {
        key.push_back({KeyEntry::Dot, "#333", "slot and direction"});
    }
    if (std::any_of(slots.begin(), slots.end(), [](const SlotMark& s) { return !s.payload.empty(); })) {
        key.push_back({KeyEntry::Square, "#fc8", "payload"});
    }
    if (!thrusters.empty()) {
        key.push_back({KeyEntry::Dot, "#1f5fbf", "thruster and thrust direction"});
    }
    if (hasTouchdown) {
        key.push_back({KeyEntry::Triangle, "#2a9d3a", "touchdown point"});
    }
    if (!forces.empty()) {
        key.push_back({KeyEntry::Dot, "#c00", Format("force of the last step (largest %.1f N)", largestForce)});
    }
    double keyX = 10.0;
    const double keyY = kTitle + kPanel + 16;
    svg += "<g class=\"key\">\n";
    for (const KeyEntry& entry : key) {
        if (entry.shape == KeyEntry::Square) {
            svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"8\" height=\"8\" fill=\"%s\" stroke=\"#a60\"/>",
                          keyX - 4, keyY - 8, entry.fill);
        } else if (entry.shape == KeyEntry::Triangle) {
            svg += Format("<path d=\"M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f z\" fill=\"%s\"/>", keyX, keyY - 8, keyX - 4,
                          keyY - 1, keyX + 4, keyY - 1, entry.fill);
        } else {
            svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"%s\"/>", keyX, keyY - 4, entry.fill);
        }
        svg += Format("<text class=\"key-entry\" x=\"%.1f\" y=\"%.1f\">%s</text>\n", keyX + 8, keyY,
                      EscapeXml(entry.words).c_str());
        // The words begin 8 px after the mark's centre, so this leaves 16 px between their end and
        // the next mark. The key stays on one line, however many entries it has.
        keyX += 24.0 + LabelPlacer::WidthOf(entry.words);
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

}  // namespace runner
