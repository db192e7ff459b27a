/*
 * Turns a label into a tappable status line laid over a page. A line is first shaped and hidden,
 * then bound to a language source, a theme and a retry action, and from then on shown under a
 * message key. The language source also marks the line as bound: without it, showing and
 * refreshing do nothing. Text and colour are worked out anew on every late update, so a change of
 * language or theme needs no notification.
 */
#include "catalogue/messages/load_status.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "frame/text/locale_text.h"
#include "frame/text/new_ui_copy.h"

namespace tovrel {

QString KnotLoadStatus::Copy(const QString& language, const QString& key) {
    static const QHash<QString, QString> english{
        {"catalogueLoading", "Loading knots…"},
        {"informationLoading", "Loading information…"},
        {"catalogueUnavailable", "Couldn’t load knots.\nCheck your connection, then tap to try again."},
        {"informationUnavailable", "Information isn’t available.\nCheck your connection, then tap to try again."},
        {"empty", "No knots are available."},
    };
    const QString fallback = english.value(key, "Showing saved content. Refresh is unavailable.");
    return NewUICopy::Get(language, "loading", key, LocaleText::Display(fallback));
}

Button& KnotLoadStatus::Shape(Label& label) {
    SceneObject& object = label.Object();
    object.box = Box::Fill(Insets::All(24));
    // Keeps a layout group on the parent from moving the line or making room for it, since it is
    // meant to lie over the content.
    object.GetOrAdd<LayoutElement>().ignoreLayout = true;
    label.align = Align::Center;
    label.wrap = true;
    label.truncate = label.bestFit = false;
    label.maxLines = 0;

    auto& button = object.GetOrAdd<Button>();
    // `Bind` shapes a label again that `Create` or the scene has already shaped, so handlers from
    // before are dropped and one tap runs one retry.
    button.onClick.DisconnectAll();
    button.targetGraphic = label;
    // The label is the button's target graphic, so a different tint for pressed or disabled would
    // recolour the message, which is disabled whenever there is no retry.
    button.tints.pressed = button.tints.disabled = button.tints.normal;
    return button;
}

KnotLoadStatus& KnotLoadStatus::Author(Label& label) {
    auto& status = label.Object().GetOrAdd<KnotLoadStatus>();
    status.label_ = label;
    status.retry_ = Shape(label);
    label.Object().SetActive(false);
    return status;
}

// The new label belongs to `parent`, and the returned pointer does not own it. A null `theme` is
// allowed and leaves the colour copied from `model`.
Label* KnotLoadStatus::Create(const Label* model, SceneObject* parent, LanguageSource language, theme_change* theme,
                              Action retry) {
    if (!model || !parent) return nullptr;
    // The label alone is copied, so that nothing else that sits on its object runs here.
    auto& label = parent->AddChild("txt-data-load-status").Add<Label>(*model);
    Author(label);
    if (auto* textSize = Scene::Find<fontadjuster>()) textSize->RegisterText(&label);
    return &Bind(label, std::move(language), theme, std::move(retry));
}

bool KnotLoadStatus::IsBound(const Label* label) {
    const KnotLoadStatus* status = label ? label->Object().Get<KnotLoadStatus>() : nullptr;
    return status && status->language_;
}

Label& KnotLoadStatus::Bind(Label& label, LanguageSource language, theme_change* theme, Action retry) {
    // A second call drops its arguments. Returning here also keeps a line that is on show from
    // being hidden again by `Author`.
    if (IsBound(&label)) return label;
    KnotLoadStatus& status = Author(label);
    status.language_ = std::move(language);
    status.theme_ = theme;
    status.retry_->onClick.Connect(std::move(retry));
    return label;
}

void KnotLoadStatus::Show(Label* text, const QString& key, bool canRetry) {
    if (!IsBound(text)) return;
    SceneObject& object = text->Object();
    KnotLoadStatus& status = *object.Get<KnotLoadStatus>();
    status.key_ = key;
    // Without a retry the label takes no taps, so they can reach what lies under it.
    status.retry_->interactable = text->hitTestable = canRetry;
    SetActive(object.Find(RetryCueName), canRetry);
    object.SetActive(true);
    object.MoveToFront();
    // Sets the text now, so the line does not appear with the message of an earlier key until the
    // next late update.
    status.Refresh();
}

void KnotLoadStatus::SetLoading(SceneObject* panel, bool visible) {
    if (panel && visible) panel->GetOrAdd<FadeGroup>().hitTestable = false;
    SetActive(panel, visible);
}

void KnotLoadStatus::Refresh() {
    // Calling an empty `std::function` would throw, and late updates may come between `Author` and
    // `Bind`.
    if (!language_) return;
    label_->text = Copy(language_(), key_);
    if (theme_) label_->color = theme_->TextColor();
}

}  // namespace tovrel
