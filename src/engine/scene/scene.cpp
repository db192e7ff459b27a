/*
 * Holds the one scene that may exist at a time and takes its components through each frame. Begin
 * brings them to life; after that a frame is Update, LateUpdate and EndFrame, in this order. The
 * passes walk live_, to which components add themselves when enabled and from which Update drops
 * the disabled ones. Doomed objects and components wait in lists until Sweep, so handlers can
 * request destruction while a pass is running.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

namespace tovrel {
namespace {

Scene* currentScene = nullptr;

}  // namespace

Scene::Scene() {
    if (currentScene) throw std::logic_error("There is a scene already");
    currentScene = this;
    root_.RefreshActivation();
}

Scene::~Scene() {
    root_.SetActive(false);
    for (Component* component : root_.GetAllInChildren<Component>(Inactive::Include)) component->Retire();
    while (root_.ChildCount() > 0) root_.Child(root_.ChildCount() - 1).Detach();
    // Cleared last, as Retire reaches the scene through Current(), which throws once this is null.
    currentScene = nullptr;
}

Scene& Scene::Current() {
    if (!currentScene) throw std::logic_error("There is no scene");
    return *currentScene;
}

bool Scene::Exists() {
    return currentScene != nullptr;
}

SceneObject& Scene::Templates() {
    Ref<SceneObject>& templates = Current().templates_;
    if (!templates) {
        templates = Root().AddChild("Templates");
        // Keeps components below it from being created, as Synchronise requires an active object.
        templates->SetActive(false);
    }
    return *templates;
}

SceneObject* Scene::FindActive(const QString& path) {
    SceneObject* found = Root().Find(path);
    return IsShown(found) ? found : nullptr;
}

Component* Scene::FindByClassName(const QString& className) {
    for (Component* component : FindAll<Component>()) {
        if (component->ClassName() == className) return component;
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::SearchedObjects(Inactive inactive) const {
    std::vector<SceneObject*> tops = root_.Children();
    std::erase_if(tops, [&](const SceneObject* top) {
        return top == templates_.Get() || (inactive == Inactive::Skip && !top->IsActive());
    });
    return tops;
}

void Scene::Begin() {
    // Set first, because Synchronise does nothing in a scene that is not running.
    running_ = true;
    for (Component* component : root_.GetAllInChildren<Component>()) component->Synchronise();
}

template <class Call>
void Scene::ForEachLive(Call call) {
    // By index: a call may enable further components, which then get theirs in the same pass.
    for (std::size_t i = 0; i < live_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = live_[i];
        if (component && component->live_) Guarded([&] { call(*component); });
    }
}

void Scene::StartNewComponents() {
    ForEachLive([](Component& component) {
        if (!std::exchange(component.started_, true)) component.OnStart();
    });
}

void Scene::Update() {
    std::erase_if(live_, [](const Ref<Component>& component) {
        // Clearing listed_ along with the entry lets a later enable add the component again.
        if (component) component->listed_ = component->live_;
        return !component || !component->listed_;
    });
    StartNewComponents();
    ForEachLive([](Component& component) {
        // The base OnUpdate clears updates_, so a class that does not override it is called once
        // and then skipped.
        if (component.started_ && component.updates_) component.OnUpdate();
    });
    scheduler_.Resume(Wait::Moment::AfterUpdate);
    // A component first enabled during OnUpdate gets OnStart here, then OnLateUpdate this frame
    // and its first OnUpdate in the next.
    StartNewComponents();
}

void Scene::LateUpdate() {
    ForEachLive([](Component& component) {
        if (component.started_ && component.lateUpdates_) component.OnLateUpdate();
    });
}

void Scene::Sweep() {
    // Repeats because OnDisable and OnDestroy may doom more; the lists are swapped out so that
    // such additions do not disturb the loops.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->Retire();
            std::erase_if(component->Object().components_,
                          [gone = component.Get()](const auto& other) { return other.get() == gone; });
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
            if (!object) continue;
            object->SetActive(false);
            for (Component* component : object->GetAllInChildren<Component>(Inactive::Include)) component->Retire();
            object->Detach();
        }
    }
}

void Scene::EndFrame() {
    scheduler_.Resume(Wait::Moment::EndOfFrame);
    Sweep();
}

// Unlike the update passes, this also reaches live components whose OnStart has not run yet.
void Scene::NotifyFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

}  // namespace tovrel
