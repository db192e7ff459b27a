/*
 * Builds the tutorial as a hidden sheet with a title, a scrolled list of five tips and a closing
 * button, then adds the menu entry and the guide card that show it. The sheet is built once and
 * afterwards only shown and hidden.
 */
#include "app/frame/frame_pages.h"
#include "frame/display/screen_fit.h"
#include "frame/helpers/scroll_helpers.h"

namespace tovrel {
namespace {

// One key yields two texts: "find" takes its title from "findTitle" and its body from "find". A
// new tip needs both in the "guide" table.
void AddTip(SceneObject& list, const QString& key, const QString& icon) {
    SceneObject& tip = AddRow(list, "tip-" + key, 32, Insets::All(36));
    tip.Get<RowLayout>()->align = Align::TopLeft;
    Paint(tip, Palette::Card, Space::Radius);
    AddBadge(tip, "badge", icon);
    SceneObject& texts = Grow(AddColumn(tip, "texts", 8));
    AddText(texts, "txt-title", Words::Key("guide", key + "Title"), Style::Strong, Palette::Accent);
    AddText(texts, "txt-tip", Words::Key("guide", key));
}

}  // namespace

void BuildTutorial(const Shell& shell) {
    SceneObject& sheet = shell.container.Parent()->AddChild("pnl-tutorial");
    // Gives the sheet the place that the overlays hold among their siblings, read at this moment
    // and not fixed as a number.
    sheet.SetSiblingIndex(shell.overlays.SiblingIndex());
    sheet.SetActive(false);
    sheet.Add<SafeAreaScaler>();
    sheet.Add<DismissOnBack>();
    Paint(sheet, Palette::Ground);

    // The text table finds the title by this name and translates it.
    auto& title = sheet.AddChild("Text (TMP) (1)", Box::Top(160, Insets::All(Space::Gutter))).Add<RichLabel>();
    FitLines(StyleText(title, Words::Key("guide", "Title"), Style::Title), 2);

    ScrollView& tips = AddScroller(sheet, "Scroll View");
    // The list keeps clear of the title's box of 160 above and the button's of 128 below.
    tips.Object().box = Box::Fill({.top = 200, .bottom = 200});
    sheet.Add<resetscrollview>().scrollRect = tips;
    AddTip(*tips.content, "find", "search");
    AddTip(*tips.content, "watch", "play_arrow");
    AddTip(*tips.content, "turn", "3d_rotation");
    AddTip(*tips.content, "read", "info");
    AddTip(*tips.content, "keep", "favorite");
    Hides(AddTextButton(sheet, "btn-close", Words::Key("guide", "done")), sheet).Object().box =
        Box::Bottom(128, Insets::All(Space::Gutter));

    const Words name = Words::Key("menu", "apptutorials");
    Shows(shell.AddMenuEntry(MenuPlace::Tutorial, "btn-tutorial", "school", name), sheet);
    Shows(shell.AddGuide(GuidePlace::Tutorial, "btn-tutorial", "school", name, "A one-minute tour"), sheet);
}

}  // namespace tovrel
