#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tovrel {

/// The app's one toast. A new message replaces the one on screen.
class ToastView {
public:
    /// `host` keeps the time, and must stay active.
    explicit ToastView(Component& host) : host_(host) {}

    Ref<SceneObject> toastPanel;
    /// Keeps the text of the last toast.
    Ref<Label> toastText;
    /// Lends the toast its shape.
    Ref<Image> referenceSurface;
    Sprite checkSprite;

    void ShowToast(const QString& message, float seconds);
    /// The text of `key` on the page "mylist", or else `fallback`, with `listName` in place of "{0}".
    void ShowListToast(const QString& key, const QString& fallback, const QString& listName = {});
    /// Says that a change to the named list, or else to the favourites, could not be saved.
    void ShowSaveFailed(const QString& listName = {});

private:
    void Show(const QString& key, const QString& fallback, const QString& listName, float seconds);
    Routine HideAfter(float seconds);

    Component& host_;
    RoutineHandle toastCoroutine_;
};

}  // namespace tovrel
