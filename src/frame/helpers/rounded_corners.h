#pragma once

#include <memory>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_mesh.h"

namespace tovrel {

/// Which corners of a rectangle are rounded.
struct CornerMaterial {
    /// As a share of the shorter side, up to a half.
    float radius = 0.25F;
    bool topLeft = true;
    bool topRight = true;
    bool bottomRight = true;
    bool bottomLeft = true;
    /// Draws only what the rounding would cut off.
    bool invert = false;

    friend bool operator==(const CornerMaterial&, const CornerMaterial&) = default;
};

/// Draws the image beside it in the shape of a material, which several may share.
class CornerShape : public Component, public MeshModifier {
public:
    std::shared_ptr<CornerMaterial> material = std::make_shared<CornerMaterial>();

    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;
};

/// Rounds the image beside it by a radius that may change.
class roundedrectangle : public Component {
public:
    float cornerRadius = 0.2F;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<CornerMaterial> roundedMat_;
};

/// Sets a material from a panel of controls.
class MaterialManager : public Component {
public:
    std::shared_ptr<CornerMaterial> roundedSquare;
    Ref<Toggle> TopLeftToggle, TopRightToggle, BottomLeftToggle, BottomRightToggle;
    Ref<Slider> RoundnessSlider;
    Ref<Toggle> InvertToggle;

    void UpdateMaterial() const;

private:
    void OnStart() override { UpdateMaterial(); }
};

/// One cell of a grid of equal images. The active cells merge into one shape with rounded outer corners, and the
/// others fill in its inner corners.
class TileManager : public Component {
public:
    static inline float Radius = 0.25F;

    bool isActive = true;
    Color activeColor;
    Color inactiveColor;
    std::shared_ptr<CornerMaterial> thisMaterial;
    std::shared_ptr<CornerMaterial> allMaterial;
    /// The layers, as bits, on which a tile counts as a neighbour.
    unsigned collisionMask = ~0U;

private:
    void OnCreate() override;
    void OnStart() override;

    bool HasNeighbour(Vec2 direction) const;
    bool Rounds(Vec2 corner) const;
};

}  // namespace tovrel
