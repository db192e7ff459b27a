/*
 * Swaps the model's materials for those of a chosen set by matching words in their names, and
 * saves the set's index. User choices and the restore at start take the same path, but only a
 * choice is reported to the colour picker. Tinting is separate: it writes overrides on the meshes
 * and leaves materials and the saved index alone.
 */
#include "player/colours/rope_texture_change.h"

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "player/colours/independent_rope_color_picker.h"

namespace tovrel {
namespace {

constexpr Color ChosenColour = Color::Bytes(184, 166, 60);
constexpr Color OtherColour = Color::Bytes(140, 129, 56);

// One common word is enough, and case counts. "BlueRope_1" and "NewRope_2" match through "Rope",
// so the order of these words does not matter.
bool SharesKeyword(const Material& a, const Material& b) {
    static const QStringList keywords{"newBarrel", "BlueRope", "NewRope", "Yellow", "Green", "Wood", "Rope"};
    return std::ranges::any_of(keywords,
                               [&](const QString& word) { return a.name.contains(word) && b.name.contains(word); });
}

void SwapMaterials(MaterialList& slots, const MaterialList& set) {
    for (std::shared_ptr<Material>& slot : slots) {
        // The first match in the set's order wins, so a set with several rope materials gives its
        // first to a slot that shares only "Rope". A slot that is null or has no match keeps what
        // it has.
        const auto match = std::ranges::find_if(
            set, [&](const auto& offered) { return slot && offered && SharesKeyword(*slot, *offered); });
        if (match != set.end()) slot = *match;
    }
}

}  // namespace

void RopeTextureChange::NextTextureSet() {
    // Wraps round: with three sets, 2 is followed by 0. The check for an empty list also prevents
    // a remainder by zero.
    if (!materialSets.empty()) ApplyMaterialSet((currentSet_ + 1) % static_cast<int>(materialSets.size()));
}

void RopeTextureChange::SetKnotRootByName(const QString& name) {
    const SceneObject* container = Scene::Root().FindDescendant(u"3d-knot");
    if (!container) {
        Log::Warning("[RTC] 3d-knot not found in scene");
    } else if (container->ChildCount() == 0) {
        // Only the container's last child is searched for the part. Each failure here logs a
        // warning and leaves the current root in place.
        Log::Warning("[RTC] No model found under 3d-knot");
    } else if (SceneObject* part = container->Children().back()->Find(name)) {
        fbxRoot = part;
    } else {
        Log::Warning("[RTC] Knot not found: " + name);
    }
}

void RopeTextureChange::ApplyColorPreset(int index) {
    if (index < 0 || index >= std::ssize(colorPresets)) {
        Log::Warning("[RTC] Invalid color preset index.");
        return;
    }
    SetAlbedoColor(colorPresets[index]);
}

void RopeTextureChange::SetAlbedoColor(Color colour) {
    if (!fbxRoot) {
        Log::Warning("[RTC] fbxRoot is null!");
        return;
    }
    // Hidden meshes are included, so parts shown later already have the tint.
    for (MeshView* view : fbxRoot->GetAllInChildren<MeshView>(Inactive::Include)) {
        for (int slot = 0; slot < std::ssize(view->materials); ++slot) {
            const Material* material = view->materials[slot].get();
            if (material && (!view->IsSkinned() || material->name.contains("Rope")))
                view->overrides[slot].color = colour;
        }
    }
}

void RopeTextureChange::OnStart() {
    if (changeTextureButton) changeTextureButton->onClick.Connect(*this, [this] { ApplyMaterialSet(currentSet_); });
    // Restoring instead of applying matters here: a saved index of the default set would otherwise
    // count as the user's choice and turn custom colours off at each start.
    RestoreSavedMaterialSet(Preferences::GetInt(SetIndexKey));
}

void RopeTextureChange::OnUpdate() {
    constexpr std::array Keys{Qt::Key_R, Qt::Key_G, Qt::Key_B};
    // R, G and B pick presets 0, 1 and 2. If the list is shorter, the key only logs a warning.
    for (int preset = 0; preset < std::ssize(Keys); ++preset) {
        if (Input::WasPressed(Keys[preset])) ApplyColorPreset(preset);
    }
}

void RopeTextureChange::ApplyMaterialSetInternal(int index, bool userChoice) {
    // A saved index can outlive the set that it named. It is refused before anything is changed or
    // saved, so the current set stays.
    if (index < 0 || index >= std::ssize(materialSets)) {
        Log::Warning("[RTC] Invalid material set index.");
        return;
    }
    // The fallback is stored, so later tints also work on the component's own object.
    if (!fbxRoot) fbxRoot = Object();
    // The picker is told while the meshes still wear their old materials and the current set is
    // still the previous one.
    if (userChoice) IndependentRopeColorPicker::MaterialPresetSelected(*this, index);
    for (MeshView* view : fbxRoot->GetAllInChildren<MeshView>(Inactive::Include)) {
        SwapMaterials(view->materials, materialSets[index].materials);
    }
    currentSet_ = index;
    Preferences::SetInt(SetIndexKey, index);
    Preferences::Save();
    HighlightButtons();
    if (debugLogging) Log::Info("[RTC] Applied material set: " + materialSets[index].setName);
}

void RopeTextureChange::HighlightButtons() const {
    for (const RopeMaterialSet& set : materialSets) {
        if (!set.buttonImage) continue;
        // Sets are compared by address, so two with equal contents are not both highlighted.
        const bool chosen = &set == &materialSets[currentSet_];
        set.buttonImage->color = chosen ? ChosenColour : OtherColour;
        set.buttonImage->outlineColor = ChosenColour;
        set.buttonImage->outlineWidth = chosen ? highlightWidth : 0;
    }
}

}  // namespace tovrel
