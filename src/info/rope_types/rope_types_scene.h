#pragma once

#include "engine/ui/ui.h"
#include "info/rope_types/rope_type.h"

namespace tovrel {

class backfeature;
class fontadjuster;
class theme_change;

/// What the scene gives the rope types page.
struct RopeTypesScene {
    using Entry = RopeType;

    /// Opens the chooser of the property `key`, and shows its mode in `value`.
    struct PropertyControl {
        QString key;
        Ref<Button> button;
        Ref<Label> value;
    };

    RopeTypes entries;

    /// The body, which holds the overview and the answer. It is fitted between the next three.
    Ref<ScrollView> scroll;
    Ref<Label> heading;
    Ref<SceneObject> safeRoot, footer;
    Ref<theme_change> theme;
    Ref<fontadjuster> fonts;
    Ref<backfeature> navigation;

    // The overview
    Ref<SceneObject> overview;
    Ref<FadeGroup> overviewInput;
    Ref<InputField> searchField;
    Ref<Button> browseByButton;
    Ref<Label> browseByValue;
    std::vector<PropertyControl> propertyControls;
    Ref<Label> typeCount, emptyResult;
    Ref<SceneObject> tileGrid;
    /// Buttons with a column of "Image", "Text (Legacy)" and "IdentifyingCue"; the second also has a "BrandLabel".
    Ref<SceneObject> ropeTile, brandedRopeTile;

    // The answer: one entry in full
    Ref<SceneObject> answer;
    Ref<Button> backToOverview;
    Ref<SceneObject> answerPanel, answerContent;
    Ref<Label> answerBrand, answerHeading, answerIdentity, answerCue;
    Ref<Label> answerDescription, answerBenefit, answerDownsides, answerUses;
    /// A child of `answerContent`. The related links follow it.
    Ref<Label> relatedIntro;
    Ref<Image> answerIllustration;
    Ref<SceneObject> relatedLinkTemplate;
    Ref<Button> findOnline;

    // The two choosers, each an overlay with a panel
    Ref<SceneObject> browseChooser, browseChooserPanel;
    std::vector<Ref<Button>> browseAxisButtons;
    Ref<ScrollView> browseChoiceScroll;
    Ref<SceneObject> browseChoiceTemplate;
    Ref<Button> browseChooserClose;
    Ref<SceneObject> propertyChooser, propertyChooserPanel;
    Ref<Label> propertyChooserTitle;
    /// One for each mode.
    std::vector<Ref<Button>> propertyChoiceButtons;
    Ref<Button> propertyChooserClose;

    // English phrases
    QString backToOverviewLabel = "Back to overview";
    QString backToSourceFormat = "Back to {0}";
    QString oneTypeFormat = "{0} type";
    QString manyTypesFormat = "{0} types";
    QString selectedSuffix = " (selected)";

    float headerGap = 20;
    float footerGap = 18;
    float sideMargin = 50;
    float tileMinHeight = 330;
    float tileHeightPerWidth = 0.82F;
    float tileTextAllowance = 8;
    float browseChooserMaxHeight = 950;
    float propertyChooserMaxHeight = 650;
    float chooserMargin = 32;

    Color lightInk = Color::Hex(0x2F3024);
    Color lightSurface = Color::Hex(0xEFEEE8);
    Color lightSelected = Color::Hex(0xCDCCB9);
    Color oliveSelected = Color::Hex(0x646450);
    /// The search field looks the same in both themes.
    Color searchFace = Color::White();
    Color searchInk = Color::Hex(0x323232);
    Color searchHint = Color::Hex(0x5F5F5F);

    /// The address of the shop's rope page, which is the only one that an entry may open.
    static const QString& MarrowbyCollection();
    static bool IsAllowedOnlineUrl(const QString& url) { return url == MarrowbyCollection(); }

    /// The names of what the scene has left out; none when it is complete.
    QStringList MissingConfiguration() const;
};

/// Writes the caption of a button of this page.
void SetCaption(const SceneObject& button, const QString& caption);

}  // namespace tovrel
