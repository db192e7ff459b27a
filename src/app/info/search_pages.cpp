/*
 * Builds two pages that help the user find something: one takes a task in plain words and lists
 * knots for it, the other shows questions and answers with a filter. Both follow the same path:
 * the builder adds a page, puts a search component on it, creates the widgets and stores them in
 * that component's fields. The searching is left to those components. Each builder ends by adding
 * the entries that open its page.
 */
#include "app/info/info_parts.h"
#include "frame/text/new_ui_copy.h"
#include "info/search/faq_search.h"
#include "info/search/search_assistant.h"

namespace tovrel {
namespace {

// The captions start empty, since this card is only the pattern that the assistant gets as its
// `cardTemplate`.
SceneObject& BuildResultCard() {
    constexpr float PictureSize = 160;
    SceneObject& card = AddCard(Scene::Templates(), "search-result");
    MakeButton(card);
    // The thumbnail is placed by its own box at the left, so the row keeps 160 + 32 = 192 units
    // free there. The minimum height keeps the picture inside the row when the texts are short.
    SceneObject& header = AddRow(card, "header", 0, {.left = PictureSize + 32});
    header.Add<LayoutElement>().minimum.y = PictureSize;
    AddKnotPicture(header, "Thumbnail", Box::At(Align::Left, {PictureSize, PictureSize}));
    SceneObject& texts = Grow(AddColumn(header, "texts", 6));
    AddText(texts, "Label", Words::Plain(), Style::Strong);
    AddText(texts, "Matched", Words::Plain(), Style::Caption, Palette::Accent);
    AddIcon(header, "chevron", "chevron_right", Palette::Muted);
    AddText(card, "Safety", Words::Plain(), Style::Caption, Palette::Muted);
    return card;
}

Words FaqWords(const QString& key) {
    return Words::Key("faq", key);
}

}  // namespace

void BuildTaskSearchPage(const Shell& shell, load_knotinfo& info, KnotOpener& opener) {
    const Words title = "Describe a task";
    SceneObject& page = shell.AddPage("pnl-tasksearch");
    MakeColumn(page, 0, {.top = Space::Gutter});
    auto& assistant = page.Add<OfflineKnotSearchAssistant>();
    assistant.knotList = info.knotListManager;
    assistant.knotInfo = info;
    assistant.cardTemplate = BuildResultCard();
    assistant.maximumResults = 10;
    assistant.onKnotChosen.Bind(opener, "OpenInformation", &KnotOpener::OpenInformation);

    SceneObject& header = AddColumn(page, "header", Space::Gap, {Space::Gutter, 0, Space::Gutter, Space::Tight});
    AddText(header, "txt-title", title, Style::Title);
    SceneObject& row = AddRow(header, "search", Space::Gap);
    assistant.goalInput = AddTextField(row, "input", "What do you want to do?");
    Grow(assistant.goalInput->Object());
    assistant.searchButton = AddIconButton(row, "btn-search", "search", Palette::OnGold, Palette::Gold);

    SceneObject& column = *AddScroller(page, "Scroll View").content;
    assistant.explanation =
        AddText(column, "txt-explanation", "Describe what you want to find, for example: hang a hammock.",
                Style::Caption, Palette::Muted);
    assistant.resultsParent = AddColumn(column, "results", Space::Gap);

    shell.Opens(shell.AddGuide(GuidePlace::TaskSearch, "btn-tasksearch", "manage_search", title,
                               "Find a knot by saying what it is for"),
                page);
}

void BuildFaqPage(const Shell& shell) {
    const ScrollPage faq = shell.AddScrollPage("pnl-faq", FaqWords("title"));
    auto& filter = faq.page.Add<FAQsearch>();
    filter.searchInput = AddTextField(faq.content, "input", FaqWords("search"), "search");

    // The first number without an English question ends the loop, whatever language is shown. With
    // question1, question2 and question4 present, two cards are made, so the numbers must have no
    // gaps.
    for (int number = 1;; ++number) {
        const QString suffix = QString::number(number);
        if (NewUICopy::Get("en", "faq", "question" + suffix, {}).isEmpty()) break;
        SceneObject& card = AddCard(faq.content, "card" + suffix);
        AddText(card, "txt-question", FaqWords("question" + suffix), Style::Strong, Palette::Accent);
        AddText(card, "txt-answer", FaqWords("answer" + suffix));
        filter.faqCards.emplace_back(card);
    }
    filter.noResults =
        Centered(AddText(faq.content, "txt-empty", FaqWords("empty"), Style::Body, Palette::Muted)).Object();
    // Starts hidden, as nothing has been searched for yet.
    filter.noResults->SetActive(false);

    const Words name = Words::Key("menu", "faq");
    shell.Opens(shell.AddMenuEntry(MenuPlace::Faq, "btn-faq", "question_answer", name), faq.page);
    shell.Opens(shell.AddGuide(GuidePlace::Faq, "btn-faq", "question_answer", name, "Help with the app and with knots"),
                faq.page);
}

}  // namespace tovrel
