#pragma once

#include <QHash>

#include "downloads/panel/download_queue.h"
#include "downloads/panel/panel_display.h"

namespace tovrel {

/// One refresh of the models that changed in this release: each is downloaded again over the one that is installed.
class UpdatedRefresh {
public:
    UpdatedRefresh(Component& host, const DownloadPanelParts& parts, PanelDisplay& display);

    static QString GetBundleVersionKey(const QString& knotId) { return "3DBundleVersion_" + knotId; }

    /// Ends with its last word, or with none after a remove-all.
    Async<Phrase> Run();

private:
    Routine Download(QString id);
    void ShowProgress();
    QString GetUpdatedBundlesVersionToken() const;

    const DownloadPanelParts& parts_;
    PanelDisplay& display_;
    const int generation_;
    const QStringList ids_;
    QHash<QString, int> failedRequests_;
    int refreshed_ = 0;
    int failed_ = 0;
    DownloadQueue queue_;
};

}  // namespace tovrel
