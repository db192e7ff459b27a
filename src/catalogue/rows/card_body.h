#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tovrel {

/// The text column of a knot card: the title, the status row while it is shown, and the description, which takes
/// what is left above the footer.
class CardBody {
public:
    /// Re-anchors a card that was designed `authoredHeight` high, so that its head and foot keep to its edges at any
    /// height. None unless the card has a title, a description and a label in its status row.
    static std::optional<CardBody> Convert(SceneObject& card, SceneObject& statusRow, float authoredHeight);

    void SetStatus(const QString& text, Color textColor, Color checkColor) const;
    void Layout(SceneObject& card) const;

private:
    /// Puts `part` in the column, `depth` below the card's top edge.
    void Place(SceneObject& part, float depth, float height) const;
    /// Returns the row's height.
    float PlaceStatus(float depth) const;

    Ref<Label> titleText_;
    Ref<Label> descriptionText_;
    Ref<Label> statusText_;
    Ref<SceneObject> statusRow_;
    Ref<Image> statusCheck_;
    /// The title's place as it was designed, anchored to the top.
    Box titleBox_;
};

}  // namespace tovrel
