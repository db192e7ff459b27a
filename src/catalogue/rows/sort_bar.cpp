/*
 * Pairs buttons with sort modes and paints them from one remembered mode. A tap is only reported
 * through onChosen; the colours stay as they are until the page answers with Highlight.
 */
#include "catalogue/rows/sort_bar.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "frame/appearance/theme_change.h"

namespace tovrel {
namespace {

Color SortButtonColor(bool selected, bool dark) {
    if (dark) return selected ? Color::Bytes(100, 100, 100) : Color::Bytes(102, 93, 54);
    return selected ? Color::Bytes(200, 200, 200) : Color::White();
}

}  // namespace

void SortBar::AddButton(Button& button, KnotSortMode mode) {
    entries_.push_back({button, mode});
    // The mode travels as its number, which Choose passes on unchanged.
    button.onClick.Bind(*this, "Choose", &SortBar::Choose, static_cast<int>(mode));
}

Button* SortBar::ButtonOf(KnotSortMode mode) const {
    const auto found = std::ranges::find(entries_, mode, &Entry::mode);
    return found == entries_.end() ? nullptr : found->button.Get();
}

void SortBar::OnCreate() {
    theme_ = Scene::Find<theme_change>();
    if (theme_) theme_->ThemeApplied.Connect(*this, [this] { Highlight(mode_); });
}

void SortBar::Highlight(std::optional<KnotSortMode> mode) {
    // Kept even if no button has this mode, because OnEnable and the theme's signal repaint from
    // it. An empty mode equals no entry's mode, so every button turns plain.
    mode_ = mode;
    for (const Entry& entry : entries_) {
        Image* face = entry.button ? entry.button->Object().Get<Image>() : nullptr;
        if (!face) continue;
        face->color = SortButtonColor(entry.mode == mode, theme_ && theme_->isDarkMode);
        face->outlineWidth = entry.mode == mode ? selectedOutlineWidth : 0;
    }
}

}  // namespace tovrel
