#pragma once

#include <algorithm>
#include <optional>

#include <QCoreApplication>

#include "app/scene.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "frame/addresses.h"
#include "frame/navigation/back_feature.h"
#include "support/fake_device.h"
#include "support/stage.h"
#include "support/test_host.h"

// Only programs that link the whole app may include this.

namespace tovrel {

/// The real app on a stage, with the built content, an empty data folder and no network.
/// Seed files and preferences first, then Launch.
class RunningApp {
public:
    RunningApp() { Addresses::Current() = {}; }

    static QString BuildPath(const QString& name) { return QCoreApplication::applicationDirPath() + u'/' + name; }

    /// Starts the app and runs its first half second.
    Stage& Launch(SceneOptions options = {}, QSize screenSize = Stage::PhoneSize) {
        if (skipFirstStartPopUps) {
            Preferences::SetInt("NUpdatePopupShown_" + device.Info().appVersion, 1);
            Preferences::SetInt("ShowDownloadTutorial", 0);
            Preferences::Save();
        }
        stage.emplace([options] { BuildScene(options); }, screenSize);
        return Settle();
    }

    /// Closes the app and opens it again on the same data folder.
    Stage& Restart(const std::function<void()>& whileClosed = {}) {
        stage->Restart(whileClosed);
        return Settle();
    }

    /// Goes online, with `host` as both web services. `TestHost(BuildPath("host"))` serves the built content.
    void UseHost(const TestHost& host) {
        Addresses::Current().contentHost = Addresses::Current().apiHost = host.Url();
        device.reachable = true;
    }

    void TapTab(const QString& name) { TapAndWait("UI/screencontainer/pnl-bottomnavbar/" + name); }

    void TapMenuEntry(const QString& name) {
        TapAndWait("UI/screencontainer/pnl-topbar/btn-menu");
        TapAndWait("UI/pnl-menu/" + name);
    }

    /// Taps, and lets what the tap started slide into place.
    void TapAndWait(const QString& path) {
        stage->Tap(path);
        stage->Advance(0.35);
    }

    /// The scene's T. Throws if there is none.
    template <class T>
    static T& The() {
        return *Ref<T>(Scene::Find<T>());
    }

    /// The name of the panel at the top of the history.
    static QString CurrentPage() { return The<backfeature>().CurrentPanel()->name; }

    /// Whether the text of any active label contains `fragment`.
    static bool Says(const QString& fragment) {
        return std::ranges::any_of(Scene::FindAll<Label>(Inactive::Skip),
                                   [&](const Label* label) { return label->text.contains(fragment); });
    }

    FakeDevice device{BuildPath("packaged")};
    std::optional<Stage> stage;
    /// Off, the release notes and the download tutorial show as they do on a fresh install.
    bool skipFirstStartPopUps = true;

private:
    Stage& Settle() {
        stage->Advance(0.5);
        return *stage;
    }
};

}  // namespace tovrel
