/*
 * Runs the removal of all downloaded models, from the question to the result. Ask shows the
 * confirmation panel, or without one takes a second tap within a time limit as the answer. Confirm
 * closes the question, tells a running batch to stop, removes the models that are not protected,
 * and then refreshes the list icons and the downloads page. The protected ids are read from the
 * toggles at that moment.
 */
#include "downloads/panel/remove_all.h"

#include "catalogue/load_knot_list.h"
#include "downloads/page/downloaded_knots_page.h"
#include "downloads/panel/download_window.h"
#include "downloads/panel/keep_options.h"
#include "downloads/store/bundle_store.h"
#include "engine/scene/scene.h"

namespace tovrel {
namespace {

constexpr double SecondTapSeconds = 5;

bool NamesRemoveAll(const QString& objectName) {
    const auto has = [name = objectName.toLower()](const char* word) { return name.contains(word); };
    // All three groups must match: "ClearAll3DButton" does, "RemoveAllLists" does not.
    return has("all") && (has("remove") || has("delete") || has("clear")) && (has("3d") || has("download"));
}

bool IsOn(const Toggle* option) {
    return option && option->IsOn();
}

}  // namespace

void RemoveAll::FindRemoveAllDownloadsButtonIfNeeded() {
    if (parts_.removeAllDownloadsButton) return;
    const std::vector<Button*> buttons = Scene::FindAll<Button>();
    const auto found =
        std::ranges::find_if(buttons, [](const Button* button) { return NamesRemoveAll(button->Object().name); });
    if (found != buttons.end()) parts_.removeAllDownloadsButton = *found;
}

void RemoveAll::RefreshButton() const {
    if (parts_.removeAllDownloadsButton)
        parts_.removeAllDownloadsButton->interactable = BundleStore::CachedBundleCount() > 0;
}

void RemoveAll::Ask() {
    const int count = BundleStore::CachedBundleCount();
    // The question needs the number, so it is put off until the scan ends; Ask then starts again
    // from the top.
    if (count < 0 && BundleStore::IsScanning()) return host_.Restart(removeAllWaitingForCount_, AskAfterScan());
    if (count <= 0) return RefreshButton();

    const Phrase question = panel_texts::RemoveQuestion(count, DownloadWindow(parts_).Remaining());
    if (parts_.removeAllConfirmationPanel) {
        EnsureRemoveAllKeepOptions(parts_);
        if (parts_.removeAllConfirmationText) parts_.removeAllConfirmationText->text = question(parts_.Language());
        parts_.removeAllConfirmationPanel->SetActive(true);
    } else if (removeAllConfirmationExpiresAt_ >= Time::Real()) {
        // An empty optional compares less than any time, so a first tap cannot get here.
        Confirm();
    } else {
        removeAllConfirmationExpiresAt_ = Time::Real() + SecondTapSeconds;
        display_.ShowMessage(panel_texts::Joined(question, {}, panel_texts::Plain(" Tap remove again to confirm.")));
    }
}

Routine RemoveAll::AskAfterScan() {
    co_await Until([] { return !BundleStore::IsScanning(); });
    Ask();
}

void RemoveAll::Confirm() {
    // Clears the time limit too, so that the next tap asks anew.
    Cancel();
    DeleteAll3DDownloadsNow();
}

void RemoveAll::Cancel() {
    removeAllConfirmationExpiresAt_.reset();
    SetActive(parts_.removeAllConfirmationPanel, false);
}

void RemoveAll::DeleteAll3DDownloadsNow() {
    // Set before the removal, so that a running batch takes no more ids from its queue.
    parts_.cancelDownloadAll = true;
    const RemovalCounts counts = RemoveBundles(GetProtectedDownloadKnotIds());
    display_.HideBar();
    panel_.ShowPassingMessage(panel_texts::Removed(counts));
    if (parts_.knotListManager) parts_.knotListManager->RefreshAllKnotDownloadIcons();
    if (auto* page = Scene::Find<DownloadedKnotsPage>()) page->ShowAllDownloadKnots();
}

QSet<QString> RemoveAll::GetProtectedDownloadKnotIds() const {
    // Without a list manager there are no lists to read, and the toggles have no effect.
    if (!parts_.knotListManager) return {};
    QSet<QString> ids;
    const auto keep = [&](const KnotList& knots) {
        for (const KnotData& knot : knots) ids.insert(knot.id.trimmed());
    };
    const KnotListStore& lists = parts_.knotListManager->lists;
    if (IsOn(parts_.keepFavouriteDownloadsToggle)) keep(lists.FavoriteKnots());
    if (IsOn(parts_.keepCustomListDownloadsToggle)) {
        // A knot that is in several lists enters the set once.
        for (const CustomKnotList& list : lists.CustomLists()) keep(list.knots);
    }
    return ids;
}

}  // namespace tovrel
