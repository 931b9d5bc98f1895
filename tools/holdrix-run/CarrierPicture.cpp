#include "CarrierPicture.h"

#include "HeadlessHost.h"
#include "Holdrix.h"
#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace runner {
namespace {

constexpr double kPanel = 360.0;   // panel width and height, px
constexpr double kMargin = 30.0;
constexpr double kTitle = 24.0;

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

/// Two axes of the carrier frame for one panel: index of the axis drawn to
/// the right and of the one drawn up.
struct View {
    const char* title;
    int right;
    int up;
};

constexpr View kViews[2] = {{"seen along x (z right, y up)", 2, 1}, {"seen along y (z right, x up)", 2, 0}};

double Axis(const VECTOR3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

double Length(const VECTOR3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

std::string Escape(const std::string& text) {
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

class Panel {
public:
    Panel(const View& view, double left, double scale) : view(view), left(left), scale(scale) {}

    double X(const VECTOR3& v) const { return left + kPanel / 2 + Axis(v, view.right) * scale; }
    double Y(const VECTOR3& v) const { return kTitle + kPanel / 2 - Axis(v, view.up) * scale; }

    std::string Arrow(const VECTOR3& from, const VECTOR3& along, double length, const char* colour) const {
        const double dx = Axis(along, view.right);
        const double dy = Axis(along, view.up);
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d <= 1e-12) {
            // Along the line of sight: a ring instead of an arrow.
            return Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4\" fill=\"none\" stroke=\"%s\"/>\n", X(from),
                          Y(from), colour);
        }
        // The arrow is as long as the part of `along` that lies in the panel.
        const double drawn = length * d / Length(along);
        const double x2 = X(from) + dx / d * drawn;
        const double y2 = Y(from) - dy / d * drawn;
        return Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"2\" "
                      "marker-end=\"url(#head)\"/>\n",
                      X(from), Y(from), x2, y2, colour);
    }

    const View& view;
    double left;
    double scale;
};

}  // namespace

std::string CarrierPictureSvg(ObjectHandle carrierHandle) {
    VESSEL* carrier = oapiGetVesselInterface(carrierHandle);
    if (carrier == nullptr) {
        return std::string();
    }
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
            const bool moved = Length(VECTOR3{mark.pos.x - defaultPos.x, mark.pos.y - defaultPos.y,
                                              mark.pos.z - defaultPos.z}) > 1e-9;
            if (payload == nullptr && name[0] == '\0' && !moved) {
                continue;
            }
            if (payload != nullptr) {
                mark.payload = name;
                VECTOR3 global{};
                oapiGetGlobalPos(payload, &global);
                carrier->Global2Local(global, mark.payloadPos);
            }
            slots.push_back(mark);
        }
    }
    std::vector<ForceMark> forces;
    double largestForce = 0.0;
    for (const headless::AppliedForce& f : headless::LastStepForces()) {
        if (f.vessel == carrierHandle) {
            forces.push_back({f.pos, f.force});
            largestForce = std::max(largestForce, Length(f.force));
        }
    }

    double extent = std::max(1.0, carrier->GetSize());
    for (const SlotMark& s : slots) {
        extent = std::max({extent, std::fabs(s.pos.x), std::fabs(s.pos.y), std::fabs(s.pos.z)});
        if (!s.payload.empty()) {
            extent = std::max({extent, std::fabs(s.payloadPos.x), std::fabs(s.payloadPos.y),
                               std::fabs(s.payloadPos.z)});
        }
    }
    const double scale = (kPanel / 2 - kMargin) / (extent * 1.2);
    const double arrow = kPanel * 0.12;

    std::string svg = Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
        "font-family=\"sans-serif\" font-size=\"11\">\n"
        "<title>%s at t=%.2f</title>\n"
        "<defs><marker id=\"head\" markerWidth=\"8\" markerHeight=\"8\" refX=\"6\" refY=\"3\" orient=\"auto\">"
        "<path d=\"M0,0 L6,3 L0,6 z\" fill=\"context-stroke\"/></marker></defs>\n"
        "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
        2 * kPanel, kPanel + kTitle, 2 * kPanel, kPanel + kTitle, Escape(carrier->GetName()).c_str(),
        headless::SimulationTime());
    for (int p = 0; p < 2; ++p) {
        const Panel panel(kViews[p], p * kPanel, scale);
        const VECTOR3 origin{0.0, 0.0, 0.0};
        svg += Format("<g class=\"view\">\n<text x=\"%.1f\" y=\"16\">%s %s</text>\n", panel.left + 8,
                      Escape(carrier->GetName()).c_str(), panel.view.title);
        svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"#ccc\"/>\n",
                      panel.left + 2, kTitle, kPanel - 4, kPanel - 4);
        svg += Format("<circle class=\"hull\" cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"#eef\" stroke=\"#446\"/>\n",
                      panel.X(origin), panel.Y(origin), std::max(3.0, carrier->GetSize() / 2 * scale));
        for (const SlotMark& s : slots) {
            svg += Format("<circle class=\"slot\" cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"#333\"/>\n", panel.X(s.pos),
                          panel.Y(s.pos));
            svg += panel.Arrow(s.pos, s.dir, arrow * 0.5, "#555");
            svg += Format("<text class=\"slot-number\" x=\"%.1f\" y=\"%.1f\">%d</text>\n", panel.X(s.pos) + 5,
                          panel.Y(s.pos) - 5, s.slot);
            if (!s.payload.empty()) {
                svg += Format("<rect class=\"payload\" x=\"%.1f\" y=\"%.1f\" width=\"8\" height=\"8\" "
                              "fill=\"#fc8\" stroke=\"#a60\"/>\n",
                              panel.X(s.payloadPos) - 4, panel.Y(s.payloadPos) - 4);
                svg += Format("<text class=\"payload-name\" x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                              panel.X(s.payloadPos) + 6, panel.Y(s.payloadPos) + 12, Escape(s.payload).c_str());
            }
        }
        for (const ForceMark& f : forces) {
            const double length = largestForce > 0.0 ? arrow * Length(f.force) / largestForce : 0.0;
            svg += panel.Arrow(f.pos, f.force, length, "#c00");
        }
        svg += "</g>\n";
    }
    svg += Format("<text x=\"8\" y=\"%.0f\" fill=\"#c00\">red: forces of the last step, largest %.1f N</text>\n",
                  kPanel + kTitle - 8, largestForce);
    svg += "</svg>\n";
    return svg;
}

}  // namespace runner
