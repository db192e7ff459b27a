#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include <QString>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace tovrel {

class Component;
class SceneObject;

namespace detail {

/// What the scene knows about one concrete component class.
struct ComponentClass {
    ComponentClass(const std::type_info& type, std::unique_ptr<Component> (*copier)(const Component&));

    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass info(typeid(T), [](const Component& original) -> std::unique_ptr<Component> {
            if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
            return nullptr;
        });
        return info;
    }

    std::size_t index;
    QString name;
    std::unique_ptr<Component> (*copy)(const Component&);
};

}  // namespace detail

/// Behaviour or data attached to a scene object, which owns it. Main thread only.
///
/// Cloning an object copies its components with their copy constructors. Delete that constructor in a component
/// that must not be cloned, such as one whose collaborators point back at it.
class Component : public Tracked {
public:
    /// The object that carries this. Not yet known in the constructor.
    SceneObject& Object() const { return *object_; }
    /// The class's name without its namespace.
    const QString& ClassName() const { return class_->name; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Removes the component from its object at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait. It is stopped when the object is deactivated or the component destroyed,
    /// but not when the component is disabled. On an inactive object it is not started, with a warning.
    RoutineHandle Start(Routine routine);
    /// Stops what `handle` refers to and starts `routine` in its place.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    /// This as a T (a component class or a handler interface), or null.
    template <class T>
    T* As() {
        // The tree walks of every frame ask this thousands of times, so each class answers only once.
        enum Verdict : char { Unknown, No, Yes };
        static std::vector<Verdict> verdicts;
        if (verdicts.size() <= class_->index) verdicts.resize(class_->index + 1, Unknown);
        Verdict& verdict = verdicts[class_->index];
        if (verdict == Unknown) verdict = IsA<T>(this) ? Yes : No;
        if (verdict == No) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(this);
        } else {
            return dynamic_cast<T*>(this);
        }
    }

protected:
    Component() = default;
    Component(const Component& original) : Tracked(original), class_(original.class_), enabled_(original.enabled_) {}

private:
    friend class Scene;
    friend class SceneObject;

    // The lifecycle, in order. An error that escapes one of these is logged and ends only that call.

    /// Once, when the object is first active in a running scene, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnUpdate.
    virtual void OnStart() {}
    virtual void OnUpdate() { updates_ = false; }
    /// Every frame, after all updates, routines and layout.
    virtual void OnLateUpdate() { lateUpdates_ = false; }
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. The rest of what is being destroyed with it can still be reached.
    virtual void OnDestroy() {}

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    /// Makes the calls that bring the component in line with its flags and its object's.
    void Synchronise();
    void Retire();

    SceneObject* object_ = nullptr;
    const detail::ComponentClass* class_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool listed_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace tovrel
