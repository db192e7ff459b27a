/*
 * Builds the scrolling page of terms, with the menu entry and the guide card that open it. The
 * texts come from the text table, under keys that end in a number. Terms are counted straight
 * through the page, while headings have a count of their own.
 */
#include <array>

#include "app/frame/frame_pages.h"

namespace tovrel {
namespace {

/// The last term under each of the four headings.
constexpr std::array LastTerms{9, 18, 27, 35};

Words Numbered(const QString& stem, int number) {
    return Words::Key("Terminology", stem + QString::number(number));
}

void AddTerm(SceneObject& card, int number) {
    SceneObject& term = AddColumn(card, "term" + QString::number(number), 6, Insets::Symmetric(0, Space::Tight));
    AddText(term, "txt-term", Numbered("title", number), Style::Strong, Palette::Accent);
    AddText(term, "txt-meaning", Numbered("Description", number));
}

}  // namespace

void BuildTerminologyPage(const Shell& shell) {
    const ScrollPage terms = shell.AddScrollPage("pnl-terminology", Words::Key("Terminology", "Title"));
    int group = 0;
    int number = 1;
    for (const int last : LastTerms) {
        SceneObject& section =
            AddColumn(terms.content, "section" + QString::number(++group), Space::Gap, {.top = Space::Gap});
        AddText(section, "txt-header", Numbered("Header", group), Style::Heading);
        SceneObject& card = AddCard(section, "terms");
        // The number carries over between sections: the first card takes terms 1 to 9, the second
        // 10 to 18, the last 28 to 35. The limits must rise, or a card stays empty.
        for (; number <= last; ++number) {
            AddTerm(card, number);
            if (number < last) AddDivider(card);
        }
    }

    const Words name = Words::Key("menu", "terminology");
    shell.Opens(shell.AddMenuEntry(MenuPlace::Terminology, "btn-terminology", "menu_book", name), terms.page);
    shell.Opens(shell.AddGuide(GuidePlace::Terminology, "btn-terminology", "menu_book", name,
                               "The words used for rope and knots"),
                terms.page);
}

}  // namespace tovrel
