#pragma once

#include <atomic>

#include <QStringList>

#include "engine/render/bundle_format.h"
#include "engine/render/model.h"
#include "engine/scene/task.h"

namespace tovrel {

/// Work on a bundle that runs in the background and never throws. Poll it, or name it and `co_await` it.
template <class T>
class BundleJob {
public:
    using Meter = std::atomic<float>;

    /// `work` may raise the Meter that it is given, and returns a T or throws.
    template <class Work>
    explicit BundleJob(Work work) : state_(std::make_shared<State>()) {
        task_ = RunTask([state = state_, work = std::move(work)] {
            try {
                state->result = work(state->progress);
            } catch (const std::exception& error) {
                state->error = QString::fromUtf8(error.what());
            }
            state->progress = 1;
        });
    }

    bool IsDone() const { return task_.IsDone(); }
    /// 0..1.
    float Progress() const { return state_->progress; }
    /// Null or false while the job runs and after a failure.
    T Result() const { return IsDone() ? state_->result : T(); }
    /// Why it failed, in a sentence; otherwise empty.
    QString Error() const { return IsDone() ? state_->error : QString(); }

private:
    struct State {
        Meter progress = 0;
        T result{};
        QString error;
    };

    std::shared_ptr<State> state_;
    Task<void> task_;
};

/// An open bundle. It keeps no hold on its file, and letting go of it unloads it; a model that was loaded from it
/// lasts for as long as something shows it.
class ModelBundle {
public:
    explicit ModelBundle(BundleContent content) : content_(std::move(content)) {}

    /// An `expectedCrc` of 0 accepts any bundle that matches its own CRC.
    static BundleJob<std::shared_ptr<ModelBundle>> Open(const QString& path, std::uint32_t expectedCrc = 0);
    /// Writes the bundle at `from` to `to` in the compression that opens quickest.
    static BundleJob<bool> Recompress(const QString& from, const QString& to, std::uint32_t expectedCrc);

    QStringList AssetNames() const { return {content_.address}; }
    /// AddModel puts the result into the scene.
    BundleJob<std::shared_ptr<const Model>> LoadModel(const QString& address = BundleModelAddress) const;

private:
    BundleContent content_;
};

/// Opens a bundle and loads its model on the calling thread. Throws FileError or ModelError.
std::shared_ptr<const Model> ReadBundledModel(const QString& path);

}  // namespace tovrel
