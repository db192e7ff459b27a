#pragma once

#include <functional>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace tovrel {

class theme_change;

/// The line over a page that says it is loading, empty or unavailable, and in the last case retries when tapped.
/// It follows the language and the theme.
class KnotLoadStatus : public Component {
public:
    using LanguageSource = std::function<QString()>;
    using Action = std::function<void()>;

    /// A child of the line by this name, when the scene gives one, is shown exactly while a tap retries, so that
    /// the line looks tappable then. Taps pass through it to the line.
    static inline const QString RetryCueName = QStringLiteral("btn-retry");

    /// The text of "catalogueLoading", "informationLoading", "catalogueUnavailable", "informationUnavailable" or
    /// "empty"; for any other key, the notice that saved content is shown.
    static QString Copy(const QString& language, const QString& key);

    /// Makes a hidden status line of a label that is already in the scene. It still has to be bound.
    static KnotLoadStatus& Author(Label& label);
    /// A hidden, bound status line under `parent` in the style of `model`; none without either.
    static Label* Create(const Label* model, SceneObject* parent, LanguageSource language, theme_change* theme,
                         Action retry);
    static bool IsBound(const Label* label);
    /// Only the first binding counts.
    static Label& Bind(Label& label, LanguageSource language, theme_change* theme, Action retry);
    static void Show(Label* text, const QString& key, bool canRetry);
    /// Shows or hides a loading panel, which lets taps through.
    static void SetLoading(SceneObject* panel, bool visible);

private:
    static Button& Shape(Label& label);
    void OnLateUpdate() override { Refresh(); }
    void Refresh();

    Ref<Label> label_;
    Ref<Button> retry_;
    LanguageSource language_;
    Ref<theme_change> theme_;
    QString key_;
};

}  // namespace tovrel
