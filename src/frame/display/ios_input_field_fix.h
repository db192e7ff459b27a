#pragma once

#include "engine/scene/scene_object.h"

namespace tovrel {

/// On an iPhone, keeps the keyboard's own input line hidden, and gives the keyboard to a field once it is selected.
class iOSInputFieldFix : public Component {
public:
    /// The start-up hook. It does nothing on other platforms.
    static void Bootstrap();

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

    static inline Ref<iOSInputFieldFix> instance_;
    Ref<SceneObject> lastSelected_;
};

}  // namespace tovrel
