#pragma once

#include "player/colours/rope_material_binding.h"
#include "player/colours/rope_sample.h"

namespace tovrel {

/// Pictures of the chosen rope colours. Each is optional.
struct RopeColourPreviewViews {
    /// The repainted texture, flat.
    Ref<TextureView> ropeTexturePreview;
    /// The rope in both colours.
    Ref<RopeSample> rope3DPreview;
    /// The rope in one colour each.
    Ref<RopeSample> firstColourCylinderPreview;
    Ref<RopeSample> secondColourCylinderPreview;
    /// A live view of the knot.
    Ref<TextureView> activeKnotPreviewRawImage;
    bool showActiveKnotPreviewOnlyWhileSliding = true;
};

class RopeColourPreviews {
public:
    explicit RopeColourPreviews(const RopeColourPreviewViews& views) : views_(views) {}

    /// `binding` is null while the rope is not recoloured.
    void Refresh(const RopeMaterialBinding* binding, const RopeMaterialRules& rules, Color first, Color second);
    void ShowActiveKnot(bool sliding) const;

private:
    void UpdateRope3DPreview(const Material* recoloured, const RopeMaterialRules& rules) const;
    void UpdateColourCylinder(RopeSample* sample, std::optional<RopeTwoColorTexture>& texture, Color colour) const;

    const RopeColourPreviewViews& views_;
    std::shared_ptr<Texture> colourCylinderTextureSource_;
    std::optional<RopeTwoColorTexture> firstColourCylinderTexture_;
    std::optional<RopeTwoColorTexture> secondColourCylinderTexture_;
};

}  // namespace tovrel
