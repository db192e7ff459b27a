#pragma once

#include "engine/render/model.h"
#include "engine/scene/task.h"

namespace tovrel {

/// A knot model that is packaged for the previews. It loads in the background, so the app's start does not wait.
class PreviewTemplate {
public:
    /// The named resource is a model bundle.
    explicit PreviewTemplate(const QString& resource);

    /// Waits if it has to. Null, after one warning, if the model is missing or damaged.
    const std::shared_ptr<const Model>& Get();

private:
    Task<std::shared_ptr<const Model>> loading_;
    std::shared_ptr<const Model> model_;
};

}  // namespace tovrel
