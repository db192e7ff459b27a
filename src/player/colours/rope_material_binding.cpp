/*
 * Swaps the rope materials of a set of meshes for private copies that can be repainted, and puts
 * the old ones back on destruction. The constructor finds the default look of each material, binds
 * a slot if that look is rope, and records what the meshes then wear. Covers compares against that
 * record, which tells a caller when the model or its materials have been replaced. ApplyColour
 * repaints the copies through textures shared between slots with the same source.
 */
#include "player/colours/rope_material_binding.h"

#include "engine/io/text.h"
#include "engine/scene/guard.h"

namespace tovrel {

bool RopeMaterialRules::IsRope(const Material* material) const {
    if (!material) return false;
    const auto named = [material](const QString& part) {
        return !IsBlank(part) && ContainsIgnoreCase(material->name, part);
    };
    // The exclusions win over the list: "Barrel Rope" is not rope although it contains "Rope".
    // Blank entries are skipped because they would match any name.
    return !named("Wood") && !named("Barrel") && std::ranges::any_of(ropeMaterialNames, named);
}

std::shared_ptr<Material> RopeMaterialRules::DefaultMaterialFor(const std::shared_ptr<Material>& current) const {
    const MaterialList& defaults = DefaultMaterials();
    if (!current || defaults.empty()) return current;
    // A material that belongs to a known set maps by position: the third material of one set
    // becomes the third of the default set. Names are tried only when this finds nothing.
    for (const RopeMaterialSet& set : controller->materialSets) {
        for (std::size_t at = 0; at < std::min(set.materials.size(), defaults.size()); ++at) {
            if (set.materials[at] == current && defaults[at]) return defaults[at];
        }
    }
    // Specific words come before "Rope", which two of them contain. With defaults holding only
    // "Rope_A", a worn "BlueRope_1" finds no default starting with "BlueRope" and then takes
    // "Rope_A" at the last word.
    for (const QString keyword : {"BlueRope", "NewRope", "Yellow", "Green", "Rope"}) {
        if (!ContainsIgnoreCase(current->name, keyword)) continue;
        const auto match = std::ranges::find_if(
            defaults, [&](const auto& material) { return material && StartsWithIgnoreCase(material->name, keyword); });
        if (match != defaults.end()) return *match;
    }
    return current;
}

const MaterialList& RopeMaterialRules::DefaultMaterials() const {
    static const MaterialList none;
    const int index = defaultMaterialSetIndex;
    return controller && index >= 0 && index < std::ssize(controller->materialSets)
               ? controller->materialSets[index].materials
               : none;
}

RopeMaterialBinding::RopeMaterialBinding(const std::vector<MeshView*>& renderers, const RopeMaterialRules& rules) {
    for (MeshView* renderer : renderers) {
        for (int index = 0; index < std::ssize(renderer->materials); ++index) {
            const std::shared_ptr<Material> source = rules.DefaultMaterialFor(renderer->materials[index]);
            // A texture that cannot be analysed costs only its own slot.
            if (rules.IsRope(source.get())) Guarded([&] { BindSlot(*renderer, index, *source); });
        }
        // Recorded after the slots are bound, so the list holds the copies. Recorded earlier, it
        // would differ from the mesh at once and Covers would fail.
        signature_.emplace_back(renderer, renderer->materials);
    }
}

RopeMaterialBinding::~RopeMaterialBinding() {
    for (const Slot& slot : slots_) {
        // The mesh may have been destroyed, or given a shorter material list, since it was bound.
        if (!slot.renderer || slot.index >= std::ssize(slot.renderer->materials)) continue;
        std::shared_ptr<Material>& worn = slot.renderer->materials[slot.index];
        // Only a copy that is still worn is replaced; a material put there by someone else in the
        // meantime stays.
        if (worn == slot.material) worn = slot.original;
        if (slot.previous) slot.renderer->overrides[slot.index] = *slot.previous;
    }
}

bool RopeMaterialBinding::Covers(const std::vector<MeshView*>& renderers) const {
    return std::ranges::equal(signature_, renderers, [](const auto& bound, const MeshView* renderer) {
        return bound.first.Get() == renderer && bound.second == renderer->materials;
    });
}

void RopeMaterialBinding::ApplyColour(Color first, Color second) {
    for (auto& [source, repainted] : neutralTextures_) repainted.UpdateColours(first, second);
    for (const Slot& slot : slots_) {
        // A repainted texture already carries the final colours, so the material must be white.
        // Without a texture there are no strands to tell apart, and the first colour alone is
        // used, made opaque.
        slot.material->color = slot.material->texture ? Color::White() : first.WithAlpha(1);
        // An override left by a tint would go on top of the chosen colours. The slot holds the one
        // found at binding for the destructor to put back.
        if (slot.renderer) slot.renderer->overrides.erase(slot.index);
    }
}

QString RopeMaterialBinding::Status() const {
    if (signature_.empty()) return "Waiting for a downloaded 3D model (sprites cannot be recoloured here).";
    if (slots_.empty()) return "No rope material names matched. Check Rope Material Names.";
    return QString("Default rope recolouring: %1 material slot(s) on %2")
        .arg(slots_.size())
        .arg(slots_.front().renderer->Object().name);
}

void RopeMaterialBinding::BindSlot(MeshView& renderer, int index, const Material& source) {
    Slot slot{renderer, index, std::make_shared<Material>(source), renderer.materials[index]};
    slot.material->name += " (picker)";
    if (source.texture) {
        // The texture is analysed only when its source is new to the map. That can throw, so it
        // comes before the mesh is changed, and a failure leaves the slot in its old material.
        slot.material->texture = neutralTextures_.try_emplace(source.texture, *source.texture).first->second.Output();
        if (!sourceTexture_) sourceTexture_ = source.texture;
    }
    if (const auto found = renderer.overrides.find(index); found != renderer.overrides.end())
        slot.previous = found->second;
    renderer.materials[index] = slot.material;
    slots_.push_back(std::move(slot));
}

}  // namespace tovrel
