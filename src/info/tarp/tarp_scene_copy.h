#pragma once

#include <optional>

#include "engine/ui/ui.h"

namespace tovrel {

/// Keeps a caption of the tarp page translated, and the button behind it wide enough for it.
class TarpSceneCopy : public Component {
public:
    Ref<Label> label;
    QString key;
    QString pageName = "tarpScene";
    QString fallback;
    Font latinFont;
    std::optional<Font> japaneseFont;

    /// The button behind the label, if there is one.
    Ref<SceneObject> face;
    float minWidth = 0;
    float maxWidth = 1080;

    bool brandedAction = false;
    Color brandedFace = Color::Hex(0x676E2F);
    Color brandedLabel = Color::Hex(0xFEFFC1);

    /// A menu's face also grows upwards, and is centred or keeps the left edge that it was designed with.
    bool menuFace = false;
    bool centerMenu = false;
    float sidePadding = 14;
    float faceHeight = 0;
    float menuNativeLeft = -187;
    float menuNativeWidth = 321.21F;
    float menuNativeBottom = -201.37F;

    void Refresh() const;

private:
    void OnEnable() override { Refresh(); }
    void OnLateUpdate() override { Refresh(); }

    float FaceWidth(float padding) const;
    void PlaceMenuFace() const;
};

}  // namespace tovrel
