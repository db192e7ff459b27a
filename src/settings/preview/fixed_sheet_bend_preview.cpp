/*
 * Draws a knot into a texture with a model, camera and light of its own, on demand instead of
 * every frame. Initialize() builds these objects and gives the camera's texture to the target
 * image. The setters keep what they are told and call Render(), which does nothing while the model
 * is hidden. The first Render() that gets through also places the knot; after that each one paints
 * the ropes, poses the clip and draws. Being enabled resets lastAspect_, so the next late update
 * frames and draws again with whatever was set meanwhile.
 */
#include "settings/preview/fixed_sheet_bend_preview.h"

#include "engine/scene/scene.h"
#include "player/camera_controller.h"

namespace tovrel {
namespace {

constexpr float CameraDistance = 4;
constexpr float HalfHeight = 0.28F;
constexpr float MinAspect = 0.15F;
constexpr float MaxAspect = 6;
/// Every knot is made to be tied inside this box around its origin, facing +x. Its standing parts run far out of it,
/// so its bounds say nothing of where the knot is.
constexpr Vec2 TyingBox{2.4F, 3.1F};

/// A knot of one rope is "Yellow"; a second rope is "Green".
bool IsRope(const Material& material) {
    // The texture is required because Paint() recolours from it and puts it back.
    return material.texture && (material.name == "Yellow" || material.name == "Green");
}

std::shared_ptr<Material> MaterialNamed(const Model& model, const QString& name) {
    for (const ModelNode& node : model.nodes) {
        for (const auto& material : node.materials) {
            if (material->name == name) return material;
        }
    }
    return nullptr;
}

}  // namespace

void FixedSheetBendPreview::Initialize(std::shared_ptr<PreviewTemplate> knot, TextureView& target, int index,
                                       int resolution, std::optional<int> animation,
                                       std::shared_ptr<PreviewTemplate> ropeMaterials) {
    // Lets the preview be initialized again. Colours and progress are not reset, so they carry
    // over to the new knot.
    DisposePreview();
    knot_ = std::move(knot);
    ropeMaterials_ = std::move(ropeMaterials);
    target_ = target;
    // Set before the scale and the camera's roll are worked out, as both ask IsAnimated().
    clip_ = animation;
    resolution_ = resolution;
    // Previews stand 20 apart along x, so index 4 is at x = 80. A camera sees 10 units deep from 4
    // units away, which ends 6 past its own knot and short of the next one.
    cameraCentre_ = {20.0F * static_cast<float>(index), -100, 0};

    model_ = Scene::Root().AddChild(QString("Fixed Razev Izuv preview %1").arg(index));
    model_->layer = Layer;
    // A still knot lies on its side, as the cards are wider than they are high.
    const float scale = 2 * HalfHeight / (IsAnimated() ? TyingBox.y : TyingBox.x);
    Spatial::Of(*model_).local = {.position = cameraCentre_, .scale = {scale, scale, scale}};
    model_->SetActive(IsActiveAndEnabled());

    AddCameraAndLight(index);
    target.texture = Texture();
    UpdateFraming();
}

void FixedSheetBendPreview::AddCameraAndLight(int index) {
    previewLight_ = Scene::Root().AddChild(QString("Razev Izuv preview light %1").arg(index)).Add<SceneLight>();
    // Light and camera both stay disabled: the camera draws when Render() calls it, and it is
    // given this light directly.
    previewLight_->SetEnabled(false);
    previewLight_->layers = OnlyLayer(Layer);
    if (const auto* orbit = Scene::Find<CameraController>(); orbit && orbit->sceneLight) {
        previewLight_->color = orbit->sceneLight->color;
        previewLight_->intensity = orbit->sceneLight->intensity;
        previewLight_->shadows = orbit->sceneLight->shadows;
    }

    previewCamera_ = Scene::Root().AddChild(QString("Razev Izuv preview camera %1").arg(index)).Add<SceneCamera>();
    previewCamera_->SetEnabled(false);
    previewCamera_->lens = {.orthographic = true, .nearClip = 0.01F, .farClip = 10, .background = Background};
    previewCamera_->layers = OnlyLayer(Layer);
    previewCamera_->subject = model_;
    previewCamera_->light = previewLight_;
    previewCamera_->Target()->name = QString("Razev Izuv card %1").arg(index);

    // The camera looks along -x from the +x side, which the knot faces. For a still knot it is
    // also rolled by 270 degrees, which is what lays the knot on its side.
    initialCameraRotation_ = Facing({-1, 0, 0}) * QQuaternion::fromAxisAndAngle(0, 0, -1, IsAnimated() ? 0 : 270);
    Spatial::Of(previewCamera_->Object()).local = {cameraCentre_ + QVector3D(CameraDistance, 0, 0),
                                                   initialCameraRotation_};
    Spatial::Of(previewLight_->Object()).local.rotation = initialCameraRotation_;
}

void FixedSheetBendPreview::PlaceKnot() {
    // The templates are let go of here whether or not they loaded, so a knot that failed is not
    // tried again and the preview stays empty. Get() may wait, which makes the first visible
    // Render() the one that can block.
    const std::shared_ptr<const Model> knot = std::exchange(knot_, nullptr)->Get();
    const auto wardrobe = ropeMaterials_ ? std::exchange(ropeMaterials_, nullptr)->Get() : nullptr;
    if (!knot) return;
    for (MeshView* view : AddModel(*model_, "Knot", knot).GetAllInChildren<MeshView>()) Dress(*view, wardrobe.get());
}

void FixedSheetBendPreview::Dress(MeshView& view, const Model* wardrobe) {
    for (std::shared_ptr<Material>& slot : view.materials) {
        if (!IsRope(*slot)) continue;
        const auto borrowed = wardrobe ? MaterialNamed(*wardrobe, slot->name) : nullptr;
        // The slot gets a copy, so that Paint() can change texture and colour for this preview
        // alone. Without a wardrobe, or without a material of the same name in it, the knot's own
        // material is copied.
        slot = std::make_shared<Material>(borrowed ? *borrowed : *slot);
        strands_.push_back({slot, slot->texture});
    }
}

MaterialList FixedSheetBendPreview::PreviewMaterials() const {
    MaterialList materials;
    for (const Strand& strand : strands_) materials.push_back(strand.material);
    return materials;
}

void FixedSheetBendPreview::SetColours(Color first, Color second) {
    colours_ = {first, second};
    Render();
}

void FixedSheetBendPreview::SetDefault() {
    colours_.reset();
    Render();
}

void FixedSheetBendPreview::Sample(float progress) {
    if (!IsAnimated()) return;
    progress_ = Clamp01(progress);
    Render();
}

void FixedSheetBendPreview::RotateView(Vec2 angles) {
    if (!previewCamera_) return;
    // About the view's own axes, so that the knot follows the finger as it does in the player.
    const QQuaternion rotation = initialCameraRotation_ * QQuaternion::fromAxisAndAngle(0, 1, 0, -angles.x) *
                                 QQuaternion::fromAxisAndAngle(1, 0, 0, angles.y);
    // The offset turns with the camera, so the camera circles the knot at a constant distance.
    // Angles of (0, 0) give back the starting view, and the light keeps its direction relative to
    // the viewer.
    Spatial::Of(previewCamera_->Object()).local = {cameraCentre_ + rotation * QVector3D(0, 0, CameraDistance),
                                                   rotation};
    Spatial::Of(previewLight_->Object()).local.rotation = rotation;
    Render();
}

float FixedSheetBendPreview::Aspect() const {
    const Vec2 size = target_->Object().Size();
    // An image that has no size yet counts as 0 / 1 and is raised to 0.15, so UpdateFraming()
    // never divides by zero.
    return std::clamp(size.x / std::max(1.0F, size.y), MinAspect, MaxAspect);
}

void FixedSheetBendPreview::UpdateFraming() {
    if (!target_ || !previewCamera_) return;
    lastAspect_ = Aspect();
    previewCamera_->size = {resolution_, std::max(1, RoundToInt(static_cast<float>(resolution_) / lastAspect_))};
    // A picture narrower than it is high shows more height instead of cutting the sides. At an
    // aspect of 0.5 the half-height becomes 0.56, which leaves a half-width of 0.28; at 2 it stays
    // 0.28.
    previewCamera_->lens.orthographicSize = HalfHeight * std::max(1.0F, 1 / lastAspect_);
    Render();
}

void FixedSheetBendPreview::Paint() {
    // Counts material slots, not ropes: with one slot or three, the original textures stay even
    // though colours are set.
    const bool custom = colours_ && strands_.size() == 2;
    for (Strand& strand : strands_) {
        if (custom) {
            // Made at the first recolouring and kept, so later colours only update it.
            // SetDefault() goes back to the original texture without discarding it.
            if (!strand.recoloured) strand.recoloured.emplace(*strand.originalTexture);
            strand.recoloured->UpdateColours(colours_->first, colours_->second);
        }
        strand.material->texture = custom ? strand.recoloured->Output() : strand.originalTexture;
        strand.material->color = Color::White();
    }
}

void FixedSheetBendPreview::Render() {
    // Leaving early loses nothing, because colours, progress and the camera's place are already
    // stored.
    if (!previewCamera_ || !IsShown(model_)) return;
    if (knot_) PlaceKnot();
    Paint();
    if (auto* animator = model_->GetInChildren<ModelAnimator>()) {
        const ModelClip& clip = animator->Clips().at(clip_.value_or(0));
        // A still preview shows the end of its clip, the first one as no index was given; an
        // animated one at progress 0.5 shows the middle.
        animator->Sample(clip, (IsAnimated() ? progress_ : 1) * clip.Length());
    }
    previewCamera_->Render();
}

void FixedSheetBendPreview::OnEnable() {
    SetActive(model_, true);
    // The first picture waits for the late update, when the image has been laid out.
    lastAspect_ = 0;
}

void FixedSheetBendPreview::OnLateUpdate() {
    if (target_ && previewCamera_ && std::abs(Aspect() - lastAspect_) > 0.001F) UpdateFraming();
}

void FixedSheetBendPreview::OnDisable() {
    SetActive(model_, false);
}

void FixedSheetBendPreview::DisposePreview() {
    if (model_) {
        model_->SetActive(false);
        model_->Destroy();
    }
    if (previewCamera_) previewCamera_->Object().Destroy();
    if (previewLight_) previewLight_->Object().Destroy();
    model_ = nullptr;
    previewCamera_ = nullptr;
    previewLight_ = nullptr;
    // Strands left over would add to those of the next knot, and two ropes counted as four would
    // no longer be recoloured.
    strands_.clear();
}

}  // namespace tovrel
