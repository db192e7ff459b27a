/*
 * Carries a model from the scene to drawable surfaces. AddModel builds the objects, ModelAnimator
 * records a clip and a time, MeshView::State takes a snapshot of both with the matrix and
 * materials, and SurfacesOf poses the snapshots. A snapshot's clip is a raw pointer, valid because
 * the snapshot also shares ownership of the model that holds it.
 */
#include "engine/render/model_view.h"

#include "engine/base/geometry.h"

namespace tovrel {

void ModelAnimator::Sample(const ModelClip& clip, float seconds) {
    // Compares addresses, not contents: the pointer is kept after the call, and only a clip inside
    // this model is sure to live as long as the animator.
    if (std::ranges::none_of(Clips(), [&](const ModelClip& own) { return &own == &clip; })) {
        throw std::logic_error("The clip belongs to another model");
    }
    clip_ = &clip;
    seconds_ = seconds;
}

bool ModelAnimator::Play(const QString& clipName, float normalisedTime) {
    const auto clip = std::ranges::find(Clips(), clipName, &ModelClip::name);
    if (clip == Clips().end()) return false;
    // In a clip of 2 seconds, 0.25 samples at 0.5 s, and 1.5 is clamped to the end.
    Sample(*clip, Clamp01(normalisedTime) * clip->Length());
    return true;
}

std::vector<Surface> SurfacesOf(const std::vector<MeshState>& meshes) {
    std::vector<Surface> surfaces;
    Pose pose;
    const MeshState* posed = nullptr;
    for (const MeshState& mesh : meshes) {
        // Only the pose of the mesh just before is remembered, so the order A, A, B, A poses three
        // times. Keep the meshes of one model together.
        if (!posed || posed->model != mesh.model || posed->clip != mesh.clip || posed->seconds != mesh.seconds) {
            pose = mesh.clip ? PoseAt(*mesh.model, *mesh.clip, mesh.seconds) : RestPose(*mesh.model);
            posed = &mesh;
        }
        std::size_t slot = 0;
        for (Surface& surface : NodeSurfaces(*mesh.model, mesh.node, pose, mesh.matrix)) {
            // Surfaces beyond the last listed material keep the one they came with.
            if (slot < mesh.materials.size()) surface.material = mesh.materials[slot++];
            surfaces.push_back(std::move(surface));
        }
    }
    return surfaces;
}

// `materials` is declared before `model_` and so is initialised first, while `model` has not yet
// been moved from. Swapping the declarations would read a null pointer. A node out of range throws
// std::out_of_range.
MeshView::MeshView(std::shared_ptr<const Model> model, int node)
    : materials(model->nodes.at(node).materials), model_(std::move(model)), node_(node) {}

// Wraps the mesh in a model with a single node, index 0, so that State and IsSkinned need no
// second case.
MeshView::MeshView(std::shared_ptr<const Mesh> mesh, MaterialList slotMaterials)
    : materials(std::move(slotMaterials)),
      model_(std::make_shared<const Model>(Model{.nodes = {ModelNode{.mesh = std::move(mesh)}}})) {}

MeshState MeshView::State() const {
    MeshState state{.model = model_, .node = node_, .matrix = WorldMatrixOf(&Object())};
    if (const auto* animator = Object().GetInParents<ModelAnimator>();
        animator && &animator->Clips() == &model_->clips) {
        state.clip = animator->CurrentClip();
        state.seconds = animator->Time();
    }
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        // A copy, so the overrides below leave the shared material alone. An empty slot gets a
        // default material.
        Material& material = state.materials.emplace_back(materials[slot] ? *materials[slot] : Material());
        if (const auto found = overrides.find(slot); found != overrides.end()) {
            material.color = found->second.color.value_or(material.color);
            if (found->second.texture) material.texture = found->second.texture;
        }
        for (const auto& texture : {material.texture, material.normalMap}) {
            // Repainting a texture leaves its pointer as it was; the revision is what makes two
            // states differ then.
            if (texture) state.textureRevisions.push_back(texture->Revision());
        }
    }
    return state;
}

SceneObject& AddModel(SceneObject& parent, const QString& name, const std::shared_ptr<const Model>& model) {
    SceneObject& object = parent.AddChild(name);
    object.Add<Spatial>();
    SceneObject& root = object.AddChild("Model");
    // Sits on the root, above the views, because they look for their animator among their parents.
    if (!model->clips.empty()) root.Add<ModelAnimator>(model);
    for (int node = 0; node < std::ssize(model->nodes); ++node) {
        if (model->nodes[node].mesh) root.AddChild(model->nodes[node].name).Add<MeshView>(model, node);
    }
    return object;
}

}  // namespace tovrel
