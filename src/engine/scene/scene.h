#pragma once

#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/signal.h"
#include "engine/scene/time.h"

namespace tovrel {

/// The tree of objects and the calls of each frame. There is one at a time.
///
/// Until Begin, components sleep, so that a builder can add them and fill their fields in any order.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static bool Exists();

    /// The nameless parent of the top-level objects.
    static SceneObject& Root() { return Current().root_; }
    /// An inactive top-level object, under which templates wait to be cloned.
    static SceneObject& Templates();

    /// The object at a path such as "UI/screencontainer" if it is active in the hierarchy, or null.
    static SceneObject* FindActive(const QString& path);
    /// The first T of the scene in hierarchy order, or null. Templates are not searched.
    template <class T>
    static T* Find(Inactive inactive = Inactive::Include) {
        for (const SceneObject* top : Current().SearchedObjects(inactive)) {
            if (T* found = top->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Include) {
        std::vector<T*> all;
        for (const SceneObject* top : Current().SearchedObjects(inactive)) {
            const std::vector<T*> found = top->GetAllInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
    /// The first component, on an active object or not, of the class of that name.
    static Component* FindByClassName(const QString& className);

    // The engine calls these.

    /// Creates and enables the components of the active objects, in hierarchy order.
    void Begin();
    bool IsRunning() const { return running_; }
    /// First-frame calls, updates, and then the routines that are due.
    void Update();
    void LateUpdate();
    /// Carries out the destruction that has been asked for.
    void Sweep();
    void EndFrame();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);

private:
    friend class Component;
    friend class SceneObject;

    std::vector<SceneObject*> SearchedObjects(Inactive inactive) const;
    void StartNewComponents();
    template <class Call>
    void ForEachLive(Call call);

    SceneObject root_;
    Ref<SceneObject> templates_;
    Scheduler scheduler_;
    std::vector<Ref<Component>> live_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    bool running_ = false;
};

}  // namespace tovrel
