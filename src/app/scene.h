#pragma once

namespace tovrel {

struct SceneOptions {
    /// The scene carries the review harness.
    bool review = false;
};

/// Builds every page of the app into the current scene, floor by floor.
void BuildScene(const SceneOptions& options);

}  // namespace tovrel
