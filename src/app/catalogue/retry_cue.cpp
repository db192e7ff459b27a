#include "app/catalogue/retry_cue.h"

#include "app/kit/kit.h"
#include "catalogue/messages/load_status.h"
#include "engine/ui/text_block.h"

namespace tovrel {
namespace {

/// Keeps its object under the centred text of a label that fills the same space, whatever the text's length and size.
class BelowText : public Component {
public:
    Ref<Label> text;
    float gap = 40;

private:
    void OnLateUpdate() override {
        const float textHeight = text->Shown(text->Object().LocalRect()).Height();
        Object().box.position.y = -(textHeight / 2 + gap + Object().box.size.y / 2);
    }
};

}  // namespace

void AddRetryCue(Label& statusLine) {
    Button& cue =
        AddTextButton(statusLine.Object(), KnotLoadStatus::RetryCueName, "Try again", Emphasis::Primary, "refresh");
    SceneObject& object = cue.Object();
    object.Get<FadeGroup>()->hitTestable = false;
    auto& fit = Float(object, Box::At(Align::Center, {0, 0})).Add<SizeFitter>();
    fit.fitWidth = fit.fitHeight = true;
    object.Add<BelowText>().text = statusLine;
    object.SetActive(false);
}

}  // namespace tovrel
