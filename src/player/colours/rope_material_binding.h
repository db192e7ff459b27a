#pragma once

#include <map>

#include <QStringList>

#include "player/colours/rope_texture_change.h"
#include "player/colours/rope_two_color_texture.h"

namespace tovrel {

/// Which materials are rope, and which look recolouring starts from.
struct RopeMaterialRules {
    /// Parts of the names of rope materials. Wood and barrels are never rope.
    QStringList ropeMaterialNames;
    /// May be null.
    const RopeTextureChange* controller = nullptr;
    int defaultMaterialSetIndex = 0;

    bool IsRope(const Material* material) const;
    /// The default set's counterpart of `current`, or `current` itself if it has none.
    std::shared_ptr<Material> DefaultMaterialFor(const std::shared_ptr<Material>& current) const;
    /// Empty where there is no such set.
    const MaterialList& DefaultMaterials() const;
};

/// Puts repaintable copies in place of the rope materials of some meshes, for as long as it lives.
class RopeMaterialBinding {
public:
    /// One replaced material.
    struct Slot {
        Ref<MeshView> renderer;
        int index = 0;
        std::shared_ptr<Material> material;
        std::shared_ptr<Material> original;
        std::optional<MaterialOverride> previous;
    };

    RopeMaterialBinding(const std::vector<MeshView*>& renderers, const RopeMaterialRules& rules);
    ~RopeMaterialBinding();
    RopeMaterialBinding(const RopeMaterialBinding&) = delete;
    RopeMaterialBinding& operator=(const RopeMaterialBinding&) = delete;

    /// Whether these are still the bound meshes, in the materials that they were given.
    bool Covers(const std::vector<MeshView*>& renderers) const;
    void ApplyColour(Color first, Color second);

    const std::vector<Slot>& Slots() const { return slots_; }
    /// The first rope texture as it was before repainting; null if the rope has none.
    const std::shared_ptr<Texture>& SourceTexture() const { return sourceTexture_; }
    /// A sentence for developers on what was bound, or why nothing was.
    QString Status() const;

private:
    void BindSlot(MeshView& renderer, int index, const Material& source);

    std::vector<Slot> slots_;
    std::vector<std::pair<Ref<MeshView>, MaterialList>> signature_;
    /// By source, so that each rope texture is analysed once.
    std::map<std::shared_ptr<Texture>, RopeTwoColorTexture> neutralTextures_;
    std::shared_ptr<Texture> sourceTexture_;
};

}  // namespace tovrel
