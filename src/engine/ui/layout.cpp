/*
 * Decides which layouts need solving and gives groups the tools to solve them. UpdateLayout fits
 * each active top-level canvas to the screen and walks its tree; a controller that no group above
 * places is solved when the fingerprint of its inputs differs from the one in `settled_`. Solving
 * settles the widths of the nested groups before their heights. Groups measure children through
 * MeasureObject and set their boxes through Place.
 */
#include "engine/ui/layout.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace tovrel {
namespace {

bool TakesPart(const SceneObject& child) {
    const auto* element = child.GetEnabled<LayoutElement>();
    return child.IsActive() && !child.IsBeingDestroyed() && !(element && element->ignoreLayout);
}

bool IsFitted(const SceneObject& object, int axis) {
    const auto* fitter = object.GetEnabled<SizeFitter>();
    return fitter != nullptr && (axis == 0 ? fitter->fitWidth : fitter->fitHeight);
}

// Follows the same groups as ArrangeTree. The addresses make a changed set or order of items
// count, while positions are left out, so a child moved by hand causes no new solving.
void DescribeTree(const SceneObject& object, Fingerprint& fingerprint) {
    fingerprint.Add(&object, object.box.size.x, object.box.size.y, IsFitted(object, 0), IsFitted(object, 1));
    if (const auto* element = object.GetEnabled<LayoutElement>()) {
        for (const Vec2 pair : {element->minimum, element->preferred, element->flexible}) {
            fingerprint.Add(pair.x, pair.y);
        }
    }
    if (const auto* measurable = object.GetEnabled<Measurable>()) measurable->Describe(fingerprint);
    if (const auto* group = object.GetEnabled<LayoutGroup>()) {
        for (const SceneObject* item : group->Items()) DescribeTree(*item, fingerprint);
    }
}

std::size_t InputsOf(const SceneObject& top) {
    Fingerprint fingerprint;
    fingerprint.Add(top.Width(), top.Height());
    DescribeTree(top, fingerprint);
    return fingerprint.Value();
}

// A group goes before its items, since their room is the length that it gives them.
void ArrangeTree(const SceneObject& object, int axis) {
    auto* group = object.GetEnabled<LayoutGroup>();
    if (!group) return;
    group->Arrange(axis);
    for (const SceneObject* item : group->Items()) ArrangeTree(*item, axis);
}

bool IsPlacedByParent(const SceneObject& object) {
    return object.Parent() != nullptr && object.Parent()->GetEnabled<LayoutGroup>() != nullptr && TakesPart(object);
}

}  // namespace

/// Walks a tree from the top down and solves each layout that it meets.
class LayoutPass {
public:
    bool force = false;

    void Visit(SceneObject& object) const {
        auto* controller = object.GetEnabled<LayoutController>();
        if (controller && !IsPlacedByParent(object) && (force || controller->settled_ != InputsOf(object))) {
            // All widths come first, because the height of wrapped text depends on its width.
            for (const int axis : {0, 1}) {
                if (IsFitted(object, axis)) object.SetLength(axis, MeasureObject(object, axis).preferred);
                ArrangeTree(object, axis);
            }
            // Arranging changes box sizes that are inputs themselves, so the fingerprint is taken
            // again; the earlier one would set off another solve in the next pass.
            controller->settled_ = InputsOf(object);
        }
        // Goes on below a settled layout too, as deeper objects can hold layouts of their own.
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).IsActive()) Visit(object.Child(i));
        }
    }
};

void UpdateLayout() {
    for (SceneObject* top : Scene::Root().Children()) {
        auto* canvas = top->GetEnabled<Canvas>();
        if (!canvas || !top->IsActive()) continue;
        canvas->FitToScreen();
        LayoutPass().Visit(*top);
    }
}

// Climbs to the layout that decides this object's size, so its siblings are laid out again too.
void RebuildLayout(SceneObject& object) {
    SceneObject* top = &object;
    while (IsPlacedByParent(*top)) top = top->Parent();
    LayoutPass{.force = true}.Visit(*top);
}

Demand MeasureObject(const SceneObject& object, int axis) {
    const auto* element = object.GetEnabled<LayoutElement>();
    const auto* measurable = object.GetEnabled<Measurable>();
    // A preferred override keeps the measurable's minimum out as well. A label 40 high with an
    // override of 25 gets 25; its minimum of 40 would otherwise raise that back to 40.
    const bool overridden = element && element->preferred[axis] >= 0;
    Demand demand = measurable && !overridden ? measurable->Measure(axis) : Demand{};
    if (element) {
        if (element->minimum[axis] >= 0) demand.minimum = std::max(demand.minimum, element->minimum[axis]);
        if (overridden) demand.preferred = element->preferred[axis];
        if (element->flexible[axis] >= 0) demand.flexible = element->flexible[axis];
    }
    demand.preferred = std::max(demand.preferred, demand.minimum);
    return demand;
}

std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items = Object().Children();
    std::erase_if(items, [](const SceneObject* child) { return !TakesPart(*child); });
    return items;
}

void LayoutGroup::Describe(Fingerprint& fingerprint) const {
    fingerprint.Add(padding.left, padding.top, padding.right, padding.bottom, align.x, align.y);
}

// A child that the group does not size reports one length as both minimum and preferred, with no
// share of spare room.
Demand LayoutGroup::DemandOf(const SceneObject& child, int axis) const {
    if (Sizes(axis)) return MeasureObject(child, axis);
    const float length = IsFitted(child, axis) ? MeasureObject(child, axis).preferred : child.Size()[axis];
    return {length, length};
}

float LayoutGroup::Room(int axis) const {
    return std::max(0.0F, Object().Size()[axis] - padding.Along(axis));
}

float LayoutGroup::Lead(int axis, float spare) const {
    return spare * (axis == 0 ? align.x : 1 - align.y);
}

// Positions count from the parent's top left corner, with y going up. Top padding 10, start 20,
// length 40 and a pivot at 0.5 give y = -50.
void LayoutGroup::Place(SceneObject& child, int axis, float start, float length) const {
    Box& box = child.box;
    box.anchorMin[axis] = box.anchorMax[axis] = Align::TopLeft[axis];
    box.size[axis] = length;
    box.position[axis] =
        axis == 0 ? padding.left + start + length * box.pivot.x : -(padding.top + start + length * (1 - box.pivot.y));
}

}  // namespace tovrel
