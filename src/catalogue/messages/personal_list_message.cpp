/*
 * Draws one message in one of two forms, a toast above the navigation bar or centred guidance in
 * an empty list. A configure call picks the form and finds the shared settings, `SetMessage`
 * supplies key, fallback and list name, and `Refresh` derives text, colours and layout from them.
 * `Refresh` also runs on every late update, which both follows changed settings and drives the
 * toast's entrance. Nothing is drawn from a message until a fallback has been set.
 */
#include "catalogue/messages/personal_list_message.h"

#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "frame/text/locale_text.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

constexpr const char* NameHole = "{0}";
constexpr int GuidanceFontSize = 30;
constexpr float ToastFontSize = 34;
constexpr float ToastPadding = 22;
constexpr float ToastRise = 14;
constexpr float GapAboveNavigation = 24;

SceneObject& TopOf(SceneObject& object) {
    return object.Parent() ? TopOf(*object.Parent()) : object;
}

}  // namespace

bool IsListConfirmation(const QString& key) {
    return key == "added" || key == "removed";
}

// `isToast_` must be set before this call, as it selects alignment, weight and font size. The
// label is taken over on every call, while the rest is done the first time.
void PersonalListMessage::Configure(Label& text) {
    label_ = text;
    if (std::exchange(configured_, true)) return;
    theme_ = Scene::Find<theme_change>();
    languages_ = Scene::Find<UILanguageMapper>();
    fontSettings_ = Scene::Find<fontadjuster>();
    text.hitTestable = text.richText = text.bestFit = text.italic = false;
    text.wrap = text.truncate = true;
    text.align = isToast_ ? Align::Left : Align::Center;
    text.font.weight = isToast_ ? Font::Bold : Font::Regular;
    // The toast stops before registering its font size, because `LayoutToast` sets the size itself
    // on every refresh: with a `fontDelta` of 4 it is 34 + 4 = 38.
    if (isToast_) return;
    text.fontSize = GuidanceFontSize;
    if (fontSettings_) fontSettings_->RegisterText(&text, GuidanceFontSize);
}

void PersonalListMessage::ConfigureToast(Label& text, const Image* referenceSurface, const Sprite& checkSprite) {
    isToast_ = true;
    Configure(text);
    surface_ = Object().Get<Image>();
    if (surface_) surface_->hitTestable = false;
    if (surface_ && referenceSurface) {
        surface_->sprite = referenceSurface->sprite;
        surface_->fit = referenceSurface->fit;
        surface_->cornerRadius = referenceSurface->cornerRadius;
    }
    bottomNavigation_ = TopOf(Object()).Find("screencontainer/pnl-bottomnavbar");
    // The icon is made once, so configuring the toast again does not stack a second one on it.
    if (!statusIcon_ && checkSprite) {
        statusIcon_ = AddPicture(Object(), "ToastStatusIcon", checkSprite);
        statusIcon_->Object().box = {
            .anchorMin = Align::Left, .anchorMax = Align::Left, .position = {54, 0}, .size = {44, 44}};
    }
    toastGroup_ = Object().GetOrAdd<FadeGroup>();
    // The toast lies over the page, so the whole group lets taps through.
    toastGroup_->hitTestable = toastGroup_->interactable = false;
}

void PersonalListMessage::ConfigureEmpty(Label& text, bool scrollContent) {
    isToast_ = false;
    // Has to be set before `SetMessage` below, which lays the text out straight away and picks the
    // minimum height by it.
    inScrollContent_ = scrollContent;
    Configure(text);
    Box& box = text.Object().box;
    box.anchorMin = box.anchorMax = Align::Center;
    box.position.y = -35;
    SetMessage("emptyInstructions",
               LocaleText::Display(
                   "Your list is empty.\nTo add a knot, open any knot, tap the list + icon, and choose this list."));
}

void PersonalListMessage::SetMessage(const QString& key, const QString& fallback, const QString& listName) {
    translationKey_ = key;
    fallback_ = fallback;
    listName_ = listName;
    Refresh();
}

void PersonalListMessage::BeginEntrance() {
    entranceStarted_ = Time::Real();
    // Applies the first step of the entrance at once, with alpha 0, so the toast is not drawn in
    // full before it fades in.
    Refresh();
}

void PersonalListMessage::Refresh() {
    // A null fallback means that no message has been set yet; an empty but non-null one would be
    // shown.
    if (!label_ || fallback_.isNull()) return;
    label_->text = ResolveText();
    if (theme_) ApplyTheme();
    const SceneObject* parent = Object().Parent();
    if (!parent) return;
    if (isToast_) {
        LayoutToast(*parent);
    } else {
        LayoutEmpty(*parent);
    }
}

QString PersonalListMessage::ResolveText() const {
    const bool keyed = languages_ && !translationKey_.isEmpty();
    QString text = keyed ? languages_->GetText("mylist", translationKey_, fallback_) : fallback_;
    if (listName_.isEmpty()) return text;
    // A translation without the hole would lose the list's name, so the fallback replaces it. For
    // example, the fallback "Added to {0}" with the name "Sailing" gives "Added to Sailing".
    if (!text.contains(NameHole)) text = fallback_;
    return text.replace(NameHole, listName_);
}

void PersonalListMessage::ApplyTheme() {
    // The toast stands out by wearing the other theme.
    label_->color = theme_->isDarkMode != isToast_ ? theme_->dark_textColor : theme_->light_textColor;
    // Surface and text switch together. In dark mode the toast is cream with the light theme's
    // text colour; in light mode it has the dark panel colour with the dark theme's text colour.
    if (surface_) surface_->color = theme_->isDarkMode ? ToastCream : theme_->dark_panelColor;
    if (statusIcon_) statusIcon_->color = label_->color;
}

void PersonalListMessage::LayoutEmpty(const SceneObject& parent) {
    SceneObject& text = label_->Object();
    // The width comes before the height, because the wrapped text's preferred height depends on
    // it.
    text.SetWidth(std::max(parent.Width() - 120, 100.0F));
    const float needed = label_->PreferredHeight();
    // A text that needs 100 gets 220 inside scroll content, as 100 + 80 is below the minimum, and
    // 160 elsewhere, as 100 + 24 is too.
    const float height = inScrollContent_ ? std::max(220.0F, needed + 80) : std::max(160.0F, needed + 24);
    text.SetHeight(height);
    // In scroll content the layout hands out the room, so it has to be told the height as well.
    if (auto* element = Object().Get<LayoutElement>(); element && inScrollContent_) element->preferred.y = height;
}

void PersonalListMessage::LayoutToast(const SceneObject& parent) {
    const bool withIcon = statusIcon_ && IsListConfirmation(translationKey_);
    if (statusIcon_) statusIcon_->Object().SetActive(withIcon);
    label_->fontSize = ToastFontSize + static_cast<float>(fontSettings_ ? fontSettings_->fontDelta : 0);
    label_->Object().box = Box::Fill({withIcon ? 94.0F : 28.0F, ToastPadding, 28, ToastPadding});

    // Falls from 1 to 0 during the entrance and stays there; without an entrance it is 0 from the
    // start. Its square makes the movement slow down towards the end: halfway, after 0.09 seconds,
    // it is 0.5, so alpha is 0.75 and the toast sits 3.5 below its resting place.
    const float left =
        entranceStarted_ ? 1 - Clamp01(static_cast<float>(Time::Real() - *entranceStarted_) / EntranceSeconds) : 0;
    toastGroup_->alpha = 1 - left * left;

    Box& box = Object().box;
    box.anchorMin = box.anchorMax = box.pivot = Align::Bottom;
    box.size.x = std::min(parent.Width() - 64, 820.0F);
    // Measured after the font size, the insets and the width are set, as all three affect it. A
    // text 40 high gives 40 + 44 = 84 and is raised to 96.
    box.size.y = std::max(label_->PreferredHeight() + 2 * ToastPadding, 96.0F);
    if (!bottomNavigation_) return;
    // The box is anchored to the parent's bottom edge, so the bar's top is measured from there. If
    // the parent's rectangle starts at -400 and the bar's top is at -280, that is 120, and the
    // toast rises from 130 to rest at 144.
    const float barTop = bottomNavigation_->RectIn(parent).max.y - parent.LocalRect().min.y;
    box.position = {0, barTop + GapAboveNavigation - ToastRise * left * left};
}

}  // namespace tovrel
