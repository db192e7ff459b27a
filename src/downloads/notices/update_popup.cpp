/*
 * Fills the popup with this release's notes, followed by the earlier ones, and shows it while the
 * preference for this version is unset. OnStart keeps the authored texts first, since they are the
 * fallbacks for translation and RefreshCopy overwrites their labels. While the popup is shown,
 * OnLateUpdate fetches the texts anew, so a change of language appears by itself, and lays the
 * popup out again when its parent's size has changed.
 */
#include "downloads/notices/update_popup.h"

#include "downloads/notices/conditional_notes.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "frame/text/locale_text.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

void InsertCopy(const SceneObject& original, const QString& name, int position, const QString& text) {
    SceneObject& copy = original.Clone(*original.Parent());
    copy.name = name;
    copy.SetSiblingIndex(position);
    // Inactive labels are searched too, so a copy of a hidden entry still gets its own text.
    if (Label* label = copy.GetInChildren<Label>(Inactive::Include)) label->text = text;
}

QString TrimmedEnd(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

}  // namespace

void updatepopup::OnStart() {
    languages_ = Scene::Find<UILanguageMapper>();
    if (notesBody) authoredCurrentNotes_ = notesBody->text;
    PrepareHistory();
    RefreshCopy();
    PrepareCloseGlyph();
    // The key contains appVersion, for example NUpdatePopupShown_2.10, so closing the popup for
    // one version does not hide it for the next.
    SetActive(popupPanel, Preferences::GetInt(PopupShownKey()) == 0);
    LayOut();
}

void updatepopup::OnLateUpdate() {
    if (!IsShown(popupPanel)) return;
    RefreshCopy();
    // Only on a change of size, because LayOut also sets the scroll position: done every frame, it
    // would undo the reader's scrolling.
    if (popupPanel->Parent() && popupPanel->Parent()->Size() != lastAvailable_) LayOut();
}

void updatepopup::ClosePopup() {
    SetActive(popupPanel, false);
    Preferences::SetInt(PopupShownKey(), 1);
    Preferences::Save();
}

void updatepopup::PrepareHistory() {
    if (!notesBody || !historyContent || !currentHistoryBody) return;
    currentHistoryBody->font = notesBody->font;
    // The name check keeps a second run from inserting the pair again. With the current heading at
    // 0 and its body at 1, places 2 and 3 put the pair first among the earlier releases, where
    // BuildHistoryText finds it.
    if (!previousReleaseNotes.isEmpty() && !historyContent->Find("Previous release version")) {
        InsertCopy(historyContent->Child(0), "Previous release version", 2, previousReleaseVersion);
        InsertCopy(currentHistoryBody->Object(), "Previous release notes", 3, previousReleaseNotes);
    }
    previousNotes_ = historyContent->Find<Label>(PreviousNotesName);
    if (previousNotes_) authoredPreviousNotes_ = previousNotes_->text;
    retainedHistory_ = BuildHistoryText();
}

QString updatepopup::BuildHistoryText() const {
    QString history;
    // Starting behind the current body keeps this release's notes from appearing a second time
    // under the earlier updates.
    for (int index = currentHistoryBody->Object().SiblingIndex() + 1; index < historyContent->ChildCount(); ++index) {
        for (const Label* label : historyContent->Child(index).GetAllInChildren<Label>(Inactive::Include)) {
            const QString text = label->text.trimmed();
            if (!text.isEmpty()) history += (text.startsWith(u"Version ") ? "<b>" + text + "</b>" : text) + "\n\n";
        }
    }
    return history;
}

QString updatepopup::Text(const QString& page, const QString& key, const QString& english) const {
    return languages_->GetText(page, key, LocaleText::Display(english));
}

void updatepopup::RefreshCopy() {
    if (!languages_ || !notesBody || authoredCurrentNotes_.isEmpty()) return;
    if (previousNotes_) {
        const QString previous = languages_->GetText("updates", PreviousNotesKey, authoredPreviousNotes_);
        // The label takes the new text before the comparison decides, and it must, since
        // BuildHistoryText reads the labels. The history is rebuilt only when the translation
        // differs from what was shown.
        if (std::exchange(previousNotes_->text, previous) != previous) retainedHistory_ = BuildHistoryText();
    }

    // The replacement is looked up by a digest of the exact text, so trimming has to wait until
    // afterwards.
    const QString current =
        ConditionalNotes::Apply(languages_->GetText("updates", CurrentNotesKey, authoredCurrentNotes_));
    notesBody->text = TrimmedEnd(current);
    if (!retainedHistory_.isEmpty()) {
        notesBody->text +=
            "\n\n<b>" + Text("updates", "EarlierUpdates", "Earlier updates") + "</b>\n\n" + retainedHistory_;
    }
    if (currentHistoryBody) currentHistoryBody->text = current;
    if (notesHeading) notesHeading->text = Text("updates", CurrentTitleKey, "What’s new in Tovrel 4.1");
    if (notesSubheading) notesSubheading->text = Text("updates", "WhatsNew", "What’s new");
    if (Label* caption = notesGotIt ? notesGotIt->Object().GetInChildren<Label>() : nullptr) {
        caption->text = Text("settings", "GotIt", "Got it");
    }
}

}  // namespace tovrel
