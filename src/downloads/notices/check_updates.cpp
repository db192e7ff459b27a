/*
 * Checks once, when the component starts, whether the version text at updateUrl is newer than the
 * app's own, and shows the outcome in a status label and, for a newer version, an update panel. A
 * failed request or an answer that is not a version leaves the panel hidden.
 */
#include "downloads/notices/check_updates.h"

#include <QRegularExpression>

#include "engine/io/http.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "frame/text/locale_text.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

constexpr double TimeoutSeconds = 30;

/// A captive portal answers with a page of its own, and calls that a success.
bool IsVersion(const QString& text) {
    // The whole text must match: "1.4" and "2.0.1-beta" pass, while "1." and a page of HTML do
    // not.
    static const QRegularExpression version(QRegularExpression::anchoredPattern(R"(\d+(\.\d+)*([-+][\w.]+)?)"));
    return version.match(text).hasMatch();
}

QString UpdatesText(const QString& key, const QString& english) {
    return UILanguageMapper::Text("updates", key, LocaleText::Display(english));
}

}  // namespace

// Compares part by part as numbers, so 1.10 is newer than 1.9. Missing or unreadable parts count
// as 0, which makes 1.2 and 1.2.0 equal.
bool checkupdates::IsRemoteVersionNewer(const QString& local, const QString& remote) {
    const QStringList ours = local.trimmed().split(u'.');
    const QStringList theirs = remote.trimmed().split(u'.');
    for (qsizetype index = 0; index < std::max(ours.size(), theirs.size()); ++index) {
        const int our = ParseInt(ours.value(index)).value_or(0);
        const int their = ParseInt(theirs.value(index)).value_or(0);
        if (their != our) return their > our;
    }
    return false;
}

void checkupdates::OnStart() {
    // Must come before SetStatus, which writes this into the version label.
    appVersion_ = Device::Current().Info().appVersion;
    SetUpdatePanelVisible(false);
    SetStatus("UpdateChecking", "Checking for updates…");
    Start(CheckForUpdate());
}

Routine checkupdates::CheckForUpdate() {
    const HttpRequest request = HttpRequest::Get(updateUrl, TimeoutSeconds);
    co_await request;
    const QString remote = request.Text().trimmed();
    if (!request.Succeeded() || !IsVersion(remote)) {
        SetStatus("UpdateFailed", "Could not check for updates.");
    } else if (IsRemoteVersionNewer(appVersion_, remote)) {
        SetUpdatePanelVisible(true);
        SetStatus("UpdateAvailable", "New version available!");
    } else {
        SetStatus("UpToDate", "App is up to date!");
    }
}

void checkupdates::SetStatus(QString key, QString fallback) {
    // The key and the English text are kept, not the finished wording, so RefreshCopy can look it
    // up again.
    statusKey_ = std::move(key);
    statusFallback_ = std::move(fallback);
    RefreshCopy();
}

void checkupdates::SetUpdatePanelVisible(bool visible) const {
    SetActive(updatePanel, visible);
    if (updateButton) updateButton->Object().SetActive(visible);
}

void checkupdates::RefreshCopy() const {
    if (statusLabel) statusLabel->text = UpdatesText(statusKey_, statusFallback_);
    // The number is filled in after the lookup, so a translation may put it anywhere.
    if (versionLabel) versionLabel->text = UpdatesText("Version", "Version {0}").replace("{0}", appVersion_);
}

}  // namespace tovrel
