#include "engine/scene/task.h"

#include <thread>

#include <QThreadPool>

namespace tovrel {
namespace {

// Qt's global pool also serves its image conversions, which a full pool of our work would stall.
QThreadPool& Pool() {
    static QThreadPool pool;
    return pool;
}

}  // namespace

void detail::Enqueue(std::function<void()> work) {
    Pool().start(std::move(work));
}

void WaitForAllTasks() {
    while (Pool().activeThreadCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

}  // namespace tovrel
