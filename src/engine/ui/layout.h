#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/measure.h"

// Layout runs every frame before the late updates and again before painting, but only where its inputs have changed:
// a child may be moved by hand, and stays there until they do.

namespace tovrel {

/// Overrides what an object asks of the group that it is in. A negative value overrides nothing.
/// An object that has neither this, a label nor a group asks for no room at all.
class LayoutElement : public Component {
public:
    Vec2 minimum{-1, -1};
    Vec2 preferred{-1, -1};
    Vec2 flexible{-1, -1};
    /// The group leaves this object's box alone and keeps no room for it.
    bool ignoreLayout = false;

    /// Set both the minimum and the preferred length.
    void SetWidth(float width) { minimum.x = preferred.x = width; }
    void SetHeight(float height) { minimum.y = preferred.y = height; }
};

/// A component whose object is the top of a layout when no group above it is.
class LayoutController : public Component {
private:
    friend class LayoutPass;

    std::size_t settled_ = 0;
};

/// Gives its object the size that the object's label or group prefers.
class SizeFitter : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = true;
};

/// Places the active children of its object, taking over their anchors.
class LayoutGroup : public LayoutController, public Measurable {
public:
    Insets padding;
    /// Where the children sit when there is room to spare: one of Align.
    Vec2 align = Align::TopLeft;

    /// Whether the group sets its children's lengths along `axis`.
    virtual bool Sizes(int /*axis*/) const { return true; }
    virtual void Arrange(int axis) = 0;
    void Describe(Fingerprint& fingerprint) const override;

    /// The children that take part.
    std::vector<SceneObject*> Items() const;

protected:
    /// What a child asks for or, where the group does not size it, the length that it has.
    Demand DemandOf(const SceneObject& child, int axis) const;
    /// The object's length inside the padding.
    float Room(int axis) const;
    /// How much of `spare` goes before the content: to its left, or above it.
    float Lead(int axis, float spare) const;
    /// `start` counts from the padding's left or top edge.
    void Place(SceneObject& child, int axis, float start, float length) const;
};

/// Children one after another. When room is short they shrink from their preferred length towards their minimum.
class StackLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Off, the children keep the width or height of their own boxes.
    bool sizeWidths = true;
    bool sizeHeights = true;
    /// Stretches the children across the stack. On for a column, off for a row.
    bool fillAcross;
    /// Gives every child the same length along the stack, whatever it asks for.
    bool equalLengths = false;

    bool Sizes(int axis) const override { return axis == 0 ? sizeWidths : sizeHeights; }
    void Arrange(int axis) override;
    Demand Measure(int axis) const override;
    void Describe(Fingerprint& fingerprint) const override;

protected:
    explicit StackLayout(int axis) : fillAcross(axis == 1), axis_(axis) {}

private:
    std::vector<Demand> DemandsAlong(const std::vector<SceneObject*>& items) const;
    Demand Total(const std::vector<Demand>& demands) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int axis_;
};

class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(1) {}
};

class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(0) { align = Align::Left; }
};

/// Children from left to right in lines, each line as high as its highest child.
class FlowLayout : public LayoutGroup {
public:
    Vec2 spacing;
    /// Above 0, a grid of so many equal columns; otherwise every child has its preferred width.
    int columns = 0;

    void Arrange(int axis) override;
    Demand Measure(int axis) const override;
    void Describe(Fingerprint& fingerprint) const override;

private:
    struct Line {
        std::vector<SceneObject*> items;
        float width = 0;
    };

    float WidthOf(const SceneObject& child) const;
    float HeightOf(const Line& line) const;
    std::vector<Line> Lines() const;
};

/// What `object` asks for along `axis`, from its label or group and its LayoutElement.
Demand MeasureObject(const SceneObject& object, int axis);

/// Brings every canvas and every layout whose inputs have changed up to date, now.
void UpdateLayout();
/// Lays out `object` and everything below it now, changed or not.
void RebuildLayout(SceneObject& object);

}  // namespace tovrel
