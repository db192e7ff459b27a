/*
 * Puts the knot information together: one holder object carries the component that fills the panel
 * and the opener that leads from a card to its knot, and both are then tied to the knot list, the
 * player and sharing. The parts are joined by callbacks, so most of what is set up here runs
 * later, on a tap or a signal.
 */
#include "app/info/info_pages.h"

#include "app/info/info_parts.h"
#include "app/player/player_page.h"
#include "info/notes/information_sections.h"
#include "info/notes/note_share_prompt.h"

namespace tovrel {
namespace {

void ConnectSharing(sharing& share, load_knotinfo& info) {
    auto& sections = info.Object().Add<KnotInformationSections>();
    SharedKnotSource& source = share.knotInfo;
    // These callbacks keep references to info and sections, which sit on the same object. That
    // object must live as long as sharing can call them.
    source.currentKnotData = [&info] { return info.currentKnotData; };
    source.tryGetSavedNote = std::bind_front(&KnotInformationSections::TryGetSavedNote, &sections);
    source.shareCopy = &KnotInformationSections::ShareCopy;
    source.showNotePrompt = [&info, &sections](KnotNoteSharePrompt::Answer answer) {
        return KnotNoteSharePrompt::Show(info, sections, std::move(answer)) != nullptr;
    };
    source.dismissNotePrompt = [] {
        if (auto* prompt = Scene::Find<KnotNoteSharePrompt>(Inactive::Skip)) prompt->Dismiss();
    };
}

void Connect(const Shell& shell, load_knotList& knotList, const PlayerPage& player, load_knotinfo& info) {
    info.knotListManager = knotList;
    // The list gets just these two calls of the information page, bound to this one instance.
    knotList.knotListManager = KnotInfoHooks{std::bind_front(&load_knotinfo::SaveAllActiveKnots, &info),
                                             std::bind_front(&load_knotinfo::StartPrefetchingAllKnotInfo, &info)};
    info.themeChanger = shell.theme;
    shell.theme.RefreshButtonColors.Connect(info, [&info] { info.UpdateFavoriteAndListButtonColors(); });
    info.knotIdText = player.viewer.KnotIdfordownload;
    player.viewer.onMediaLoad.Connect(info, [&info] { info.RefreshAfterMediaLoad(); });
    ConnectSharing(player.share, info);
}

}  // namespace

bool KnotOpener::Open(const QString& knotId) const {
    const KnotData* known = knotList->GetCurrentKnotById(knotId);
    if (!known) return false;
    // Copied, so that the steps below do not rely on the list's pointer while open and the
    // RowTapped handlers run.
    const KnotData knot = *known;
    informationPanel->SetActive(false);
    open(knot);
    knotList->rows.RowTapped.Emit(knot);
    return true;
}

void KnotOpener::OpenInformation(const QString& knotId) const {
    // Open hides the panel, so it is shown again only afterwards. With an unknown id nothing
    // changes, and a panel that was open stays open.
    if (Open(knotId)) informationPanel->SetActive(true);
}

void BuildInfoPages(const Shell& shell, load_knotList& knotList, const PlayerPage& player) {
    SceneObject& holder = shell.systems.AddChild("KnotInfo");
    auto& info = holder.Add<load_knotinfo>();
    auto& opener = holder.Add<KnotOpener>();
    opener.knotList = knotList;
    opener.open = player.open;
    opener.informationPanel = BuildInfoPanel(player, info);
    BuildInfoTemplates(info, opener);
    Connect(shell, knotList, player, info);

    BuildTaskSearchPage(shell, info, opener);
    BuildTarpPage(shell, knotList);
    BuildRopeTypesPage(shell);
    BuildFaqPage(shell);
}

}  // namespace tovrel
