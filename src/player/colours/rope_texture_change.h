#pragma once

#include "engine/render/model_view.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace tovrel {

/// One look of the rope, and the image of the button that chooses it.
struct RopeMaterialSet {
    QString setName;
    MaterialList materials;
    Ref<Image> buttonImage;
};

/// Dresses the model in one of several material sets and remembers which. The keys R, G and B tint it for checking.
class RopeTextureChange : public Component {
public:
    static constexpr const char* SetIndexKey = "RopeMaterialSetIndex";

    /// The first is the default look.
    std::vector<RopeMaterialSet> materialSets;
    /// Applies the current set again.
    Ref<Button> changeTextureButton;
    /// The model whose materials are swapped; the component's own object if none.
    Ref<SceneObject> fbxRoot;
    std::vector<Color> colorPresets{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    float highlightWidth = 3;
    bool debugLogging = false;

    int CurrentSet() const { return currentSet_; }
    /// Applies a set without telling the colour override.
    void RestoreSavedMaterialSet(int index) { ApplyMaterialSetInternal(index, false); }
    /// Applies a set as the user's choice: the default one turns custom colours off.
    void ApplyMaterialSet(int index) { ApplyMaterialSetInternal(index, true); }
    void NextTextureSet();
    /// Narrows `fbxRoot` to a part of the model under "3d-knot".
    void SetKnotRootByName(const QString& name);
    void ApplyColorPreset(int index);
    /// Tints rigid meshes, and the "Rope" materials of skinned ones. The materials themselves stay as they are.
    void SetAlbedoColor(Color colour);

private:
    void OnStart() override;
    void OnUpdate() override;

    void ApplyMaterialSetInternal(int index, bool userChoice);
    void HighlightButtons() const;

    int currentSet_ = 0;
};

}  // namespace tovrel
