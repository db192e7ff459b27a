#pragma once

#include "engine/render/model_view.h"
#include "engine/render/picture.h"

namespace tovrel {

/// The studio set-up of Lighting, turned like its object. Where it takes the camera's rotation, its key light still
/// comes from the side.
class SceneLight : public Component {
public:
    Color color = Color::White();
    float intensity = 1;
    bool shadows = true;
    /// The layers that it lights.
    LayerMask layers = AllLayers;
};

/// Draws the meshes on its layers into a texture, which a raw image can show. While it is active and enabled it does
/// so after each frame in which the picture would differ; otherwise only on request.
class SceneCamera : public Component {
public:
    SceneCamera() = default;
    SceneCamera(const SceneCamera&) = delete;

    Lens lens;
    LayerMask layers = OnlyLayer(0);
    /// Of the picture, in pixels; it also gives the view its shape.
    QSize size{256, 256};
    /// Optional: the object that shows the picture. `size` then follows its size on the screen, and the camera rests
    /// while it is hidden.
    Ref<SceneObject> viewport;
    /// Optional: only meshes on or below this object are drawn.
    Ref<SceneObject> subject;
    /// Optional: the light to use, enabled or not. Otherwise it is the brightest one that shines on the camera's
    /// layers, or, without any, a plain one turned like the camera.
    Ref<SceneLight> light;

    /// Empty until the first picture, and for good where 3D is unavailable.
    const std::shared_ptr<Texture>& Target() const { return target_; }
    /// Brings the texture up to date now; cheap if it is.
    void Render();

private:
    void OnLateUpdate() override;

    /// True if the picture had to change in more than its smoothness.
    bool Draw(bool draft);
    Shot CurrentShot() const;
    const SceneLight* ChooseLight() const;
    std::vector<MeshState> MeshesInView() const;

    std::shared_ptr<Texture> target_ = Texture::Make();
    Shot drawnShot_;
    std::vector<MeshState> drawnMeshes_;
    bool isDraft_ = false;
    bool isMoving_ = false;
};

}  // namespace tovrel
