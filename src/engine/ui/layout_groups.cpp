/*
 * Arranges children in stacks and in flowing lines. Both take a child's demand from DemandOf, work
 * out lengths inside the padding and hand them to Place with a running start. A stack shares out
 * its room along its own axis and treats each child alone across it; a flow breaks its children
 * into lines by width. Heights can rest on widths already placed, so Arrange has to run for axis 0
 * before axis 1.
 */
#include "engine/ui/layout.h"

namespace tovrel {
namespace {

// Three items with spacing 8 have gaps of 16. The test also keeps the unsigned `count - 1` from
// wrapping round at 0.
float Gaps(std::size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

// Drops `flexible`: a group asks for no spare room on its children's behalf.
Demand Padded(Demand demand, float padding) {
    return {demand.minimum + padding, demand.preferred + padding};
}

bool HasOwnLength(const SceneObject& child, int axis) {
    const auto* element = child.GetEnabled<LayoutElement>();
    return element != nullptr && element->preferred[axis] >= 0;
}

}  // namespace

std::vector<Demand> StackLayout::DemandsAlong(const std::vector<SceneObject*>& items) const {
    std::vector<Demand> demands;
    // Minimum 0 and one share each keep the lengths equal when shrinking and when growing.
    // Children that prefer 40 and 70 both count as 70; a room of 200 without spacing gives each
    // 100.
    Demand equal{0, 0, 1};
    for (const SceneObject* item : items) {
        demands.push_back(DemandOf(*item, axis_));
        equal.preferred = std::max(equal.preferred, demands.back().preferred);
    }
    if (equalLengths) std::ranges::fill(demands, equal);
    return demands;
}

Demand StackLayout::Total(const std::vector<Demand>& demands) const {
    Demand total = Padded({}, Gaps(demands.size(), spacing));
    for (const Demand& demand : demands) {
        total.minimum += demand.minimum;
        total.preferred += demand.preferred;
        total.flexible += demand.flexible;
    }
    return total;
}

Demand StackLayout::Measure(int axis) const {
    if (axis == axis_) return Padded(Total(DemandsAlong(Items())), padding.Along(axis));

    Demand largest;
    for (const SceneObject* item : Items()) {
        const Demand demand = DemandOf(*item, axis);
        largest = {std::max(largest.minimum, demand.minimum), std::max(largest.preferred, demand.preferred)};
    }
    return Padded(largest, padding.Along(axis));
}

void StackLayout::Arrange(int axis) {
    axis == axis_ ? ArrangeAlong() : ArrangeAcross(axis);
}

void StackLayout::ArrangeAlong() {
    const std::vector<SceneObject*> items = Items();
    const std::vector<Demand> demands = DemandsAlong(items);
    const Demand total = Total(demands);
    const float spare = std::max(0.0F, Room(axis_) - total.preferred);
    // Minimums of 20 and 40, preferred lengths of 60 and 80 and spacing 10 total 70 and 150. A
    // room of 110 is halfway, so the lengths are 40 and 60.
    const float met = InverseLerp(total.minimum, total.preferred, Room(axis_));
    const float perShare = total.flexible > 0 ? spare / total.flexible : 0;

    // Flexible children use up the spare room, which leaves nothing to align.
    float start = total.flexible > 0 ? 0 : Lead(axis_, spare);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float length = Lerp(demands[i].minimum, demands[i].preferred, met) + demands[i].flexible * perShare;
        Place(*items[i], axis_, start, length);
        start += length + spacing;
    }
}

void StackLayout::ArrangeAcross(int axis) {
    const float room = Room(axis);
    for (SceneObject* item : Items()) {
        const Demand demand = DemandOf(*item, axis);
        // A flexible child fills the room in a row too, while `fillAcross` yields to a child's own
        // preferred length.
        const bool fills = Sizes(axis) && (demand.flexible > 0 || (fillAcross && !HasOwnLength(*item, axis)));
        // The minimum wins over the room: preferred 140, minimum 120 and room 100 give 120, which
        // sticks out by 10 on both sides when centred.
        const float length = fills ? room : std::max(demand.minimum, std::min(demand.preferred, room));
        Place(*item, axis, Lead(axis, room - length), length);
    }
}

// Fields that only Arrange reads belong here too, or a change to them would not trigger a new
// layout.
void StackLayout::Describe(Fingerprint& fingerprint) const {
    LayoutGroup::Describe(fingerprint);
    fingerprint.Add(spacing, sizeWidths, sizeHeights, fillAcross, equalLengths);
}

// Three columns in a room of 320 with spacing 10 are 100 wide each. Without columns, a child wider
// than the room is cut down to it.
float FlowLayout::WidthOf(const SceneObject& child) const {
    if (columns <= 0) return std::min(DemandOf(child, 0).preferred, Room(0));
    return (Room(0) - Gaps(columns, spacing.x)) / static_cast<float>(columns);
}

float FlowLayout::HeightOf(const Line& line) const {
    float height = 0;
    for (const SceneObject* item : line.items) height = std::max(height, DemandOf(*item, 1).preferred);
    return height;
}

std::vector<FlowLayout::Line> FlowLayout::Lines() const {
    std::vector<Line> lines;
    for (SceneObject* item : Items()) {
        const float width = WidthOf(*item);
        // The first item opens a line however wide it is. The half unit keeps rounding in the
        // column widths from pushing the last column down a line.
        if (lines.empty() || lines.back().width + spacing.x + width > Room(0) + 0.5F) {
            lines.push_back({{item}, width});
        } else {
            lines.back().items.push_back(item);
            lines.back().width += spacing.x + width;
        }
    }
    return lines;
}

Demand FlowLayout::Measure(int axis) const {
    if (axis == 0) {
        const std::vector<SceneObject*> items = Items();
        float width = Gaps(items.size(), spacing.x);
        for (const SceneObject* item : items) width += DemandOf(*item, 0).preferred;
        return Padded({0, width}, padding.Along(0));
    }
    const std::vector<Line> lines = Lines();
    float height = Gaps(lines.size(), spacing.y);
    for (const Line& line : lines) height += HeightOf(line);
    return Padded({height, height}, padding.Along(1));
}

// Each line is aligned across on its own, but the lines stack from the top whatever `align.y`
// says.
void FlowLayout::Arrange(int axis) {
    float top = 0;
    for (const Line& line : Lines()) {
        if (axis == 1) {
            const float height = HeightOf(line);
            for (SceneObject* item : line.items) Place(*item, 1, top, height);
            top += height + spacing.y;
            continue;
        }
        float left = Lead(0, Room(0) - line.width);
        for (SceneObject* item : line.items) {
            const float width = WidthOf(*item);
            Place(*item, 0, left, width);
            left += width + spacing.x;
        }
    }
}

void FlowLayout::Describe(Fingerprint& fingerprint) const {
    LayoutGroup::Describe(fingerprint);
    fingerprint.Add(spacing.x, spacing.y, columns);
}

}  // namespace tovrel
