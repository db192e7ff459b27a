#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "downloads/manua_download.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/stage.h"
#include "support/test_host.h"

namespace tovrel {

/// A download manager and two rows, "a" and "b", before a host whose catalogue is "a" to "f" and "tie", which has no
/// model.
class DownloadScene : public testing::Test {
protected:
    using State = BundleStore::DownloadState;

    static inline const QStringList Knots{"a", "b", "c", "d", "e", "f"};

    DownloadScene();
    void SetUp() override;
    void Restart();

    static QString Target(const QString& id) { return "/PlatformBundles/manual/Android/" + id + ".bundle"; }
    void Script(const QString& id, std::vector<Reply> replies) { host_.Script(Target(id), std::move(replies)); }
    Reply Stalling() const { return {.body = bundle_, .fault = Reply::Fault::Stall}; }
    int Requests(const QString& id) const { return host_.Count(Target(id)); }
    /// Puts bundles on the disk and restarts.
    void Install(const QStringList& ids);
    /// The names of all files in the model folder.
    static QStringList OnDisk();

    /// "arrow", "done" or "bar".
    static QString Look(const manua_download& row);
    void Tap(const Button& button) { stage_->Tap(button.Object()); }
    void WaitFor(const std::function<bool()>& condition, double seconds = 30);
    QString Message() const;

    LogCapture log_;
    FakeDevice device_;
    TestHost host_;
    const QByteArray bundle_;
    Ref<manua_download> manager_;
    Ref<manua_download> rows_[2];
    std::optional<Stage> stage_;

private:
    void Build();
    void AwaitStartUp();
};

}  // namespace tovrel
