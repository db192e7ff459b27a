/*
 * Builds the finder page, where three chips switch between a tree of task questions and two
 * questions about categories. In the tree an answer opens the next question or, at the end of a
 * path, hands three values to GuidedFinder; a category answer hands it the label with the
 * category's name. The PanelFilled signal then brings the container of that panel into view, and
 * each question lists the containers it must hide when reopened. A component on the page swaps the
 * questions for a status line while the catalogue is empty and its load state has a message.
 */
#include "app/catalogue/catalogue_parts.h"
#include "app/catalogue/finder_card.h"
#include "app/catalogue/finder_questions.h"
#include "app/catalogue/group_icons.h"
#include "app/catalogue/list_widgets.h"
#include "app/catalogue/retry_cue.h"
#include "catalogue/messages/load_status.h"
#include "catalogue/page/guided_finder.h"
#include "catalogue/search/finder_table.h"
#include "model/content_manifest.h"

namespace tovrel {
namespace {

using Values = std::array<int, 3>;

/// Shows one of the finder's ways of asking at a time.
class FinderTabs : public Component {
public:
    /// Returns the column of a new view.
    SceneObject& AddView(SceneObject& page, load_knotList& knotList, const QString& name, const Words& caption) {
        const int index = static_cast<int>(views_.size());
        Button& chip = AddChip(Object(), "btn-" + name, caption);
        chip.Object().Get<RowLayout>()->padding = Insets::All(16);
        FitLines(*chip.Object().Find<Label>("Text"), 2);
        chip.onClick.Bind(*this, "Select", &FinderTabs::Select, index);
        ScrollView& scroll = AddKnotScroll(page, name, knotList);
        views_.push_back({chip, scroll.Object()});
        // Selecting the first after each addition hides the new view and keeps the chips in step:
        // after the third is added, only index 0 is on.
        Select(0);
        return *scroll.content;
    }

    void Select(int chosen) {
        for (int index = 0; index < std::ssize(views_); ++index) {
            SetChipSelected(*views_[index].chip, index == chosen);
            views_[index].view->SetActive(index == chosen);
        }
    }

private:
    struct View {
        Ref<Button> chip;
        Ref<SceneObject> view;
    };

    std::vector<View> views_;
};

/// Without a catalogue no answer leads anywhere, so the finder then says what the list page says, in place of asking.
class FinderStatus : public Component {
public:
    FinderStatus(load_knotList& knotList, SceneObject& questions, Label& line)
        : knotList_(knotList), questions_(questions), line_(line) {}

private:
    // Checked anew at every late update. The questions return once the catalogue holds a knot, or
    // when the load state has no message; otherwise the line takes their place.
    void OnLateUpdate() override {
        const KnotLoadState state = knotList_->LoadState();
        const char* key = knotList_->AllKnots().empty() ? StatusKeyOf(state) : nullptr;
        questions_->SetActive(!key);
        line_->Object().SetActive(key != nullptr);
        if (key) KnotLoadStatus::Show(line_, key, state == KnotLoadState::Unavailable);
    }

    Ref<load_knotList> knotList_;
    Ref<SceneObject> questions_;
    Ref<Label> line_;
};

/// Returns the column for the questions.
SceneObject& AddQuestionsOrStatus(SceneObject& page, load_knotList& knotList) {
    SceneObject& questions = AddColumn(page, "questions");
    Label& line = KnotLoadStatus::Bind(
        AddText(page, "txt-data-load-status", Words::Plain()), [&knotList] { return knotList.CurrentLanguage(); },
        knotList.themeManager, [&knotList] { knotList.ForceRefreshCache(); });
    AddRetryCue(line);
    page.Add<FinderStatus>(knotList, questions, line);
    return questions;
}

/// Makes the container of a result panel, which appears when the finder fills it.
SceneObject& AddPanel(SceneObject& column, GuidedFinder& finder, int panel) {
    SceneObject& rows = AddColumn(column, QString("panel%1").arg(panel));
    rows.SetActive(false);
    // Panels count from 1 and the array from 0, so panel 3 goes into slot 2.
    finder.otherContentParents[panel - 1] = rows;
    return rows;
}

// FilterBySampleIds takes no arguments, so the values reach it as the text of three labels, which
// must be written first. A loop at the end that is easy to untie gives 0, 10 and 2.
void Recommend(GuidedFinder& finder, Values values) {
    finder.Label1->text = QString::number(values[0]);
    finder.Label2->text = QString::number(values[1]);
    finder.Label3->text = QString::number(values[2]);
    finder.FilterBySampleIds();
}

/// Offers `answer` only while the catalogue holds one of the knots that it leads to.
void OfferFor(SceneObject& answer, load_knotList& knotList, const QStringList& numbers) {
    // The handler keeps its own copy of the numbers, since the caller passes a temporary list.
    knotList.CatalogueRebuilt.Connect(answer, [&answer, &knotList, numbers] {
        answer.SetActive(!KnotsByNumber(knotList.AllKnots(), numbers).empty());
    });
}

/// Adds the question of `step` and, hidden, all that can follow it. `values` are the answers on the way here.
FinderCard& AddQuestion(SceneObject& column, GuidedFinder& finder, const FinderStep& step, const QString& name,
                        Values values, int depth) {
    FinderCard& card = FinderCard::Add(column, name, step.question);
    // Taken before the loop writes into `values`, because NumbersBehind adds the value of `next`
    // itself. For the answers under "At the end" it is 0 + 10 = 10, and the first of them leads to
    // the sum 12.
    const int sumBefore = values[0] + values[1] + values[2];
    for (int number = 1; const FinderStep& next : step.answers) {
        // Entries past `depth` are still 0, so a short path such as "Make a loop", "In the middle"
        // ends with 0, 23, 0. There are three entries, so no path may have more than three
        // answers.
        values[depth] = next.value;
        Button& answer = card.AddAnswer(next.answer);
        OfferFor(answer.Object(), *finder.knotList, NumbersBehind(next, sumBefore));
        if (next.question) {
            // Names follow the path: the second answer to "question" leads to "question-2", and
            // the first answer there to "question-2-1".
            SceneObject& followUp =
                AddQuestion(column, finder, next, name + QString("-%1").arg(number), values, depth + 1).Object();
            followUp.SetActive(false);
            card.consequences.emplace_back(followUp);
            Shows(answer, followUp);
        } else {
            answer.onClick.Bind(finder, "FilterBySampleIds", &Recommend, values);
        }
        ++number;
    }
    return card;
}

void AddTaskQuestions(SceneObject& column, GuidedFinder& finder) {
    SceneObject& answers = finder.Object().AddChild("answers");
    answers.SetActive(false);
    for (Ref<Label>* label : {&finder.Label1, &finder.Label2, &finder.Label3}) {
        *label = answers.AddChild(QString("Label%1").arg(answers.ChildCount() + 1)).Add<Label>();
    }

    AddQuestion(column, finder, FinderQuestions(), "question", {}, 0);
    // Follow-up questions are already hidden here and must be included. Otherwise reopening one
    // would leave the results of the old answer in view.
    const std::vector<FinderCard*> cards = column.GetAllInChildren<FinderCard>(Inactive::Include);
    // Panels 1 and 2 belong to the two category questions. As every task question hides all the
    // others, it does not matter which of them a path fills.
    for (int panel = 3; panel <= GuidedFinder::PanelCount; ++panel) {
        SceneObject& rows = AddPanel(column, finder, panel);
        for (FinderCard* card : cards) card->consequences.emplace_back(rows);
    }
}

/// Returns the caption that repeats the answer.
Label& AddCategoryQuestion(SceneObject& column, GuidedFinder& finder, int panel, const Words& question,
                           const QStringList& keys) {
    FinderCard& card = FinderCard::Add(column, "question", question);
    card.KeepCaption();
    for (const CatalogueManifest::Group& group : CatalogueManifest::Categories) {
        // The order of the answers is that of the manifest, not of `keys`, and a category without
        // knots there gets no button.
        if (!keys.contains(group.key) || group.knotCount == 0) continue;
        Button& answer = card.AddAnswer(Words::Phrase(group.name), CategoryIcon(group.key));
        const Ref<Label> category = answer.Object().Find<Label>("Text");
        if (panel == 1) answer.onClick.Bind(finder, "FilterByType3", &GuidedFinder::FilterByType3, category);
        if (panel == 2) answer.onClick.Bind(finder, "FilterByType4", &GuidedFinder::FilterByType4, category);
    }
    card.consequences.emplace_back(AddPanel(column, finder, panel));
    return *card.caption;
}

/// Binds a click that takes back every answer on the page.
void StartsOver(Button& button, GuidedFinder& finder, const SceneObject& page) {
    button.onClick.Bind(finder, "interactiverefresh", &GuidedFinder::interactiverefresh);
    for (FinderCard* card : page.GetAllInChildren<FinderCard>(Inactive::Include)) {
        // This is decided when the button is bound, so the questions must exist by then.
        // Follow-ups are inactive at that point and are left out, as Open reaches them through the
        // question before.
        if (card->Object().IsActive()) button.onClick.Bind(*card, "Open", &FinderCard::Open);
    }
}

}  // namespace

void BuildFinderPage(const Shell& shell, load_knotList& knotList) {
    auto& finder = shell.systems.AddChild("Finder").Add<GuidedFinder>();
    // AddQuestion dereferences this, so it has to be set before the questions are added.
    finder.knotList = knotList;
    finder.PanelFilled.Connect([&finder](int panel) { finder.otherContentParents[panel - 1]->SetActive(true); });

    SceneObject& page = shell.AddPage("pnl-finder");
    SceneObject& questions = AddQuestionsOrStatus(page, knotList);
    SceneObject& header = AddColumn(questions, "header", Space::Gap, {Space::Gutter, Space::Gutter, Space::Gutter, 32});
    const Words title = Words::Key("interactive", "header1");
    AddText(header, "txt-title", title, Style::Title);
    SceneObject& chips = header.AddChild("tabs");
    RowLayout& row = MakeRow(chips, Space::Tight);
    row.equalLengths = row.fillAcross = true;
    auto& tabs = chips.Add<FinderTabs>();

    AddTaskQuestions(tabs.AddView(questions, knotList, "task", "By task"), finder);
    finder.Interactivelabel = AddCategoryQuestion(
        tabs.AddView(questions, knotList, "outdoors", "Outdoors"), finder, 1, "What are you doing outdoors?",
        {"camping", "boating", "climbing", "fishing", "fly-fishing", "bushcraft", "survival", "scouts"});
    finder.Interactivelabel2 =
        AddCategoryQuestion(tabs.AddView(questions, knotList, "indoors", "Home and work"), finder, 2,
                            "What are you doing at home or at work?",
                            {"utility", "necktie", "arborist", "hoisting", "rescue", "firefighting"});

    StartsOver(shell.AddTab(TabPlace::Finder, "btn-finder", "alt_route", Words::Key("nav", "Finder"), page), finder,
               page);
    Button& guide =
        shell.AddGuide(GuidePlace::Finder, "btn-finder", "alt_route", title, "Answer a few short questions");
    StartsOver(shell.Opens(guide, page), finder, page);
}

}  // namespace tovrel
