/*
 * Fills the optional pictures that show the chosen colours. Refresh takes the recoloured material
 * from the binding's first slot for the flat and two-colour pictures, then paints one sample per
 * colour from the rope's source texture. The textures of those two samples are kept between calls
 * and rebuilt only when the source changes.
 */
#include "player/colours/rope_colour_previews.h"

namespace tovrel {

void RopeColourPreviews::Refresh(const RopeMaterialBinding* binding, const RopeMaterialRules& rules, Color first,
                                 Color second) {
    const Material* recoloured =
        binding && !binding->Slots().empty() ? binding->Slots().front().material.get() : nullptr;
    if (views_.ropeTexturePreview) views_.ropeTexturePreview->texture = recoloured ? recoloured->texture : nullptr;
    UpdateRope3DPreview(recoloured, rules);

    const std::shared_ptr<Texture> source = binding ? binding->SourceTexture() : nullptr;
    // The exchange stores the new source while comparing it with the old one. Both cached textures
    // were analysed from the old source, so they must go when it changes.
    if (source != std::exchange(colourCylinderTextureSource_, source)) {
        firstColourCylinderTexture_.reset();
        secondColourCylinderTexture_.reset();
    }
    UpdateColourCylinder(views_.firstColourCylinderPreview, firstColourCylinderTexture_, first);
    UpdateColourCylinder(views_.secondColourCylinderPreview, secondColourCylinderTexture_, second);
}

void RopeColourPreviews::ShowActiveKnot(bool sliding) const {
    if (views_.showActiveKnotPreviewOnlyWhileSliding && views_.activeKnotPreviewRawImage) {
        views_.activeKnotPreviewRawImage->Object().SetActive(sliding);
    }
}

void RopeColourPreviews::UpdateRope3DPreview(const Material* recoloured, const RopeMaterialRules& rules) const {
    if (!views_.rope3DPreview) return;
    const MaterialList& defaults = rules.DefaultMaterials();
    const auto plain =
        std::ranges::find_if(defaults, [&](const auto& material) { return rules.IsRope(material.get()); });
    // The recoloured material comes first, then the default set's first rope material. With
    // neither, this is null and the sample shows nothing.
    const Material* shown = recoloured || plain == defaults.end() ? recoloured : plain->get();
    views_.rope3DPreview->material = shown ? std::optional(*shown) : std::nullopt;
}

void RopeColourPreviews::UpdateColourCylinder(RopeSample* sample, std::optional<RopeTwoColorTexture>& texture,
                                              Color colour) const {
    if (!sample) return;
    // Without a rope texture there is nothing to repaint, so the sample gets a plain material in
    // the colour itself.
    if (!colourCylinderTextureSource_) {
        sample->material = Material{.color = colour};
        return;
    }
    if (!texture) texture.emplace(*colourCylinderTextureSource_);
    // Giving both groups of strands the same colour makes the sample show that one alone.
    texture->UpdateColours(colour, colour);
    sample->material = Material{.texture = texture->Output()};
}

}  // namespace tovrel
