#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace tovrel {

/// Lays out the contact page's scroll content: a heading, the buttons and a greeting, each as high as its text needs.
class ContactUsLayout : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    QString Signature() const;
    void Arrange() const;
    /// Puts `item` at `top`, as high as `label` needs with `margin` but no less than `least`, and returns that height.
    float Place(SceneObject& item, const Label& label, float top, float margin, float least) const;

    Ref<Label> heading_;
    Ref<Label> greeting_;
    std::vector<Ref<Button>> buttons_;
    QString signature_;
};

}  // namespace tovrel
