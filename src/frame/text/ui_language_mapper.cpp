/*
 * Connects the interface's labels to page-and-key texts. Link fills the table `pages`, and
 * OnCreate copies it into pageFieldMap_ for quick lookup. For a new language, BeginLanguage comes
 * first and drops the old document; ApplyLanguage then stores each page and writes its labels.
 * NewUILabel works without the table: it asks GetText again and again, so it follows the language
 * by itself.
 */
#include "frame/text/ui_language_mapper.h"

#include <algorithm>

#include "engine/io/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "frame/contact/contact_us_layout.h"
#include "frame/helpers/knot_heading_height.h"
#include "frame/text/app_languages.h"
#include "frame/text/new_ui_copy.h"

namespace tovrel {
namespace {

constexpr const char* ContactContentPath =
    "screencontainer/screens/pnl-Contactus/page-HomePage/Scroll View/Viewport/Content";
constexpr const char* TutorialTitlePath = "pnl-tutorial/Text (TMP) (1)";

}  // namespace

QString UILanguageMapper::GetText(const QString& page, const QString& key, const QString& fallback) const {
    // A blank text in the document counts as missing, so the packaged table is asked next.
    QString text = runtimeTranslations.value(page).value(key);
    if (!IsBlank(text)) return text;
    return NewUICopy::Get(currentLanguage_ ? *currentLanguage_ : AppLanguages::Saved(), page, key, fallback);
}

QString UILanguageMapper::Text(const QString& page, const QString& key, const QString& fallback) {
    const auto* mapper = Scene::Find<UILanguageMapper>();
    return mapper ? mapper->GetText(page, key, fallback) : NewUICopy::Get(AppLanguages::Saved(), page, key, fallback);
}

void UILanguageMapper::BeginLanguage(const std::optional<QString>& language) {
    currentLanguage_ = language.value_or(AppLanguages::Saved());
    // Without this, a page that the new document lacks would still answer in the previous
    // language.
    runtimeTranslations.clear();
}

void UILanguageMapper::ApplyLanguage(const QString& pageName, PageTexts texts) {
    // Mending comes before the insert, so that GetText and the labels show the same text.
    if (pageName == "disclaimer") MendDisclaimer(texts);
    runtimeTranslations.insert(pageName, texts);

    const auto fields = pageFieldMap_.value(pageName);
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        // A key that is not in the table gives a default field without labels; its text is stored
        // but written nowhere.
        const UILanguageField field = fields.value(text.key());
        if (field.textObject) field.textObject->text = text.value();
        if (field.tmpObject) field.tmpObject->text = text.value();
        for (const Ref<Label>& copy : field.copies) {
            if (copy) copy->text = text.value();
        }
    }
}

// Some documents carry the contact page's greeting as the disclaimer, or a slip in its last heading.
void UILanguageMapper::MendDisclaimer(PageTexts& texts) const {
    if (texts.value("Title").startsWith("Don't hesitate to get in touch.")) {
        texts["Title"] = "Disclaimer";
        if (!authoredDisclaimer_.isEmpty()) texts["Text"] = authoredDisclaimer_;
    }
    // The check matters because operator[] would insert an empty "Text", and ApplyLanguage would
    // then blank the label with it.
    if (texts.contains("Text")) texts["Text"].replace("TYour Responsibility", "Your Responsibility");
}

void UILanguageMapper::Link(const QString& page, const QString& key, Label& label) {
    auto inTable = std::ranges::find(pages, page, &UILanguagePage::pageName);
    // The reference is taken after emplace_back, since growing the vector can move its elements.
    // The same holds for `fields` below.
    auto& fields = (inTable != pages.end() ? *inTable : pages.emplace_back(UILanguagePage{page})).fields;
    auto inPage = std::ranges::find(fields, key, &UILanguageField::jsonKey);
    UILanguageField& field = inPage != fields.end() ? *inPage : fields.emplace_back(UILanguageField{key});

    auto* rich = label.As<RichLabel>();
    // Of two plain labels and a rich one under the same key, the first plain one becomes
    // textObject, the rich one tmpObject and the second plain one a copy.
    if (rich && !field.tmpObject) {
        field.tmpObject = rich;
    } else if (!rich && !field.textObject) {
        field.textObject = label;
    } else {
        field.copies.emplace_back(label);
    }
}

Label* UILanguageMapper::LabelOf(const QString& page, const QString& key) const {
    const auto inTable = std::ranges::find(pages, page, &UILanguagePage::pageName);
    if (inTable == pages.end()) return nullptr;
    const auto field = std::ranges::find(inTable->fields, key, &UILanguageField::jsonKey);
    // A key that is linked only to a rich label gives null, as tmpObject is not looked at.
    return field == inTable->fields.end() ? nullptr : field->textObject.Get();
}

void UILanguageMapper::OnCreate() {
    // This has to be read before ApplyLanguage writes a translation into the label; MendDisclaimer
    // puts it back when a document carries the wrong text.
    if (const Label* disclaimer = LabelOf("disclaimer", "Text")) authoredDisclaimer_ = disclaimer->text;
    for (const UILanguagePage& page : pages) {
        // The map holds copies of the fields, so ApplyLanguage does not see a label linked after
        // this point.
        auto& fields = pageFieldMap_[page.pageName] = {};
        for (const UILanguageField& field : page.fields) fields.insert(field.jsonKey, field);
    }
}

void UILanguageMapper::OnStart() {
    if (const SceneObject* ui = Scene::FindActive("UI")) {
        if (SceneObject* contact = ui->Find(ContactContentPath)) contact->GetOrAdd<ContactUsLayout>();
        if (auto* title = ui->Find<RichLabel>(TutorialTitlePath)) {
            title->Object().GetOrAdd<NewUILabel>().Bind(this, title, "guide", "Title", title->text);
        }
    }
    LetDisclaimerGrow();
    if (const Label* heading = LabelOf("interactive", "header1")) heading->Object().GetOrAdd<KnotHeadingHeight>();
}

void UILanguageMapper::LetDisclaimerGrow() const {
    Label* disclaimer = LabelOf("disclaimer", "Text");
    if (!disclaimer) return;
    disclaimer->wrap = true;
    disclaimer->truncate = false;
    const SceneObject* parent = disclaimer->Object().Parent();
    if (auto* column = parent ? parent->Get<ColumnLayout>() : nullptr) {
        column->sizeHeights = true;
        column->equalLengths = false;
    }
}

void NewUILabel::Bind(UILanguageMapper* languages, Label* label, QString page, QString key, QString fallback) {
    languages_ = languages;
    label_ = label;
    page_ = std::move(page);
    key_ = std::move(key);
    fallback_ = std::move(fallback);
}

void NewUILabel::Refresh() const {
    // Runs on enabling and on every late update, so another text written into the label lasts only
    // until the next one.
    if (languages_ && label_) label_->text = languages_->GetText(page_, key_, fallback_);
}

}  // namespace tovrel
