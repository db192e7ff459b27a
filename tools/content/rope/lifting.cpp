#include "content/rope/diagram_error.h"
#include "content/rope/drawing.h"

namespace tovrel::rope {
namespace {

/// The air between two strands where they cross.
constexpr double Air = 0.4;

/// A guide is raised by `height` at `place`, and stays there for `plateau` to either side if there is room.
struct Rise {
    double place;
    double height;
    double plateau;
};

void CheckWords(const Diagram& diagram, const Drawing& drawing) {
    std::vector<std::size_t> counts(diagram.ropes.size());
    for (const Crossing& crossing : drawing.crossings) ++counts[drawing.guides[crossing.guide].rope];
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const RopeSource& rope = diagram.ropes[i];
        if (counts[i] == rope.overs.size()) continue;
        const QString reason = "\"%1\" makes %2 crossings, but over or under is said for %3";
        throw DiagramError(diagram.fileName, rope.crossLine,
                           reason.arg(rope.name).arg(counts[i]).arg(rope.overs.size()));
    }
}

/// The two strands of a crossing share the lifting, unless one of them has a depth of its own.
void AddRises(const std::vector<Guide>& guides, const Crossing& crossing, std::vector<std::vector<Rise>>& rises) {
    const Guide& guide = guides[crossing.guide];
    const Guide* other = crossing.otherGuide ? &guides[*crossing.otherGuide] : nullptr;
    const double apart = (guide.strand.radius + crossing.otherRadius + Air) * (*crossing.over ? 1 : -1);
    const double lacking = apart - (PointAt(guide.strand.points, crossing.place).z - crossing.otherAt.z);
    const bool moves = !guide.hasDepth[static_cast<std::size_t>(crossing.place)];
    const bool otherMoves = other && !other->hasDepth[static_cast<std::size_t>(crossing.otherPlace)];
    const double share = moves && otherMoves ? lacking / 2 : lacking;
    if (moves) {
        rises[crossing.guide].push_back({crossing.place, share, crossing.otherRadius + (other ? other->halfGap : 0)});
    }
    if (otherMoves) {
        rises[*crossing.otherGuide].push_back({crossing.otherPlace, -share, guide.strand.radius + guide.halfGap});
    }
}

/// How much the guide is raised at `place`, between the rises before and after it. Far from both it lies flat.
double HeightBetween(const Rise& before, const Rise& after, double place, double spacing) {
    const double span = (after.place - before.place) * spacing;
    const double start = std::min(before.plateau, span / 4);
    const double end = span - std::min(after.plateau, span / 4);
    const double at = (place - before.place) * spacing;
    const auto fall = [](const Rise& rise) { return 3 + 1.5 * std::abs(rise.height); };
    if (end - start < fall(before) + fall(after)) {
        return std::lerp(before.height, after.height, Eased((at - start) / std::max(end - start, 1e-9)));
    }
    return before.height * Eased(1 - (at - start) / fall(before)) + after.height * Eased(1 - (end - at) / fall(after));
}

void Raise(Guide& guide, std::vector<Rise> rises) {
    Curve& points = guide.strand.points;
    const double spacing = LengthOf(points) / LastIndex(points);
    const bool doubled = guide.halfGap > 0;
    rises.push_back({doubled ? -1e-6 : -1e6, 0, 0});
    rises.push_back({1e6, 0, 0});
    for (int i = 0; i <= LastIndex(points); ++i) {
        if (guide.hasDepth[i]) rises.push_back({static_cast<double>(i), 0, 0});
    }
    std::ranges::sort(rises, {}, &Rise::place);
    for (int i = 0; i <= LastIndex(points); ++i) {
        const auto after = std::ranges::upper_bound(rises, i, {}, &Rise::place);
        points[i].z += HeightBetween(after[-1], *after, i, spacing);
    }
}

}  // namespace

std::vector<Guide> Lift(const Diagram& diagram, const Drawing& drawing) {
    CheckWords(diagram, drawing);
    std::vector<Guide> guides = drawing.guides;
    std::vector<std::vector<Rise>> rises(guides.size());
    for (const Crossing& crossing : drawing.crossings) AddRises(guides, crossing, rises);
    for (std::size_t i = 0; i < guides.size(); ++i) {
        // Single rope meets the legs of a bight at their own level.
        if (guides[i].halfGap > 0) {
            rises[i - 1].push_back({LastIndex(guides[i - 1].strand.points) + 1e-6, 0, 0});
            rises[i + 1].push_back({-1e-6, 0, 0});
        }
    }
    for (std::size_t i = 0; i < guides.size(); ++i) Raise(guides[i], rises[i]);
    return guides;
}

}  // namespace tovrel::rope
