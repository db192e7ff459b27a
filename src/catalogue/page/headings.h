#pragma once

#include <QHash>

#include "engine/ui/label.h"

namespace tovrel {

/// The heading of the unfiltered list in a language.
QString GetCompleteListLabel(const QString& language);
/// Whether `text` is that heading in any of the app's languages.
bool IsCompleteListLabel(const QString& text);

/// Shows, under the list's heading, the description of whichever category or type the heading names.
class titledescriptions : public Component {
public:
    Ref<Label> categoryLabel;
    Ref<Label> descriptionLabel;

    /// May be called at any time, also while the page is hidden.
    void SetLanguage(const QString& language);
    void UpdateDescription(const QString& category);

private:
    void OnStart() override;
    void OnUpdate() override;

    /// By the name that the heading shows in the current language.
    QHash<QString, QString> categoryDescriptions_;
    QString lastCategoryText_;
};

}  // namespace tovrel
