#pragma once

#include "settings/page/settings_texts.h"

namespace tovrel {

/// Fixes the height that `object` has in its layout group.
void SetLayoutHeight(SceneObject& object, float height);
/// A box of `size` whose top left corner is `offset` from its parent's.
inline Box FromTopLeft(Vec2 offset, Vec2 size) {
    return Box::At(Align::TopLeft, size, offset);
}

/// Sizes and places the rows of the settings page, so that one scene serves every language and text size.
class SettingsLayout {
public:
    SettingsLayout(const SettingsReferences& page, const SettingsTexts& texts) : page_(page), texts_(texts) {}

    /// While the pair editor is open the cards, and if need be its preview, shrink to make room for it.
    void Reflow(bool editing);
    /// Puts each information button just after the end of its heading.
    void PositionInformation() const;

private:
    void ReserveNavigationSpace() const;
    void GrowRows() const;
    void LayoutPairsAndPreview(bool editing);
    void LayoutEditorTop() const;
    void PositionLoopInfo() const;
    void PositionLabelInfo(const Button& info, const Label& label, bool centred) const;
    void PlaceInfo(const Button& info, float x) const;
    /// At least `units`, and large enough on the screen for a finger.
    float TouchSize(float units) const;
    float InfoHitSize() const { return TouchSize(110); }

    const SettingsReferences& page_;
    const SettingsTexts& texts_;
    float editorPreviewHeight_ = 300;
};

}  // namespace tovrel
