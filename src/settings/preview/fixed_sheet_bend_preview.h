#pragma once

#include "engine/render/scene_camera.h"
#include "engine/ui/image.h"
#include "player/colours/rope_two_color_texture.h"
#include "settings/preview/preview_template.h"

namespace tovrel {

/// A small picture of a knot. Its model, camera and light stand far from everything else, and it draws only when
/// something has changed, and only while it is shown: what it is told meanwhile takes effect then.
class FixedSheetBendPreview : public Component {
public:
    static constexpr int Layer = 28;
    static constexpr Color Background{0.2F, 0.2F, 0.2F, 1};

    FixedSheetBendPreview() = default;
    FixedSheetBendPreview(const FixedSheetBendPreview&) = delete;

    /// Every preview needs an `index` of its own. `resolution` is the picture's width in pixels. With the index of a
    /// clip as `animation` it starts half-way through that clip; with `ropeMaterials` it wears that model's materials.
    void Initialize(std::shared_ptr<PreviewTemplate> knot, TextureView& target, int index, int resolution,
                    std::optional<int> animation = {}, std::shared_ptr<PreviewTemplate> ropeMaterials = {});

    /// Recolours a model of two ropes; any other stays as it is.
    void SetColours(Color first, Color second);
    void SetDefault();
    /// Poses an animated preview at a fraction of its clip.
    void Sample(float progress);
    /// Turns the view by (yaw, pitch) degrees from the one that it started with.
    void RotateView(Vec2 angles);
    /// Gives the picture the shape of its image.
    void UpdateFraming();
    void Render();

    bool IsAnimated() const { return clip_.has_value(); }
    SceneCamera* PreviewCamera() const { return previewCamera_; }
    std::shared_ptr<tovrel::Texture> Texture() const { return previewCamera_ ? previewCamera_->Target() : nullptr; }
    SceneObject* ModelTransform() const { return model_; }
    TextureView* Target() const { return target_; }
    /// Its own copies of the rope materials; none until it has been shown.
    MaterialList PreviewMaterials() const;

private:
    struct Strand {
        std::shared_ptr<Material> material;
        std::shared_ptr<tovrel::Texture> originalTexture;
        std::optional<RopeTwoColorTexture> recoloured;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { DisposePreview(); }

    void AddCameraAndLight(int index);
    void PlaceKnot();
    void Dress(MeshView& view, const Model* wardrobe);
    void Paint();
    float Aspect() const;
    void DisposePreview();

    /// Both are let go of once the knot is placed.
    std::shared_ptr<PreviewTemplate> knot_;
    std::shared_ptr<PreviewTemplate> ropeMaterials_;
    Ref<SceneObject> model_;
    Ref<TextureView> target_;
    Ref<SceneCamera> previewCamera_;
    Ref<SceneLight> previewLight_;
    std::vector<Strand> strands_;
    std::optional<int> clip_;
    int resolution_ = 0;
    float lastAspect_ = 0;
    QVector3D cameraCentre_;
    QQuaternion initialCameraRotation_;
    std::optional<std::pair<Color, Color>> colours_;
    float progress_ = 0.5F;
};

}  // namespace tovrel
