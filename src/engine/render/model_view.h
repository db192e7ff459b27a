#pragma once

#include <map>

#include "engine/render/model.h"
#include "engine/render/spatial.h"

namespace tovrel {

/// Holds the meshes below it at one moment of a clip. It has no clock: whoever plays a clip poses it frame by frame.
class ModelAnimator : public Component {
public:
    explicit ModelAnimator(std::shared_ptr<const Model> model) : model_(std::move(model)) {}

    /// They last as long as the model, which this keeps alive.
    const std::vector<ModelClip>& Clips() const { return model_->clips; }
    /// Takes the pose `seconds` into one of Clips().
    void Sample(const ModelClip& clip, float seconds);
    /// The same for the clip of that name, at a fraction of its length. False if there is no such clip.
    bool Play(const QString& clipName, float normalisedTime);

    /// Null in the rest pose.
    const ModelClip* CurrentClip() const { return clip_; }
    float Time() const { return seconds_; }

private:
    std::shared_ptr<const Model> model_;
    const ModelClip* clip_ = nullptr;
    float seconds_ = 0;
};

/// Replaces properties of the material in one slot of one view, and leaves the material itself as it is.
struct MaterialOverride {
    std::optional<Color> color;
    std::shared_ptr<Texture> texture;

    friend bool operator==(const MaterialOverride&, const MaterialOverride&) = default;
};

/// All that decides how one mesh looks: two equal states draw alike.
struct MeshState {
    std::shared_ptr<const Model> model;
    int node = 0;
    const ModelClip* clip = nullptr;
    float seconds = 0;
    QMatrix4x4 matrix;
    std::vector<Material> materials;
    std::vector<std::uint64_t> textureRevisions;

    friend bool operator==(const MeshState&, const MeshState&) = default;
};

/// The surfaces of all `meshes`, in order. Neighbours in the same pose share the work of posing.
std::vector<Surface> SurfacesOf(const std::vector<MeshState>& meshes);

/// Shows one rigid or skinned mesh of a model to the cameras that see its object's layer.
class MeshView : public Component {
public:
    MeshView(std::shared_ptr<const Model> model, int node);
    /// A mesh on its own, such as Mesh::Cylinder().
    MeshView(std::shared_ptr<const Mesh> mesh, MaterialList slotMaterials);

    /// One for each part of the mesh. At first they are the model's, shared with its other views: to change how one
    /// view looks, put a copy in the slot or use an override.
    MaterialList materials;
    /// By slot.
    std::map<int, MaterialOverride> overrides;

    bool IsSkinned() const { return model_->nodes[node_].skin.has_value(); }
    MeshState State() const;
    /// The mesh as it stands now, in world space.
    std::vector<Surface> Bake() const { return SurfacesOf({State()}); }

private:
    std::shared_ptr<const Model> model_;
    int node_ = 0;
};

/// Adds a model to the scene and returns its object, which has a Spatial. That object's only child is the model root:
/// it carries a ModelAnimator if the model has clips, and holds a child with a MeshView for each mesh.
/// Under Scene::Templates() the result is a template to clone.
SceneObject& AddModel(SceneObject& parent, const QString& name, const std::shared_ptr<const Model>& model);

}  // namespace tovrel
