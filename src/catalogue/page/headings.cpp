/*
 * Supplies the translated heading of the full list and keeps the description under a heading in
 * step with it. SetLanguage builds a table from translated name to translated description, and
 * OnUpdate watches the heading label and looks up its text there whenever it changes.
 */
#include "catalogue/page/headings.h"

#include <algorithm>

#include "engine/base/log.h"
#include "frame/text/locale_text.h"
#include "model/content_manifest.h"

namespace tovrel {

QString GetCompleteListLabel(const QString& language) {
    // These three languages use the wording given here; others go through LocaleText.
    static const QHash<QString, QString> written{
        {"fr", "Liste complète"}, {"es", "Lista completa"}, {"de", "Komplette Liste"}};
    return written.contains(language) ? written[language] : LocaleText::For(language, "Complete List");
}

bool IsCompleteListLabel(const QString& text) {
    return std::ranges::any_of(BundledTextManifest::Hashes,
                               [&](const auto& edition) { return text == GetCompleteListLabel(edition.language); });
}

void titledescriptions::SetLanguage(const QString& language) {
    categoryDescriptions_.clear();
    for (const auto groups : {CatalogueManifest::Categories, CatalogueManifest::Types}) {
        for (const CatalogueManifest::Group& group : groups) {
            categoryDescriptions_.insert(LocaleText::For(language, group.name),
                                         LocaleText::For(language, group.description));
        }
    }
    // Needed because OnUpdate reacts to a changed heading, not to a changed table.
    if (categoryLabel) UpdateDescription(categoryLabel->text);
}

void titledescriptions::UpdateDescription(const QString& category) {
    // A heading that is not in the table, such as the complete list's, blanks the description.
    if (descriptionLabel) descriptionLabel->text = categoryDescriptions_.value(category);
}

void titledescriptions::OnStart() {
    // Skipped if SetLanguage has already filled the table, so a language set before the start is
    // kept.
    if (categoryDescriptions_.isEmpty()) SetLanguage(LocaleText::Language());
}

void titledescriptions::OnUpdate() {
    if (!categoryLabel || categoryLabel->text == lastCategoryText_) return;
    lastCategoryText_ = categoryLabel->text;
    UpdateDescription(lastCategoryText_);
    Log::Info("Category text: '" + lastCategoryText_ + "'");
}

}  // namespace tovrel
