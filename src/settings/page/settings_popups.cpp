/*
 * Shows the help and try-it pop-ups over the settings page and fits them to its viewport. Showing
 * one hides the other first, raises the new one and then calls Refresh, which works only on a
 * pop-up that is already active. Refresh fills in the texts or slider values before it measures,
 * since the fitted size depends on them.
 */
#include "settings/page/settings_popups.h"

#include "engine/ui/layout.h"
#include "settings/page/settings_layout.h"
#include "settings/preview/settings_gesture_preview.h"
#include "settings/widgets/settings_modal_backdrop.h"

namespace tovrel {
namespace {

/// Of the page's viewport.
constexpr float PanelShare = 0.94F;
constexpr float HelpHeightShare = 0.92F;
/// The help panel's padding, its gaps and its closing button; and the try-it button with its gap.
constexpr float HelpFurniture = 48 + 120 + 40;
constexpr float TryButtonRoom = 140;

struct HelpTopic {
    const char* titleKey;
    const char* titleFallback;
    const char* bodyKey;
};

// Maps a help key to its texts. The title carries its own fallback, whereas the body is looked up
// by key alone.
HelpTopic TopicFor(const QString& key) {
    if (key == "loop") return {"toggleanimationloop", "Animation Loop", "HelpLoop"};
    if (key == "swipe") return {"HeaderSwipeControl", "Swipe Control Speed", "HelpSwipe"};
    if (key == "rotation") return {"HeaderRotationControl", "Rotation Control Speed", "HelpRotation"};
    return {"RopeColoursTitle", "Rope Colours", "HelpRopeColours"};
}

void Raise(SceneObject& popup) {
    popup.SetActive(true);
    popup.Get<SettingsModalBackdrop>()->Show();
    popup.MoveToFront();
}

}  // namespace

void SettingsPopups::ShowHelp(const QString& key) {
    HideTryIt();
    activeHelp_ = key;
    // Decided before Refresh, because the fitted height includes this button only while it is
    // active.
    page_.helpTryButton->Object().SetActive(key == "swipe" || key == "rotation");
    Raise(*page_.helpPopup);
    Refresh();
    // Scrolling comes last, after the fitting has changed the height of the text.
    page_.helpPopup->GetInChildren<ScrollView>()->SetVerticalPosition(1);
}

void SettingsPopups::ShowTryIt(bool rotate) const {
    HideHelp();
    Raise(*page_.tryModal);
    SetTryMode(rotate);
    Refresh();
}

void SettingsPopups::SetTryMode(bool rotate) const {
    const auto style = [&](Button& button, const Slider& demo, bool chosen) {
        theme_.StyleChoice(button, *button.Object().GetInChildren<SettingsSurface>(), chosen);
        // The slider's parent is switched, not the slider alone, so whatever shares that parent is
        // hidden with it.
        demo.Object().Parent()->SetActive(chosen);
    };
    page_.gesturePreview->SetRotationMode(rotate);
    style(*page_.swipeModeButton, *page_.demoSwipe, !rotate);
    style(*page_.rotationModeButton, *page_.demoRotation, rotate);
}

void SettingsPopups::Refresh() const {
    if (IsHelpShown()) {
        RefreshHelp();
        FitHelp();
    }
    if (IsTryItShown()) {
        SyncDemoSliders();
        page_.gesturePreview->RefreshCue();
        FitTryIt();
    }
}

void SettingsPopups::RefreshHelp() const {
    const HelpTopic topic = TopicFor(activeHelp_);
    page_.helpTitle->text = texts_.Copy(topic.titleKey, topic.titleFallback);
    page_.helpText->text = texts_.Copy(topic.bodyKey);
}

void SettingsPopups::FitHelp() const {
    const Vec2 room = page_.scroll->viewport->Size();
    page_.helpPanel->SetWidth(PanelShare * room.x);
    // The new width has to take effect before the heights are read, since it decides how the texts
    // wrap.
    UpdateLayout();
    const float title = page_.helpTitle->PreferredHeight() + 8;
    const float body = page_.helpText->PreferredHeight() + 16;
    SetLayoutHeight(page_.helpTitle->Object(), title);
    SetLayoutHeight(page_.helpText->Object(), body);

    // A title of 60 and a body of 500 with the try button want 60 + 500 + 208 + 140 = 908. In a
    // viewport 900 high the panel stops at 828.
    const float wanted = title + body + HelpFurniture + (page_.helpTryButton->Object().IsActive() ? TryButtonRoom : 0);
    CentreInViewport(*page_.helpPanel, {PanelShare * room.x, std::min(wanted, HelpHeightShare * room.y)});
}

void SettingsPopups::SyncDemoSliders() const {
    page_.demoSwipe->SetValueWithoutNotify(page_.swipeSlider->Value());
    page_.demoRotation->SetValueWithoutNotify(page_.rotationSlider->Value());
}

void SettingsPopups::FitTryIt() const {
    CentreInViewport(*page_.tryPanel, page_.scroll->viewport->Size() * PanelShare);
    const Vec2 body = page_.tryBody->Size();
    // A body of 1000 by 700 is wide, as 1000 exceeds 840: the controls get 450 and the face starts
    // at 490. A body of 600 by 900 stacks them instead.
    const bool wide = body.x > 1.2F * body.y;

    SceneObject& controls = *page_.tryControls;
    controls.box = FromTopLeft({}, {wide ? 0.45F * body.x : body.x, controls.Height()});
    UpdateLayout();
    // The height is measured only after the width is set, and the stacked face below is placed by
    // it.
    controls.SetHeight(MeasureObject(controls, 1).preferred);
    const float below = controls.Height() + 16;
    page_.tryFace->box = wide ? FromTopLeft({0.49F * body.x, 0}, {0.51F * body.x, body.y})
                              : FromTopLeft({0, -below}, {body.x, std::max(160.0F, body.y - below)});
    UpdateLayout();
}

void SettingsPopups::CentreInViewport(SceneObject& panel, Vec2 size) const {
    const SceneObject& parent = *panel.Parent();
    // The box is anchored at its parent's centre, so the offset is the distance from there to the
    // viewport's centre.
    panel.box =
        Box::At(Align::Center, size, page_.scroll->viewport->RectIn(parent).Center() - parent.LocalRect().Center());
    UpdateLayout();
}

}  // namespace tovrel
