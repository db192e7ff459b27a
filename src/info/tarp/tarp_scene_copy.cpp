/*
 * Fits a translated text and the face behind it to each other: Refresh sets the text and font
 * first, because the widths and heights that follow are measured from the label.
 */
#include "info/tarp/tarp_scene_copy.h"

#include "frame/text/app_languages.h"
#include "frame/text/locale_display.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

constexpr float PlainPadding = 12;
constexpr float HeightAllowance = 10;

}  // namespace

void TarpSceneCopy::Refresh() const {
    if (!label) return;
    label->text = UILanguageMapper::Text(pageName, key, fallback);
    const bool japanese = japaneseFont && AppLanguages::Normalize(AppLanguages::Saved()) == "jp";
    label->font = japanese ? *japaneseFont : LocaleDisplay::Resolve(latinFont);
    if (!face) return;

    if (brandedAction) {
        if (auto* image = face->Get<Image>()) image->color = brandedFace;
        label->color = brandedLabel;
    }
    if (menuFace) return PlaceMenuFace();
    face->SetWidth(FaceWidth(PlainPadding));
}

float TarpSceneCopy::FaceWidth(float padding) const {
    const float width = label->PreferredWidth() + 2 * padding;
    // With padding 12, a label 100 wide needs 124; a minimum of 150 would raise that to 150. The
    // minimum is tested first, so it wins over a smaller maximum.
    return width < minWidth ? minWidth : std::min(width, maxWidth);
}

void TarpSceneCopy::PlaceMenuFace() const {
    const float width = FaceWidth(sidePadding);
    face->SetWidth(width);
    const float height = std::max(faceHeight, label->PreferredHeight() + HeightAllowance);
    face->SetHeight(height);
    // Half of any extra width is added to x: a face 60 wider than its native width moves by 30,
    // which holds the left edge of a centred box in place.
    face->box.position = {centerMenu ? 0 : menuNativeLeft + (width - menuNativeWidth) / 2,
                          height / 2 + menuNativeBottom};
}

}  // namespace tovrel
