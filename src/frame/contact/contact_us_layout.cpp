/*
 * Stacks the contact page from the top down and sets the content's height to match. The children
 * are sorted into heading, buttons and greeting once, at creation. After that each frame compares
 * a signature of the layout's inputs with the last one, and arranges again only when it differs.
 */
#include "frame/contact/contact_us_layout.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace tovrel {
namespace {

constexpr float SideMargins = 120;
constexpr float LeastTouchPixels = 48;

Label* CaptionOf(const Button* button) {
    return button ? button->Object().GetInChildren<Label>(Inactive::Include) : nullptr;
}

void LetWrap(Label& label) {
    label.bestFit = false;
    label.wrap = true;
}

}  // namespace

void ContactUsLayout::OnCreate() {
    const SceneObject& content = Object();
    for (Button* button : content.GetAllInChildren<Button>(Inactive::Include)) buttons_.emplace_back(button);
    for (const SceneObject* child : content.Children()) {
        // Only labels directly on a child count, so a button's caption is not taken for the
        // greeting. Of several matches the last one wins.
        if (auto* label = child->Get<Label>()) (child->name.contains("title") ? heading_ : greeting_) = label;
    }
    if (const int count = content.ChildCount(); count > 0) {
        if (!heading_) heading_ = content.Child(0).Get<Label>();
        if (!greeting_) greeting_ = content.Child(count - 1).Get<Label>();
    }
    // The height is set by Arrange, and an active fitter would compete with it.
    if (auto* fitter = content.Get<SizeFitter>()) fitter->SetEnabled(false);
}

void ContactUsLayout::OnLateUpdate() {
    const QString inputs = Signature();
    if (inputs == signature_) return;
    signature_ = inputs;
    Arrange();
}

QString ContactUsLayout::Signature() const {
    QString inputs = QString::number(Object().Width(), 'f', 1);
    const auto add = [&](const Label* label) {
        if (label) inputs += u'|' + QString::number(label->fontSize) + u'|' + label->text;
    };
    for (const Button* button : buttons_) add(CaptionOf(button));
    add(greeting_);
    return inputs;
}

void ContactUsLayout::Arrange() const {
    float top = 40;
    if (heading_) top += Place(heading_->Object(), *heading_, top, 16, 80) + 28;

    // The touch size is in screen pixels, so it is divided by the canvas scale: at 0.4 it gives
    // 120 units, at 1 it gives 48 and the floor of 100 holds.
    const float leastButton = std::max(100.0F, LeastTouchPixels / Canvas::ScaleOf(Object()));
    for (const Button* button : buttons_) {
        Label* caption = CaptionOf(button);
        if (!caption) continue;
        LetWrap(*caption);
        caption->truncate = true;
        caption->hitTestable = false;
        caption->Object().box = Box::Fill(Insets::Symmetric(24, 12));
        top += Place(button->Object(), *caption, top, 32, leastButton) + 20;
    }

    if (greeting_) {
        LetWrap(*greeting_);
        // With top at 268 and a height of 180, the greeting spans 288 to 468 and top becomes 508,
        // which leaves 40 below it.
        top += Place(greeting_->Object(), *greeting_, top + 20, 32, 180) + 60;
    }
    const SceneObject* parent = Object().Parent();
    Object().SetHeight(std::max(top, parent ? parent->Height() : 0));
}

float ContactUsLayout::Place(SceneObject& item, const Label& label, float top, float margin, float least) const {
    // The width comes first, because the height of a wrapping label depends on it. Content 1080
    // wide gives an item of 960.
    item.box = Box::At(Align::Top, {std::max(Object().Width() - SideMargins, 100.0F), least}, {0, -top});
    item.SetHeight(std::max(label.PreferredHeight() + margin, least));
    return item.Height();
}

}  // namespace tovrel
