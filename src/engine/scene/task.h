#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace tovrel {

namespace detail {
void Enqueue(std::function<void()> work);
}

/// Work running on the thread pool. Dropping the task lets the work finish unobserved.
template <class T>
class Task {
public:
    Task() = default;
    explicit Task(std::future<T> result) : result_(std::move(result)) {}

    /// False for a default task and after Take.
    bool IsPending() const { return result_.valid(); }
    bool IsDone() const {
        return !IsPending() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Waits for the result and hands it over, or rethrows the work's error. `co_await task` ends with this.
    T Take() { return result_.get(); }

private:
    std::future<T> result_;
};

/// Starts `work` on the thread pool. It must capture by value and leave the scene alone.
template <class Work>
auto RunTask(Work work) {
    using Result = std::invoke_result_t<Work&>;
    auto job = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    Task<Result> task(job->get_future());
    detail::Enqueue([job] { (*job)(); });
    return task;
}

/// Blocks until the pool is idle.
void WaitForAllTasks();

}  // namespace tovrel
