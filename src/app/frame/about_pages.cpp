/*
 * Builds two pages of reading, one about the app and one with the disclaimer, and gives each its
 * menu entry. Nearly all the text comes from keys in the text table, so the wording is changed
 * there; the app's name is the exception.
 */
#include "app/frame/frame_pages.h"
#include "app/frame/shell_parts.h"

namespace tovrel {

void BuildAboutPage(const Shell& shell) {
    const ScrollPage about = shell.AddScrollPage("pnl-about", Words::Key("about", "title"));
    SceneObject& hero = about.content.AddChild("hero");
    ColumnLayout& column = MakeColumn(hero, Space::Tight, Insets::All(Space::Gap));
    column.align = Align::Top;
    // Keeps the logo and the lines at their own widths instead of stretching them across the
    // column.
    column.fillAcross = false;
    AddLogo(hero, 260);
    AddText(hero, "txt-name", Words::Plain("Tovrel"), Style::Title);
    Centered(AddText(hero, "txt-tagline", Words::Key("about", "tagline")));
    AddVersionLine(hero);

    // Each key serves three times: "what" names the card, "whatTitle" finds its heading and "what"
    // its body. A new card therefore needs both texts in the table.
    for (const QString key : {"what", "offline", "privacy", "credits"}) {
        SceneObject& card = AddCard(about.content, key);
        AddText(card, "txt-title", Words::Key("about", key + "Title"), Style::Strong, Palette::Accent);
        AddText(card, "txt-body", Words::Key("about", key));
    }
    shell.Opens(shell.AddMenuEntry(MenuPlace::About, "btn-about", "info", Words::Key("menu", "about")), about.page);
}

void BuildDisclaimerPage(const Shell& shell) {
    const ScrollPage disclaimer = shell.AddScrollPage("pnl-disclaimer", Words::Key("disclaimer", "Title"));
    AddText(AddCard(disclaimer.content, "card"), "txt-disclaimer", Words::Key("disclaimer", "Text")).richText = true;
    const Words name = Words::Key("menu", "disclaimer");
    shell.Opens(shell.AddMenuEntry(MenuPlace::Disclaimer, "btn-disclaimer", "warning", name), disclaimer.page);
}

}  // namespace tovrel
