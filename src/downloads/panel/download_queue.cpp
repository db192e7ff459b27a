/*
 * Holds knots until they are due and hands them out while fewer than maxActive_ downloads are
 * running. Callers Take an id, then pass its routine to Run; destruction stops what is still
 * active.
 */
#include "downloads/panel/download_queue.h"

#include "engine/scene/time.h"

namespace tovrel {

DownloadQueue::~DownloadQueue() {
    for (const RoutineHandle& download : active_) download.Stop();
}

void DownloadQueue::Add(const QString& id, double delaySeconds) {
    waiting_.push_back({id, Time::Real() + delaySeconds});
}

std::optional<QString> DownloadQueue::Take() {
    // The first due entry wins, not the front one: a retry due at 102 is passed over at 101 for a
    // later entry that is already due.
    const auto due = std::ranges::find_if(waiting_, [](const Waiting& knot) { return knot.dueAt <= Time::Real(); });
    if (due == waiting_.end() || ActiveCount() >= maxActive_) return std::nullopt;
    const QString id = due->id;
    waiting_.erase(due);
    return id;
}

void DownloadQueue::Run(Routine download) {
    // Finished handles are dropped here, which keeps active_ from growing with each download.
    std::erase_if(active_, std::mem_fn(&RoutineHandle::IsDone));
    active_.push_back(host_.Start(std::move(download)));
}

int DownloadQueue::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(active_, &RoutineHandle::IsRunning));
}

}  // namespace tovrel
