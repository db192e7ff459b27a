#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QTransform>

#include "engine/scene/box.h"
#include "engine/scene/component.h"

namespace tovrel {

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// A node of the scene: it owns its children and its components. Later children are painted over earlier ones.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    QString name;
    Box box;
    /// The render layer, 0..31, by which cameras and lights choose models.
    int layer = 0;

    // The tree

    SceneObject& AddChild(QString childName, const Box& childBox = {});
    /// Null for an object at the top of the scene.
    SceneObject* Parent() const;
    /// Moves this to the end of `parent`'s children, keeping its box.
    void SetParent(SceneObject& parent);
    /// A snapshot, so that the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The names from the top of the scene down to this one, joined by "/".
    QString Path() const;

    /// The object at a path of names below this one, active or not, or null.
    SceneObject* Find(QStringView path) const;
    /// The first object of that name anywhere below this one, depth first, or null.
    SceneObject* FindDescendant(QStringView wanted, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;
    /// The T on the object at `path`, or null.
    template <class T>
    T* Find(QStringView path) const {
        const SceneObject* found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }
    SceneObject* Find(const char* path) const { return Find(QString(path)); }
    template <class T>
    T* Find(const char* path) const {
        return Find<T>(QString(path));
    }

    /// Copies this subtree, under the same name, to the end of `parent`'s children.
    SceneObject& Clone(SceneObject& parent) const;
    /// Destroys this subtree at the end of the frame, before it would be painted again.
    void Destroy();
    /// Deactivates the children now and destroys them at the end of the frame.
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed_; }

    // Activation

    /// The object's own flag.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components

    /// On an active object of a running scene the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), detail::ComponentClass::Of<T>());
        return added;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = component->template As<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetEnabled() const {
        for (const auto& component : components_) {
            if (T* found = component->template As<T>(); found && component->IsEnabled()) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The nearest T on or above this object.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// The first T on or below this object, depth first. `Inactive::Skip` passes over switched-off children.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children_) {
            if (inactive == Inactive::Skip && !child->active_) continue;
            if (T* found = child->template GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        Collect(all, inactive);
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Geometry. Local space has its origin at the pivot; screen space is in pixels from the lower left corner.

    Rect LocalRect() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Sets the width (axis 0) or height (axis 1), whatever the anchors are.
    void SetLength(int axis, float length);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    /// From local space to the parent's, given the parent's rectangle.
    QTransform ToParent(const Rect& parentRect) const;
    Vec2 ToScreen(Vec2 local) const;
    Vec2 FromScreen(Vec2 screen) const;
    Rect ScreenRect() const;
    /// This object's rectangle in the local space of `other`.
    Rect RectIn(const SceneObject& other) const;
    bool ContainsScreenPoint(Vec2 screen) const { return LocalRect().Contains(FromScreen(screen)); }

private:
    friend class Scene;

    SceneObject() = default;
    SceneObject(const SceneObject& original);

    template <class T>
    void Collect(std::vector<T*>& all, Inactive inactive) const {
        for (const auto& component : components_) {
            if (T* found = component->template As<T>()) all.push_back(found);
        }
        for (const auto& child : children_) {
            if (inactive == Inactive::Include || child->active_) child->Collect(all, inactive);
        }
    }

    void Attach(std::unique_ptr<Component> component, const detail::ComponentClass& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void ListForCloning(detail::CloneScope& scope) const;
    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);
    QTransform ToScreen() const;

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool doomed_ = false;
};

/// Activates or deactivates `object` if there is one.
void SetActive(SceneObject* object, bool active);
/// True if there is an object and it is active in the hierarchy.
bool IsShown(const SceneObject* object);

}  // namespace tovrel
