#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tovrel {

class fontadjuster;
class theme_change;
class UILanguageMapper;

/// Draws the toast, or the guidance in an empty list. Both follow the language, the theme and the text size.
class PersonalListMessage : public Component {
public:
    static constexpr float EntranceSeconds = 0.18F;
    static constexpr Color ToastCream = Color::Bytes(244, 237, 216);

    /// The toast's surface, the Image on this object, takes the shape of `referenceSurface`.
    void ConfigureToast(Label& text, const Image* referenceSurface, const Sprite& checkSprite);
    void ConfigureEmpty(Label& text, bool scrollContent);
    /// Shows the text of `key` on the page "mylist", or else `fallback`; a `listName` fills the hole "{0}".
    void SetMessage(const QString& key, const QString& fallback, const QString& listName = {});
    /// The toast fades and rises in.
    void BeginEntrance();
    void Refresh();

private:
    void OnLateUpdate() override { Refresh(); }
    void Configure(Label& text);
    QString ResolveText() const;
    void ApplyTheme();
    void LayoutEmpty(const SceneObject& parent);
    void LayoutToast(const SceneObject& parent);

    Ref<Label> label_;
    Ref<Image> surface_;
    Ref<Image> statusIcon_;
    Ref<FadeGroup> toastGroup_;
    Ref<SceneObject> bottomNavigation_;
    Ref<fontadjuster> fontSettings_;
    Ref<theme_change> theme_;
    Ref<UILanguageMapper> languages_;
    std::optional<double> entranceStarted_;
    bool isToast_ = false;
    bool configured_ = false;
    bool inScrollContent_ = false;
    QString translationKey_;
    QString fallback_;
    QString listName_;
};

/// Whether the key is that of a knot going into or out of a list: good news, shown briefly and with a check.
bool IsListConfirmation(const QString& key);

}  // namespace tovrel
