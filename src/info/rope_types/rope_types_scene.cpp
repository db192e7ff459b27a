/*
 * Reports what the rope types page lacks in its scene, and supplies two small helpers.
 * MissingConfiguration puts the references and the control lists into tables, tests each row and
 * returns the names that fail, so an empty result means that the page can rely on them all. The
 * shop address comes from the current addresses, and the header's check on an entry's link
 * compares against it.
 */
#include "info/rope_types/rope_types_scene.h"

#include "frame/addresses.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "frame/navigation/back_feature.h"
#include "info/rope_types/rope_types_catalogue.h"

namespace tovrel {

const QString& RopeTypesScene::MarrowbyCollection() {
    return Addresses::Current().shop;
}

QStringList RopeTypesScene::MissingConfiguration() const {
    // Pointers to a common base let one loop test references of different types. A new reference
    // needs a row here, or its absence goes unreported.
    const std::pair<const char*, const Tracked*> references[] = {
        {"scroll", scroll},
        {"heading", heading},
        {"safeRoot", safeRoot},
        {"footer", footer},
        {"theme", theme},
        {"fonts", fonts},
        {"navigation", navigation},
        {"overview", overview},
        {"overviewInput", overviewInput},
        {"searchField", searchField},
        {"browseByButton", browseByButton},
        {"browseByValue", browseByValue},
        {"typeCount", typeCount},
        {"emptyResult", emptyResult},
        {"tileGrid", tileGrid},
        {"ropeTile", ropeTile},
        {"brandedRopeTile", brandedRopeTile},
        {"answer", answer},
        {"backToOverview", backToOverview},
        {"answerPanel", answerPanel},
        {"answerContent", answerContent},
        {"answerBrand", answerBrand},
        {"answerHeading", answerHeading},
        {"answerIdentity", answerIdentity},
        {"answerCue", answerCue},
        {"answerDescription", answerDescription},
        {"answerBenefit", answerBenefit},
        {"answerDownsides", answerDownsides},
        {"answerUses", answerUses},
        {"relatedIntro", relatedIntro},
        {"answerIllustration", answerIllustration},
        {"relatedLinkTemplate", relatedLinkTemplate},
        {"findOnline", findOnline},
        {"browseChooser", browseChooser},
        {"browseChooserPanel", browseChooserPanel},
        {"browseChoiceScroll", browseChoiceScroll},
        {"browseChoiceTemplate", browseChoiceTemplate},
        {"browseChooserClose", browseChooserClose},
        {"propertyChooser", propertyChooser},
        {"propertyChooserPanel", propertyChooserPanel},
        {"propertyChooserTitle", propertyChooserTitle},
        {"propertyChooserClose", propertyChooserClose},
    };
    struct List {
        QString name;
        qsizetype size;
        qsizetype expected;
    };
    // The expected lengths come from the catalogue, so a property, axis or mode added there makes
    // a scene with the old number of controls fail.
    const List lists[] = {
        {"propertyControls", std::ssize(propertyControls), std::ssize(RopeTypesCatalogue::Properties)},
        {"browseAxisButtons", std::ssize(browseAxisButtons), RopeTypesCatalogue::Axes.size()},
        {"propertyChoiceButtons", std::ssize(propertyChoiceButtons), RopeTypesCatalogue::PropertyFilter::ModeCount},
    };

    QStringList missing;
    for (const auto& [name, target] : references) {
        if (!target) missing << name;
    }
    for (const List& list : lists) {
        if (list.size == 0) missing << list.name;
    }
    // An empty list fails both tests. If three buttons were expected, none would report the name
    // and the name with " count", while two would report only the latter.
    for (const List& list : lists) {
        if (list.size != list.expected) missing << list.name + " count";
    }
    return missing;
}

// The button must have a label among its children, since the result is used untested. Inactive
// labels are included, so a hidden button can be captioned too.
void SetCaption(const SceneObject& button, const QString& caption) {
    button.GetInChildren<Label>(Inactive::Include)->text = caption;
}

}  // namespace tovrel
