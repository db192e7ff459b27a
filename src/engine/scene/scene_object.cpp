/*
 * Keeps the scene tree: each object owns its children and components, while parent_ is a plain
 * back pointer. Added, moved and cloned subtrees join their new parent through Adopt, which links
 * them before it refreshes activation. That refresh settles the cached activeInHierarchy_ flags
 * down the subtree and then synchronises the components affected. Destroy merely marks and queues
 * an object with the current Scene, so searches by name or path and cloning skip doomed children
 * that are still in the tree.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace tovrel {

// The copy starts with no parent, not doomed and inactive in the hierarchy, whatever the
// original's state, so that Adopt later sees a change and wakes its components.
SceneObject::SceneObject(const SceneObject& original)
    : Tracked(original), name(original.name), box(original.box), layer(original.layer), active_(original.active_) {
    for (const auto& component : original.components_) {
        auto copy = component->class_->copy(*component);
        // Nothing has been attached to the target parent at this point, so a throw leaves the tree
        // as it was.
        if (!copy) throw std::logic_error((component->ClassName() + " cannot be cloned").toStdString());
        copy->object_ = this;
        copy->class_ = component->class_;
        components_.push_back(std::move(copy));
    }
    for (const auto& child : original.children_) {
        if (child->doomed_) continue;
        // Links directly instead of through Adopt, so no component is synchronised while the copy
        // is half built.
        children_.emplace_back(new SceneObject(*child))->parent_ = this;
    }
}

SceneObject::~SceneObject() {
    // Destructors further down must not reach a half-destroyed subtree.
    ReleaseReferences();
    for (const auto& component : components_) component->ReleaseReferences();
}

SceneObject& SceneObject::AddChild(QString childName, const Box& childBox) {
    std::unique_ptr<SceneObject> child(new SceneObject);
    child->name = std::move(childName);
    child->box = childBox;
    child->layer = layer;
    return Adopt(std::move(child));
}

// The scene's root is hidden from callers: for an object directly under it, parent_ is set but
// this returns null.
SceneObject* SceneObject::Parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::SetParent(SceneObject& parent) {
    // Must come before Detach, or the subtree would end up owning itself.
    if (parent.IsWithin(*this)) throw std::logic_error("An object cannot become its own descendant");
    parent.Adopt(Detach());
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.push_back(child.get());
    return all;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    auto self = Detach();
    // The count is taken after Detach, so it excludes this object: with three siblings, index 5 is
    // clamped to 2, the last place. The parent is unchanged, so activation needs no refresh.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void SceneObject::MoveToFront() {
    SetSiblingIndex(parent_->ChildCount());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

QString SceneObject::Path() const {
    return Parent() ? parent_->Path() + '/' + name : name;
}

// Names may repeat. For "a/b", if the first "a" has no "b", the search goes on to the next "a".
SceneObject* SceneObject::Find(QStringView path) const {
    const qsizetype slash = path.indexOf('/');
    const QStringView first = slash < 0 ? path : path.left(slash);
    for (const auto& child : children_) {
        if (child->name != first || child->doomed_) continue;
        if (SceneObject* found = slash < 0 ? child.get() : child->Find(path.mid(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(QStringView wanted, Qt::CaseSensitivity sensitivity) const {
    for (const auto& child : children_) {
        if (child->doomed_) continue;
        if (child->name.compare(wanted, sensitivity) == 0) return child.get();
        if (SceneObject* found = child->FindDescendant(wanted, sensitivity)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Clone(SceneObject& parent) const {
    std::unique_ptr<SceneObject> copy;
    {
        // The scope closes before Adopt, so components woken there run outside it. The whole
        // subtree is listed before the first copy is made.
        detail::CloneScope scope;
        ListForCloning(scope);
        copy.reset(new SceneObject(*this));
    }
    return parent.Adopt(std::move(copy));
}

void SceneObject::ListForCloning(detail::CloneScope& scope) const {
    scope.List(*this);
    for (const auto& component : components_) scope.List(*component);
    for (const auto& child : children_) child->ListForCloning(scope);
}

void SceneObject::Destroy() {
    // The exchange queues an object once, however often this is called.
    if (!std::exchange(doomed_, true)) Scene::Current().doomedObjects_.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    // Deactivating can run handlers that change children_, so this walks a snapshot.
    for (SceneObject* child : Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    // All flags are settled before any component hears of it, since handlers activate things in turn.
    std::vector<Component*> affected;
    PropagateActivation(affected);
    for (Component* component : affected) component->Synchronise();
}

void SceneObject::PropagateActivation(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this value alone, so an unchanged one ends the walk. Switching on a
    // child of an inactive parent gives true && false, still false, and no component is notified.
    if (active == std::exchange(activeInHierarchy_, active)) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->PropagateActivation(affected);
}

void SceneObject::Attach(std::unique_ptr<Component> component, const detail::ComponentClass& type) {
    // Both fields are set before Synchronise, which may already run the component's own code.
    component->object_ = this;
    component->class_ = &type;
    components_.emplace_back(std::move(component))->Synchronise();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.RefreshActivation();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Takes ownership out before erase, which would otherwise destroy the subtree. parent_ still
    // names the old parent until the caller links the object again.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool IsShown(const SceneObject* object) {
    return object != nullptr && object->IsActiveInHierarchy();
}

}  // namespace tovrel
