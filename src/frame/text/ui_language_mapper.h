#pragma once

#include <optional>
#include <vector>

#include <QHash>
#include <QMap>

#include "engine/ui/label.h"

namespace tovrel {

struct UILanguageField {
    QString jsonKey;
    Ref<Label> textObject;
    Ref<RichLabel> tmpObject;
    /// Further labels that show the same text, such as a page's title that repeats its menu entry.
    std::vector<Ref<Label>> copies;
};

struct UILanguagePage {
    QString pageName;
    std::vector<UILanguageField> fields;
};

/// The pages and keys that a translation document is expected to hold, without labels.
std::vector<UILanguagePage> DefaultUILanguagePages();

/// One page of a translation document: key to text.
using PageTexts = QMap<QString, QString>;

/// The table that links each page and key of the interface to its label, and the current translation document.
class UILanguageMapper : public Component {
public:
    std::vector<UILanguagePage> pages = DefaultUILanguagePages();
    /// The document of the current language, by page.
    QMap<QString, PageTexts> runtimeTranslations;

    /// From the document, else from the packaged page table, else `fallback`.
    QString GetText(const QString& page, const QString& key, const QString& fallback) const;
    /// Forgets the previous document. Without a language it takes the saved one.
    void BeginLanguage(const std::optional<QString>& language = std::nullopt);
    /// Stores one page of the document and writes its texts into the page's labels.
    void ApplyLanguage(const QString& pageName, PageTexts texts);

    /// For building the scene: enters `label` in the table, as the key's first label of its kind or as a copy.
    void Link(const QString& page, const QString& key, Label& label);
    /// The plain label of a page and key, or null.
    Label* LabelOf(const QString& page, const QString& key) const;

    /// The scene's mapper's GetText; without a mapper, the packaged text of the saved language.
    static QString Text(const QString& page, const QString& key, const QString& fallback);

private:
    void OnCreate() override;
    void OnStart() override;

    void MendDisclaimer(PageTexts& texts) const;
    void LetDisclaimerGrow() const;

    QHash<QString, QHash<QString, UILanguageField>> pageFieldMap_;
    QString authoredDisclaimer_;
    std::optional<QString> currentLanguage_;
};

/// Keeps a label equal to a page-and-key text.
class NewUILabel : public Component {
public:
    void Bind(UILanguageMapper* languages, Label* label, QString page, QString key, QString fallback);

private:
    void OnEnable() override { Refresh(); }
    void OnLateUpdate() override { Refresh(); }
    void Refresh() const;

    Ref<UILanguageMapper> languages_;
    Ref<Label> label_;
    QString page_;
    QString key_;
    QString fallback_;
};

}  // namespace tovrel
