/*
 * Drives the tarp page: choosing a point stores its number, and the list below is refilled with
 * the knots suggested for it. Refill is the one way to the list, used by a new choice, by the page
 * being enabled and by a rebuilt catalogue. It restarts the filling routine, so an earlier fill
 * does not go on beside the new one. The labels are refreshed separately, in every late update.
 */
#include "info/tarp/tarp_scene.h"

#include <algorithm>

#include "catalogue/load_knot_list.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "frame/addresses.h"
#include "frame/navigation/back_feature.h"
#include "frame/navigation/swipe_panel_opener.h"
#include "frame/text/app_languages.h"
#include "frame/text/locale_display.h"
#include "frame/text/locale_text.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

/// Catalogue numbers.
std::vector<int> SuggestedFor(int point) {
    if (point == 1) return {24, 2};
    if (point == 2) return {7};
    // An empty list marks a point that does not exist, which SelectPoint uses to ignore it.
    return {};
}

QString Text(const QString& page, const QString& key, const QString& english) {
    return UILanguageMapper::Text(page, key, LocaleText::Display(english));
}

}  // namespace

// The loop runs over the suggestions, not the catalogue, so their order is kept: point 1 gives
// knot 24 before knot 2 wherever they stand in `knots`. A number that is not found is skipped.
KnotList TarpInteractiveScene::Candidates(const KnotList& knots, int point) {
    KnotList candidates;
    for (const int number : SuggestedFor(point)) {
        const auto found =
            std::ranges::find_if(knots, [&](const KnotData& knot) { return ParseInt(knot.internalId) == number; });
        if (found != knots.end()) candidates.push_back(*found);
    }
    return candidates;
}

void TarpInteractiveScene::Open() const {
    if (SwipePanelOpener* swipe = navigation->swipePanelOpener) swipe->isfrompanel = true;
    navigation->OpenPanel(&Object());
}

void TarpInteractiveScene::OpenTutorial() const {
    Device::Current().OpenUrl(Addresses::Current().tarpVideo);
}

void TarpInteractiveScene::SelectPoint(int point) {
    if (SuggestedFor(point).empty()) return;
    if (gestureLabel) SetActive(gestureLabel->Object().Parent(), false);
    // The exchange returns the former point, so tapping the same number again leaves the list
    // alone.
    if (std::exchange(selectedPoint_, point) != point) Refill();
}

void TarpInteractiveScene::OnCreate() {
    // A rebuild that arrives while the page is inactive does nothing in Refill; OnEnable makes up
    // for it.
    catalogue->CatalogueRebuilt.Connect(*this, [this] { Refill(); });
}

void TarpInteractiveScene::OnEnable() {
    RefreshLabels();
    Refill();
}

void TarpInteractiveScene::OnLateUpdate() {
    RefreshLabels();
}

void TarpInteractiveScene::Refill() {
    if (selectedPoint_ != 0 && IsActiveAndEnabled()) Restart(populate_, Populate());
}

Routine TarpInteractiveScene::Populate() {
    content->DestroyChildren();
    // The old rows are already gone while this waits, and the selection label shows the loading
    // text until the catalogue has knots.
    co_await Until([this] { return !catalogue->AllKnots().empty(); });
    co_await catalogue->InstantiateKnotsToParent(Candidates(catalogue->AllKnots(), selectedPoint_), content);
}

void TarpInteractiveScene::RefreshLabels() const {
    if (landingLabel) landingLabel->text = Text("tarpScene", "title", "Marrowby Tarp Setup");
    if (gestureLabel) {
        gestureLabel->text = Text("camping", "popup", "-Pinch the Image to Zoom\n-Double Tap to Reset the view");
    }
    if (!selectionLabel) return;
    selectionLabel->text = SelectionText();
    selectionLabel->font = SelectionFont();
}

QString TarpInteractiveScene::SelectionText() const {
    if (selectedPoint_ == 0) {
        return Text("camping", "header", "Tap a number from the image above to view the suggested knots.");
    }
    if (catalogue->AllKnots().empty()) return Text("tarpScene", "loading", "Loading knots…");
    // Only 1 and 2 get past SelectPoint, so anything but 1 is point 2 here.
    return selectedPoint_ == 1 ? Text("tarpScene", "point1", "1. Adjustable tension hitch")
                               : Text("tarpScene", "point2", "2. Slide and grip tarp attachment");
}

Font TarpInteractiveScene::SelectionFont() const {
    const QString language = AppLanguages::Normalize(AppLanguages::Saved());
    if (language == "jp" && selectionJapaneseFont) return *selectionJapaneseFont;
    if (language == "ru" && selectionCyrillicFont) return *selectionCyrillicFont;
    return LocaleDisplay::Resolve(selectionLatinFont);
}

}  // namespace tovrel
