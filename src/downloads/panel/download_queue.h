#pragma once

#include <deque>
#include <optional>

#include <QStringList>

#include "engine/scene/component.h"

namespace tovrel {

/// The knots that a batch has yet to fetch, and the routines that are fetching some, which end with it.
class DownloadQueue {
public:
    DownloadQueue(Component& host, int maxActive) : host_(host), maxActive_(std::max(maxActive, 1)) {}
    ~DownloadQueue();
    DownloadQueue(const DownloadQueue&) = delete;
    DownloadQueue& operator=(const DownloadQueue&) = delete;

    /// The delay is in real time, and holds up no other knot.
    void Add(const QString& id, double delaySeconds = 0);
    /// The next knot that is due, if there is room for another download.
    std::optional<QString> Take();
    void Run(Routine download);

    bool IsActive() const { return ActiveCount() > 0; }
    bool HasWork() const { return !waiting_.empty() || IsActive(); }

private:
    struct Waiting {
        QString id;
        double dueAt;
    };

    int ActiveCount() const;

    Component& host_;
    int maxActive_;
    std::deque<Waiting> waiting_;
    std::vector<RoutineHandle> active_;
};

}  // namespace tovrel
