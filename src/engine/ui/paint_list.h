#pragma once

#include <memory>
#include <variant>
#include <vector>

#include <QTransform>

#include "engine/ui/sprite.h"
#include "engine/ui/text_block.h"
#include "engine/ui/ui_mesh.h"

namespace tovrel {

class SceneObject;

/// One drawing operation, in pixels of the frame with y down. Equal items paint equal pixels.
struct PaintItem {
    struct Shape {
        int radius = 0;
        /// 0 fills the shape.
        int stroke = 0;

        friend bool operator==(const Shape&, const Shape&) = default;
    };
    struct Picture {
        Sprite sprite;
        std::uint64_t revision = 0;
        /// The size to which the sprite is scaled; the target shows its middle.
        QSize scaledSize;
        int radius = 0;

        friend bool operator==(const Picture&, const Picture&) = default;
    };
    struct Text {
        std::shared_ptr<const TextBlock> block;
        QSizeF scale;

        friend bool operator==(const Text&, const Text&) = default;
    };
    /// A mesh is in pixels from the target's top left corner.
    using Content = std::variant<Shape, Picture, Text, UiMesh>;

    Content content;
    Color color;
    QRect target;
    /// From the target's space to the frame's; the identity unless the object is turned or mirrored.
    QTransform turn;
    /// The share of a full turn that is shown, clockwise from the top.
    float sweep = 1;
    /// All pixels that the item may touch; it is clipped to them.
    QRect bounds;

    friend bool operator==(const PaintItem&, const PaintItem&) = default;
};

/// Collects what the scene shows, back to front. Graphics add to it in their own local space.
class PaintList {
public:
    static std::vector<PaintItem> OfScene(QSize frameSize);

    void AddShape(const Rect& rect, Color color, float radius, float stroke = 0);
    /// With `cover`, the sprite keeps its proportions and overflows `rect` unseen.
    void AddPicture(const Rect& rect, Color color, const Sprite& sprite, float radius = 0, bool cover = false);
    void AddText(Vec2 topLeft, Color color, std::shared_ptr<const TextBlock> block);
    void AddMesh(UiMesh mesh);

    // These hold for the rest of what the current graphic adds.

    void ClipTo(const Rect& rect);
    void SweepTo(float share) { state_.sweep = share; }

private:
    struct State {
        QTransform toFrame;
        QRect clip;
        float opacity = 1;
        float sweep = 1;
    };

    void Visit(const SceneObject& object, const Rect& parentRect);
    bool IsUpright() const;
    QSizeF Scale() const;
    int Pixels(float length) const;
    /// An item over `rect`, with a size in pixels that does not depend on where it is.
    PaintItem Over(const Rect& rect, Color color) const;
    /// `ink` is what the item covers in its target's space.
    void Add(PaintItem item, const QRect& ink);

    State state_;
    std::vector<PaintItem> items_;
};

}  // namespace tovrel
