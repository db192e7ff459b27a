/*
 * Fits sliders with a rainbow track and shows a colour on them as a handle position and a swatch.
 * Adopt prepares a slider that exists already, while Build makes a strip with two new ones; both
 * paint the track alike and yield a HueSlider for Show.
 */
#include "player/colours/hue_slider.h"

#include "engine/ui/builders.h"

namespace tovrel {
namespace {

const QString TrackName = "Picker Rainbow Track";

void PaintRainbow(TextureView& track) {
    // Both ends are included: pixel 0 has hue 0 and pixel 255 has hue 1, which are the same red.
    QImage hues(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < hues.width(); ++x) {
        hues.setPixelColor(x, 0, Color::FromHsv({static_cast<float>(x) / 255, 1, 1}).ToQColor());
    }
    track.texture = Texture::Make(hues, "Hues");
    track.color = Color::White();
    track.hitTestable = false;
}

/// A band across its parent, `height` tall and inset at both ends, whose middle is at a fraction of the parent's
/// height.
Box Band(float middle, float height, float inset) {
    // The anchors stretch it across the parent, so the width is a difference: an inset of 20 in a
    // parent 400 wide leaves 360.
    return {.anchorMin = {0, middle}, .anchorMax = {1, middle}, .size = {-2 * inset, height}};
}

HueSlider CreateHueSlider(SceneObject& strip, const QString& name, float middle) {
    SceneObject& object = AddImage(strip, name, Color::Clear()).Object();
    object.box = Band(middle, 34, 20);
    PaintRainbow(object.AddChild("Rainbow", Band(0.5F, 8, 0)).Add<TextureView>());

    SceneObject& handle = AddImage(object, "Handle", Color::White()).Object();
    handle.box = Box::At(Align::Center, {22, 22});
    Image& swatch = AddImage(handle, "Colour", Color::White());
    swatch.Object().box = Box::Fill(Insets::All(2));

    Slider& slider = object.Add<Slider>();
    slider.handle = handle;
    return {slider, swatch};
}

}  // namespace

HueSlider HueSlider::Adopt(Slider& slider, TextureView* track, Image* swatch) {
    slider.wholeNumbers = false;
    // An empty or reversed range cannot carry a hue; 5 to 5 becomes 5 to 6.
    if (slider.maxValue <= slider.minValue) slider.maxValue = slider.minValue + 1;

    SceneObject& object = slider.Object();
    if (!track) track = object.Find<TextureView>(TrackName);
    if (!track) track = &object.AddChild(TrackName, Band(0.5F, 8, 10)).Add<TextureView>();
    PaintRainbow(*track);
    // The track goes over the slider's other children first, and then the child that holds the
    // handle goes over the track. In the other order the track would cover the handle.
    track->Object().MoveToFront();
    for (SceneObject* child : object.Children()) {
        if (slider.handle && slider.handle->IsWithin(*child)) child->MoveToFront();
    }
    return {slider, swatch};
}

void HueSlider::Show(Color colour) const {
    // Red lies at both ends; a handle that is held must not jump to the other one.
    if (slider && !slider->IsPressed()) {
        slider->SetValueWithoutNotify(Lerp(slider->minValue, slider->maxValue, colour.ToHsv().h));
    }
    if (swatch) swatch->color = colour;
}

HueStrip HueStrip::Build(SceneObject& parent) {
    SceneObject& panel = AddImage(parent, "Independent Rope Colour Picker", Color::Bytes(34, 37, 41)).Object();
    panel.box = Box::Bottom(96);
    // On a strip 96 high the middles lie at 72 and 24. With a height of 34 the sliders span 55 to
    // 89 and 7 to 41, so they do not overlap.
    return {panel, CreateHueSlider(panel, "First Rope Colour", 0.75F),
            CreateHueSlider(panel, "Second Rope Colour", 0.25F)};
}

}  // namespace tovrel
