/*
 * Forwards a sprite, a text or a click from one object to another when called. Both ways of
 * passing a sprite end in PassImage, and a missing object or image there means a warning and no
 * change.
 */
#include "frame/helpers/relays.h"

#include "engine/base/log.h"

namespace tovrel {
namespace {

const SceneObject* Checked(const SceneObject* object, const QString& role) {
    if (!object) Log::Warning("ChangeImage: the " + role + " object is missing.");
    return object;
}

Image* ImageOn(const SceneObject* object, const QString& role) {
    if (!Checked(object, role)) return nullptr;
    auto* image = object->Get<Image>();
    if (!image) Log::Warning("ChangeImage: the " + role + " object has no image.");
    return image;
}

}  // namespace

void ChangeImage::PassImage(const Sprite& sprite) const {
    if (Image* target = ImageOn(CanvastoPassImageTo, "target")) target->sprite = sprite;
}

void ChangeImage::PassImage2(const SceneObject* source) const {
    if (const Image* image = ImageOn(source, "source")) PassImage(image->sprite);
}

void ReceiveImage::Receive(const SceneObject* /*image*/) const {
    Log::Info("[Tracewell]-Image Received");
}

void textchanger::SetLabelText(const QString& text) const {
    if (label) label->text = text;
}

void buttonpasser::PassButton1ToButton2() const {
    if (!button1 || !button2) return;
    // Earlier handlers go first, so a second call doesn't make one tap emit twice, and whatever
    // button2 did before is replaced.
    button2->onClick.DisconnectAll();
    button2->onClick.Connect(*button1, [source = button1] { source->onClick.Emit(); });

    const SceneObject& source = button1->Object();
    // Stays null when the colour isn't wanted or button1 has no child, and button2 then keeps its
    // colour.
    const Image* from = passImageColor && source.ChildCount() > 0 ? source.Child(0).Get<Image>() : nullptr;
    auto* to = button2->Object().Get<Image>();
    if (from && to) to->color = from->color;
}

}  // namespace tovrel
