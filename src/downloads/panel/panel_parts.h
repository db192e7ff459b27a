#pragma once

#include <QStringList>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace tovrel {

class load_knotList;

/// The knots that have a model to download.
struct DownloadableKnots {
    /// The catalogue's ids, filled before each run.
    QStringList allKnotIds;
    /// Knots that have no model.
    QStringList excludedKnotIds;

    bool IsKnotExcluded(const QString& id) const;
    /// `ids` in order, trimmed, each once, and without blank and excluded ones.
    QStringList Eligible(const QStringList& ids) const;
    QStringList UniqueIds() const { return Eligible(allKnotIds); }
    /// Those of `ids` that are not on the device.
    static QStringList GetMissingKnotIds(const QStringList& ids);
};

/// What the scene gives the download component that manages all models. Every part is optional.
struct DownloadPanelParts : DownloadableKnots {
    Ref<Button> downloadAllButton;
    /// Shown while a batch runs.
    Ref<SceneObject> cancelControl;
    Ref<Slider> downloadAllProgressBar;
    Ref<Label> downloadAllProgressText;
    Ref<Label> totalSizeLabel;
    int maxConcurrentDownloads = 3;
    /// At least 1.
    float downloadAllCooldownHours = 24;
    bool hideDownloadManagerArrowIcon = true;

    Ref<Button> refreshUpdatedKnotsButton;
    /// The knots whose models changed in this release, and their revision; blank is the app's version.
    QStringList updatedKnotIds;
    QString updatedBundlesVersion;

    Ref<Button> removeAllDownloadsButton;
    /// Without one, a second tap confirms.
    Ref<SceneObject> removeAllConfirmationPanel;
    Ref<Label> removeAllConfirmationText;
    Ref<Button> confirmRemoveAllDownloadsButton;
    Ref<Button> cancelRemoveAllDownloadsButton;
    /// Found by name in the confirmation panel, or made there.
    Ref<Toggle> keepFavouriteDownloadsToggle;
    Ref<Toggle> keepCustomListDownloadsToggle;
    Sprite keepOptionCheckmarkSprite;
    Ref<load_knotList> knotListManager;

    /// The language switcher sets this, and the panel's lines follow.
    QString currentLanguage = QStringLiteral("en");
    /// Download-all or the refresh of updated models is running.
    bool isDownloadAllRunning = false;
    bool cancelDownloadAll = false;

    bool IsDownloadManagerController() const;
    /// `currentLanguage` in lower case; "en" for none.
    QString Language() const;
};

}  // namespace tovrel
