#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace tovrel {

/// Shows the app's version, and asks once a start whether a newer one has been published.
class checkupdates : public Component {
public:
    /// Of a text that holds the newest version's number.
    QString updateUrl = QStringLiteral("https://example.invalid/update.txt");
    /// Both are shown only when there is a newer version.
    Ref<SceneObject> updatePanel;
    Ref<Button> updateButton;
    Ref<Label> statusLabel;
    Ref<Label> versionLabel;

    /// Compares the numbers between the dots; one that is missing or is no number counts as 0.
    static bool IsRemoteVersionNewer(const QString& local, const QString& remote);

private:
    void OnStart() override;
    void OnLateUpdate() override { RefreshCopy(); }

    Routine CheckForUpdate();
    void SetStatus(QString key, QString fallback);
    void SetUpdatePanelVisible(bool visible) const;
    void RefreshCopy() const;

    QString appVersion_;
    QString statusKey_;
    QString statusFallback_;
};

}  // namespace tovrel
