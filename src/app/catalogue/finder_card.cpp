/*
 * Builds a question that folds, with its answers as buttons. A tap on an answer runs Choose, which
 * remembers the answer's label and swaps the answers for the summary button; the late update then
 * keeps the caption equal to that label. A tap on the summary runs Open, which forgets the answer
 * and hides all that followed from it.
 */
#include "app/catalogue/finder_card.h"

namespace tovrel {
namespace {

Button& AddLine(SceneObject& parent, QString name, ThemeColor ground) {
    SceneObject& line = AddRow(parent, std::move(name), Space::Gap, {32, 20, Space::Gap, 20});
    line.Add<LayoutElement>().minimum.y = Space::Touch;
    Paint(line, ground, Space::Radius);
    return MakeButton(line);
}

}  // namespace

FinderCard& FinderCard::Add(SceneObject& parent, QString name, const Words& question) {
    SceneObject& column = AddColumn(parent, std::move(name), 16, {.bottom = 32});
    auto& card = column.Add<FinderCard>();
    AddText(column, "txt-question", question, Style::Strong, Palette::Muted);

    Button& change = AddLine(column, "btn-change", Palette::Gold);
    change.onClick.Bind(card, "Open", &FinderCard::Open);
    card.summary_ = change.Object();
    card.caption = AddText(*card.summary_, "Text", Words::Plain(), Style::Strong, Palette::OnGold);
    Grow(card.caption->Object());
    AddIcon(*card.summary_, "icon", "expand_more", Palette::OnGold);
    card.summary_->SetActive(false);
    card.answers_ = AddColumn(column, "answers", 16);
    return card;
}

void FinderCard::KeepCaption() {
    keepsCaption_ = true;
    summary_->SetActive(true);
}

Button& FinderCard::AddAnswer(const Words& answer, const QString& icon) {
    Button& button = AddLine(*answers_, QString("btn-answer%1").arg(answers_->ChildCount() + 1), Palette::Card);
    if (!icon.isEmpty()) AddIcon(button.Object(), "icon", icon, Palette::Accent);
    Label& text = AddText(button.Object(), "Text", answer);
    Grow(text.Object());
    AddIcon(button.Object(), "chevron", "chevron_right", Palette::Muted);
    button.onClick.Bind(*this, "Choose", &FinderCard::Choose, Ref<Label>(text));
    return button;
}

// What the answer brings into view is not shown here: whoever adds the answer binds that to the
// same button.
void FinderCard::Choose(Label* answer) {
    chosen_ = answer;
    answers_->SetActive(false);
    summary_->SetActive(true);
}

void FinderCard::Open() {
    chosen_ = nullptr;
    answers_->SetActive(true);
    summary_->SetActive(keepsCaption_);
    for (SceneObject* consequence : consequences) {
        consequence->SetActive(false);
        // Open passes on to each question among the consequences, so the whole branch below is
        // unanswered when it next comes into view.
        if (auto* next = consequence->Get<FinderCard>()) next->Open();
    }
}

void FinderCard::OnLateUpdate() {
    if (chosen_) caption->text = chosen_->text;
}

}  // namespace tovrel
