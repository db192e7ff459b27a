/*
 * Shows a list's knots three at a time in the card's fixed slots and turns the page on sideways
 * swipes. `start_` is the index of the first knot shown and stays a multiple of three;
 * BindCustomListPreviewSlots sets it, refills the slots and updates the dots. OnDrag cancels the
 * tap once the movement looks like a swipe, and OnEndDrag decides whether the page turns, wraps at
 * both ends and reports the new start.
 */
#include "collections/cards/slot_preview.h"

#include "collections/cards/small_card.h"
#include "engine/base/log.h"
#include "engine/ui/builders.h"

namespace tovrel {
namespace {

constexpr QStringView DotsName = u"pnl-previewDots";

SceneObject* Slot(const SceneObject& card, int index) {
    return card.Find(QString("btn-rcnt%1").arg(index + 1));
}

SceneObject* Dots(const SceneObject& card) {
    return card.FindDescendant(DotsName, Qt::CaseInsensitive);
}

}  // namespace

bool SlotPreviewStyle::IsSwipe(Vec2 travel, float distance) const {
    const float across = std::abs(travel.x);
    const float down = std::abs(travel.y);
    // With a distance of 115 and the default limits, a travel of 120 by 40 passes, since 40 times
    // 1.45 is 58. With a distance of 28, 40 by 30 fails, since 30 times 1.45 is 43.5.
    return across >= distance && down <= myListPreviewSwipeVerticalTolerance &&
           across >= down * myListPreviewSwipeDirectionRatio;
}

SlotPreview::SlotPreview(load_knotList& catalogue, KnotList knots, SlotPreviewStyle style)
    : catalogue_(catalogue), knots_(std::move(knots)), style_(std::move(style)) {}

void SlotPreview::Hide(SceneObject& card) {
    for (int i = 0; i < MyListPreviewSlotCount; ++i) SetActive(Slot(card, i), false);
    SetActive(Dots(card), false);
}

int SlotPreview::GetMaxPreviewStartIndex() const {
    // Integer division rounds down to the start of a page: 7 knots give 6, 6 knots give 3, and an
    // empty list gives 0.
    return std::max(0, static_cast<int>(knots_.size()) - 1) / MyListPreviewSlotCount * MyListPreviewSlotCount;
}

void SlotPreview::BindCustomListPreviewSlots(int index) {
    // A remembered index may lie past the end of a list that has shrunk. With 7 knots, 9 becomes 6
    // and 4 becomes 3.
    start_ = std::clamp(index, 0, GetMaxPreviewStartIndex()) / MyListPreviewSlotCount * MyListPreviewSlotCount;
    for (int i = 0; i < MyListPreviewSlotCount; ++i) {
        SceneObject* slot = Slot(Object(), i);
        const bool filled = start_ + i < std::ssize(knots_);
        SetActive(slot, filled);
        if (slot && filled) BindCustomListPreviewButton(*slot, knots_[start_ + i], *catalogue_);
    }
    UpdateCustomListPreviewDots();
}

void SlotPreview::OnDrag(PointerEvent& event) {
    if (style_.IsSwipe(event.position - event.pressPosition, style_.myListPreviewSwipeIntentDistance)) {
        event.SuppressClick();
    }
}

void SlotPreview::OnEndDrag(PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    if (!style_.IsSwipe(travel, style_.myListPreviewSwipeDistance)) return;

    // With 7 knots the span is 9. A swipe to the left adds 3, so 6 wraps to 0; one to the right
    // adds 6, so 0 goes to 6. Going back by adding keeps the sum from turning negative before the
    // remainder is taken.
    const int span = GetMaxPreviewStartIndex() + MyListPreviewSlotCount;
    const int step = travel.x < 0 ? MyListPreviewSlotCount : span - MyListPreviewSlotCount;
    BindCustomListPreviewSlots((start_ + step) % span);
    onTurned.Emit(start_);
}

void SlotPreview::UpdateCustomListPreviewDots() {
    SceneObject* dots = Dots(Object());
    if (!dots) dots = CreatePreviewDotsContainer();
    if (!dots) return;

    const int pageCount = GetMaxPreviewStartIndex() / MyListPreviewSlotCount + 1;
    PositionPreviewDotsContainer(*dots);
    dots->SetActive(pageCount > 1);
    if (pageCount < 2) return;

    EnsurePreviewDotChildren(*dots, pageCount);
    for (int page = 0; page < dots->ChildCount(); ++page) {
        const bool shown = page == start_ / MyListPreviewSlotCount;
        dots->Child(page).SetActive(page < pageCount);
        if (auto* dot = dots->Child(page).Get<Image>()) {
            dot->color = shown ? style_.myListPreviewDotActiveColor : style_.myListPreviewDotInactiveColor;
        }
    }
}

SceneObject* SlotPreview::CreatePreviewDotsContainer() {
    if (!style_.previewDotsTemplate) {
        Log::Error("favorites_page.previewDotsTemplate is not assigned; My List page dots are not shown.");
        return nullptr;
    }
    SceneObject& dots = style_.previewDotsTemplate->Clone(Object());
    // Dots finds the container by this name, so a later bind reuses it instead of cloning another.
    dots.name = DotsName.toString();
    if (auto* row = dots.Get<RowLayout>()) row->spacing = style_.myListPreviewDotSpacing;
    return &dots;
}

void SlotPreview::PositionPreviewDotsContainer(SceneObject& dots) const {
    const SceneObject* middle = Slot(Object(), 1);
    if (!middle) return;
    const Rect slot = middle->RectIn(Object());
    const Vec2 below{slot.Center().x, slot.min.y + style_.myListPreviewDotYOffset};
    // The slot is measured in the card's space but the box from the card's centre, so that centre
    // is subtracted.
    dots.box = Box::At(Align::Center, dots.Size(), below - Object().LocalRect().Center());
}

void SlotPreview::EnsurePreviewDotChildren(SceneObject& dots, int pageCount) const {
    // Without a template, the dots already there have to do.
    while (style_.previewDotTemplate && dots.ChildCount() < pageCount) {
        SceneObject& dot = style_.previewDotTemplate->Clone(dots);
        dot.name = QString("dot-%1").arg(dots.ChildCount());
        FixSize(dot, style_.myListPreviewDotSize.x, style_.myListPreviewDotSize.y);
    }
}

}  // namespace tovrel
