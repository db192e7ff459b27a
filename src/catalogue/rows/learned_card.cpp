/*
 * Keeps a card's learned button, icon and status row in step with the knot the card currently
 * stands for. Bind sets the knot and resolves the card's parts the first time; after that Refresh
 * runs on binding, on a change of the learned knots and in every late update, so it also takes up
 * a new theme or language. Refresh sets the status row's visibility before laying out the text
 * column, which depends on it.
 */
#include "catalogue/rows/learned_card.h"

#include "catalogue/rows/row_parts.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "frame/appearance/theme_change.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {

SceneObject& KnotLearnedCard::CloneTemplate(SceneObject& cardTemplate, SceneObject& parent) {
    if (cardTemplate.Find(RowPart::LearnedTag)) {
        auto& card = cardTemplate.GetOrAdd<KnotLearnedCard>();
        // Noted on the template before cloning, as the template still has its designed height. A
        // height already set is kept.
        if (card.authoredHeight <= 0) card.authoredHeight = cardTemplate.Height();
    }
    return cardTemplate.Clone(parent);
}

void KnotLearnedCard::Bind(SceneObject& card, const QString& id) {
    if (!card.Get<KnotLearnedCard>() && !card.Find(RowPart::LearnedButton) && !card.Find(RowPart::LearnedTag)) return;
    auto& view = card.GetOrAdd<KnotLearnedCard>();
    view.knotId = id;
    // Resolved once per card, since doing it again would connect the handlers twice; a recycled
    // row just gets a new knotId.
    if (!std::exchange(view.resolved_, true)) view.ResolveUI();
    view.Refresh();
}

void KnotLearnedCard::ResolveUI() {
    SceneObject& card = Object();
    theme_ = Scene::Find<theme_change>();
    languages_ = Scene::Find<UILanguageMapper>();
    if (authoredHeight <= 0) authoredHeight = card.Height();

    const SceneObject* holder = card.Find(RowPart::LearnedButton);
    if (!learnedButton && holder) learnedButton = holder->GetInChildren<Button>(Inactive::Include);
    if (!learnedTag) learnedTag = card.Find(RowPart::LearnedTag);
    if (!learnedIcon) learnedIcon = card.Find<Image>(RowPart::LearnedIcon);
    // Without an icon of its own name, the button's target graphic is coloured instead, provided
    // it is an image.
    if (!learnedIcon && learnedButton && learnedButton->targetGraphic)
        learnedIcon = learnedButton->targetGraphic->As<Image>();

    if (learnedTag) body_ = CardBody::Convert(card, *learnedTag, authoredHeight);
    // Under an enabled column layout the card asks for its own height plus the allowance: 260
    // becomes 356. Elsewhere its height is left alone.
    if (body_ && card.Parent()->GetEnabled<ColumnLayout>()) {
        card.GetOrAdd<LayoutElement>().SetHeight(authoredHeight + StatusRowAllowance);
    }

    if (learnedButton) learnedButton->onClick.Connect(*this, [this] { ToggleLearned(); });
    LearnedKnots::Changed.Connect(*this, [this] {
        // Inactive cards skip the signal and catch up at their next late update.
        if (IsActiveAndEnabled()) Refresh();
    });
}

void KnotLearnedCard::OnLateUpdate() {
    if (resolved_) Refresh();
}

void KnotLearnedCard::Refresh() {
    const bool learned = IsLearned(knotId);
    SetActive(learnedTag, learned);
    if (learnedIcon) learnedIcon->color = learned ? CurrentLearnedColor() : CurrentUnlearnedColor();
    if (body_ && learned) {
        const QString text = languages_ ? languages_->GetText("completelist", "learned", "Learned") : "Learned";
        body_->SetStatus(text, CurrentLearnedTextColor(), CurrentLearnedColor());
    }
    LayoutStatus();
}

void KnotLearnedCard::LayoutStatus() {
    if (body_) body_->Layout(Object());
}

bool KnotLearnedCard::IsDarkTheme() const {
    // Without a theme component the stored preference decides, where 0 means dark.
    return theme_ ? theme_->isDarkMode : Preferences::GetInt(theme_change::ThemePrefKey) == 0;
}

}  // namespace tovrel
