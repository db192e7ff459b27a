#pragma once

#include <any>

#include "engine/scene/members.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"

// How the harness reaches into the running app. Whatever is missing is an error that fails the command.

namespace tovrel {

class KnotSettingsPanel;

namespace review {

constexpr const char* ContainerPath = "UI/screencontainer";
constexpr const char* MenuButtonPath = "UI/screencontainer/pnl-topbar/btn-menu";
constexpr const char* BottomBarPath = "UI/screencontainer/pnl-bottomnavbar";

[[noreturn]] void Fail(const QString& message);

/// `*found`, or a failure that names `what`.
template <class T>
T& Need(T* found, const QString& what) {
    if (!found) Fail("Missing " + what);
    return *found;
}

template <class T>
T& Need() {
    return Need(Scene::Find<T>(), "component " + detail::ComponentClass::Of<T>().name);
}

SceneObject& Child(const SceneObject& parent, const QString& path);
void Click(const SceneObject& button);

/// The first component of the class of that name, or null.
Component* Find(const QString& className);
/// No value without an owner or such a field.
std::any Get(Component* owner, const QString& name);
void Call(Component* receiver, const QString& method, const Members::Arguments& arguments = {});

/// The component in a field, if it is a T.
template <class T>
T* GetComponent(Component* owner, const QString& name) {
    const std::any value = Get(owner, name);
    return value.type() == typeid(Component*) ? std::any_cast<Component*>(value)->As<T>() : nullptr;
}

/// Runs what a tap on the active button at `path` would.
void ButtonAt(const QString& path);

// The settings page

/// The page's panel, or null.
SceneObject* Settings();
KnotSettingsPanel& Editor();
Slider* SliderOf(const QString& name);
void Edit(int set);
void Default();
/// Text size 0, 1 or 2.
void Font(int preset);
void Close();
/// Stops every scroll view of the page at a vertical position.
void ScrollTo(const SceneObject* panel, float position);
void ScrollTop();

}  // namespace review
}  // namespace tovrel
