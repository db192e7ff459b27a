#pragma once

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace tovrel {

/// Shows a lit length of rope in a material, across its whole rectangle. It is drawn only while it can be seen, and
/// only when the picture would differ.
class RopeSample : public TextureView {
public:
    /// None shows nothing.
    std::optional<Material> material;

private:
    struct Drawn {
        std::optional<Material> material;
        std::uint64_t textureRevision = 0;
        QSize size;

        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    void OnLateUpdate() override;

    Drawn drawn_;
};

}  // namespace tovrel
