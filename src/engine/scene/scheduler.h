#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace tovrel {

/// Resumes the scene's routines, in the order in which they were started.
class Scheduler {
public:
    /// Lists `routine` in `owned` and then runs it up to its first wait, so that even its first step can stop it.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    void Resume(Wait::Moment moment);

private:
    std::vector<std::shared_ptr<detail::Fiber>> fibers_;
};

}  // namespace tovrel
