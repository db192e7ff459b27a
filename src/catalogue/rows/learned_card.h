#pragma once

#include <optional>

#include "catalogue/lists/learned_knots.h"
#include "catalogue/rows/card_body.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace tovrel {

class theme_change;
class UILanguageMapper;

/// The learned mark of one knot card: a button that toggles it, and a status row between title and description.
class KnotLearnedCard : public Component {
public:
    /// The room that a card is given beyond its authored height.
    static constexpr float StatusRowAllowance = 96;

    // Found by their names on the card when not set.
    Ref<Button> learnedButton;
    Ref<SceneObject> learnedTag;
    Ref<Image> learnedIcon;

    Color learnedIconColor = Color::Bytes(80, 220, 100);
    Color lightLearnedIconColor = Color::Bytes(91, 115, 50);
    Color lightLearnedTextColor = Color::Bytes(71, 92, 49);
    /// Blank until the card is bound.
    QString knotId;
    /// The card's height as it was designed.
    float authoredHeight = 0;

    static bool IsLearned(const QString& id) { return LearnedKnots::IsLearned(id); }
    /// Clones a card template, noting its authored height first if it has a status row.
    static SceneObject& CloneTemplate(SceneObject& cardTemplate, SceneObject& parent);
    /// Makes `card` show and toggle the mark of a knot. Nothing for a card with neither button nor status row.
    static void Bind(SceneObject& card, const QString& id);

    void ToggleLearned() { LearnedKnots::Toggle(knotId); }
    void Refresh();
    void LayoutStatus();

    bool IsDarkTheme() const;
    Color CurrentLearnedColor() const { return IsDarkTheme() ? learnedIconColor : lightLearnedIconColor; }
    Color CurrentLearnedTextColor() const { return IsDarkTheme() ? learnedIconColor : lightLearnedTextColor; }
    Color CurrentUnlearnedColor() const { return Color::White(); }

private:
    void OnLateUpdate() override;
    void ResolveUI();

    bool resolved_ = false;
    Ref<theme_change> theme_;
    Ref<UILanguageMapper> languages_;
    std::optional<CardBody> body_;
};

}  // namespace tovrel
