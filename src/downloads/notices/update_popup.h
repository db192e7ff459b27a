#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tovrel {

class UILanguageMapper;

/// Shows the release notes, once for each release, in the language of the moment.
class updatepopup : public Component {
public:
    static inline const QString CurrentTitleKey = QStringLiteral("Title41");
    static inline const QString CurrentNotesKey = QStringLiteral("CurrentNotes41");
    static inline const QString PreviousNotesKey = QStringLiteral("CurrentNotes4");
    static inline const QString PreviousNotesName = QStringLiteral("Release Notes 4.0.0");

    Ref<SceneObject> popupPanel;
    /// In a scroll view. The scene writes the English notes of this release into it.
    Ref<Label> notesBody;
    Ref<Label> notesHeading;
    Ref<Label> notesSubheading;
    Ref<Button> notesGotIt;
    Ref<Button> notesClose;
    /// A sheet of 1536 by 2048 parts, of which the popup covers the middle 662 by 1164.
    Ref<Image> notesBackdrop;
    Ref<Image> notesDimmer;
    /// Holds the texts of all releases, newest first; those after `currentHistoryBody` are the earlier updates.
    Ref<SceneObject> historyContent;
    Ref<Label> currentHistoryBody;

    QString appVersion = QStringLiteral("2.10");
    /// A release that `historyContent` lacks.
    QString previousReleaseVersion;
    QString previousReleaseNotes;

    QString PopupShownKey() const { return "NUpdatePopupShown_" + appVersion; }
    /// Hides the popup and records the release as seen.
    void ClosePopup();

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void PrepareHistory();
    QString BuildHistoryText() const;
    void RefreshCopy();
    QString Text(const QString& page, const QString& key, const QString& english) const;

    void PrepareCloseGlyph() const;
    void LayOut();
    void LayOutGotIt(Vec2 popup, float touchSize) const;
    void LayOutNotes(Vec2 popup) const;

    Ref<UILanguageMapper> languages_;
    QString authoredCurrentNotes_;
    Ref<Label> previousNotes_;
    QString authoredPreviousNotes_;
    QString retainedHistory_;
    Vec2 lastAvailable_;
};

}  // namespace tovrel
