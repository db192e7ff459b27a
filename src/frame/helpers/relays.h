#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// Small components that scene buttons call to pass a picture, a text or a click on.

namespace tovrel {

class ChangeImage : public Component {
public:
    Ref<SceneObject> OriginalImage;
    Ref<SceneObject> CanvastoPassImageTo;

    void PassImage(const Sprite& sprite) const;
    /// Passes the sprite of the image on `source`.
    void PassImage2(const SceneObject* source) const;
};

class ReceiveImage : public Component {
public:
    void Receive(const SceneObject* image) const;
};

class textchanger : public Component {
public:
    Ref<Label> label;

    void SetLabelText(const QString& text) const;
};

class buttonpasser : public Component {
public:
    Ref<Button> button1;
    Ref<Button> button2;
    /// `button2` also takes the colour of `button1`'s first child.
    bool passImageColor = false;

    /// From now on a tap on `button2` is a tap on `button1`.
    void PassButton1ToButton2() const;
};

}  // namespace tovrel
