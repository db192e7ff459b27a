/*
 * Creates one helper object on an iPhone, which watches the selection each frame and focuses a
 * newly selected input field.
 */
#include "frame/display/ios_input_field_fix.h"

#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_router.h"
#include "engine/ui/input_field.h"

namespace tovrel {

void iOSInputFieldFix::Bootstrap() {
    if (instance_ || Device::Current().Info().platform != Platform::IPhone) return;
    instance_ = Scene::Root().AddChild("iOSInputFieldFix").Add<iOSInputFieldFix>();
}

void iOSInputFieldFix::OnUpdate() {
    Device::Current().hideKeyboardInput = true;
    SceneObject* selected = EventRouter::Selected();
    if (selected == lastSelected_) return;
    // An empty selection is remembered too, so leaving a field and selecting it again focuses it
    // again.
    lastSelected_ = selected;
    if (auto* field = selected ? selected->Get<InputField>() : nullptr) field->Focus();
}

}  // namespace tovrel
