/*
 * Writes step captions into the label and lifts the picture when the two would overlap. The look
 * the label had at construction is the baseline for every call of Show, so a factor such as the
 * line spacing's never compounds.
 */
#include "player/necktie/necktie_caption_view.h"

#include "engine/scene/scene.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/text/locale_display.h"

namespace tovrel {

NecktieCaptionView::NecktieCaptionView(Label& stepLabel)
    : stepLabel_(stepLabel),
      originalStepFont_(stepLabel.font),
      originalStepLineSpacing_(stepLabel.lineSpacing),
      originalStepBestFit_(stepLabel.bestFit) {}

void NecktieCaptionView::Show(const QString& text, bool bowTie, const QString& captionLanguage) {
    if (!stepLabel_) return;
    Label& label = *stepLabel_;
    const bool japaneseBowTie = bowTie && captionLanguage == "jp";
    label.text = text;
    label.font = japaneseBowTie ? Font{FontFallbacks::Japanese} : LocaleDisplay::Resolve(originalStepFont_);
    label.lineSpacing = originalStepLineSpacing_ * (japaneseBowTie ? 0.8F : 1);

    const bool bestFit = originalStepBestFit_ && !bowTie;
    // The exchange stores the new value and yields the old one, so the label is registered only
    // when best fit has changed.
    if (std::exchange(label.bestFit, bestFit) == bestFit) return;
    if (const fontadjuster* textSize = Scene::Find<fontadjuster>()) textSize->RegisterText(&label);
}

void NecktieCaptionView::KeepClear(SceneObject& picture) const {
    constexpr float Gap = 8;
    if (!stepLabel_ || !IsShown(&stepLabel_->Object())) return;
    const SceneObject& parent = *picture.Parent();
    // With the caption's top at 100 and the picture's bottom at 90, the picture rises by 100 + 8 -
    // 90 = 18.
    const float overlap = stepLabel_->Object().RectIn(parent).max.y + Gap - picture.RectIn(parent).min.y;
    picture.box.position.y += std::max(overlap, 0.0F);
}

}  // namespace tovrel
