#pragma once

#include <memory>
#include <optional>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/measure.h"

namespace tovrel {

class TextBlock;
struct TextRequest;

/// A text in its object's rectangle. Sizes are canvas units. Labels let pointers through unless told otherwise.
class Label : public Graphic, public Measurable {
public:
    /// What a text field shows over its label while it is being edited.
    struct Editing {
        int anchor = 0;
        int caret = 0;
        bool caretShown = true;
        Color selectionColor;
    };

    Label() { hitTestable = false; }

    QString text;
    Font font;
    float fontSize = 36;
    bool italic = false;
    /// Where the text sits in the rectangle: one of Align.
    Vec2 align = Align::Left;
    float lineSpacing = 1;
    bool wrap = true;
    /// Ends the text with an ellipsis where it would leave the rectangle.
    bool truncate = false;
    /// Ends the text with an ellipsis after so many lines; 0 is no limit.
    int maxLines = 0;
    /// Reads the tags b, i, color=#RRGGBB and size=N. Leave it off for text that the user wrote.
    bool richText = false;
    /// Uses the largest size from `minSize` to `maxSize` at which the text fits, in place of `fontSize`.
    bool bestFit = false;
    float minSize = 20;
    float maxSize = 40;

    /// Set by a text field: the text is then clipped to the rectangle and moved left and up by this much.
    std::optional<Vec2> scroll;
    std::optional<Editing> editing;

    bool IsBold() const { return font.weight >= Font::SemiBold; }
    /// Without wrapping.
    float PreferredWidth() const;
    /// At the object's current width. With best fit, at the largest size that keeps to the width and to `maxLines`.
    float PreferredHeight() const;
    /// Whether all of the text is shown, inside the rectangle and with no word broken.
    bool Fits() const;
    /// The text as it is shown in `rect`, and the local point of its top left corner.
    const TextBlock& Shown(const Rect& rect) const;
    Vec2 Origin(const Rect& rect) const;

    void Paint(PaintList& list, const Rect& rect) const override;
    Demand Measure(int axis) const override;
    void Describe(Fingerprint& fingerprint) const override;

private:
    /// A shaped text with the question that it answers.
    struct Memo {
        std::size_t question = 0;
        std::shared_ptr<const TextBlock> block;
    };

    const std::shared_ptr<const TextBlock>& ShapeFor(Vec2 room, Memo& memo) const;
    TextRequest RequestFor(Vec2 room) const;
    void PaintEditing(PaintList& list, const TextBlock& block, Vec2 origin) const;

    mutable Memo shown_;
    mutable Memo unwrapped_;
    mutable Memo measured_;
};

/// The second family of label, which reads tags from the start. A search for Label finds both families.
class RichLabel : public Label {
public:
    RichLabel() { richText = true; }
};

}  // namespace tovrel
