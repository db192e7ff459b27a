/*
 * Fits the popup into its parent and places its parts by fractions of the popup's size. LayOut
 * computes that size, notes the parent size it was made for and passes the result to LayOutGotIt
 * and LayOutNotes; if a required part is missing, it changes nothing. The buttons have a minimum
 * size that follows the canvas scale, and their visible part, a glyph or a caption, is separate
 * from the invisible face that takes the taps.
 */
#include "downloads/notices/update_popup.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"

namespace tovrel {
namespace {

constexpr Vec2 Sheet{1536, 2048};
constexpr Vec2 PopupOnSheet{662, 1164};
constexpr float TouchPixels = 48;
constexpr Color Invisible = Color::White().WithAlpha(0);

void Place(const Component* part, Vec2 offset, Vec2 size) {
    if (part) part->Object().box = Box::At(Align::Center, size, offset);
}

void SetHitTestable(Graphic* graphic, bool takesTaps) {
    if (graphic) graphic->hitTestable = takesTaps;
}

}  // namespace

/// The picture moves to a child, so that it keeps its size while the button grows to suit a finger.
void updatepopup::PrepareCloseGlyph() const {
    Image* face = notesClose ? notesClose->Object().Get<Image>() : nullptr;
    // The child's name marks the work as done. A second run would move the sprite that the first
    // one has already emptied.
    if (!face || notesClose->Object().Find("Close glyph")) return;
    Image& glyph = AddPicture(notesClose->Object(), "Close glyph", std::exchange(face->sprite, {}), face->color);
    glyph.fit = face->fit;
    Place(&glyph, {}, {45, 45});
    face->color = Invisible;
    face->hitTestable = true;
    notesClose->targetGraphic = glyph;
}

void updatepopup::LayOut() {
    if (!popupPanel || !popupPanel->Parent() || !notesBody || !notesBackdrop || !notesGotIt || !notesClose) return;
    const Vec2 available = popupPanel->Parent()->Size();
    // Leaving before lastAvailable_ is set lets OnLateUpdate call again as soon as the parent has
    // a size.
    if (available.y <= 0) return;
    lastAvailable_ = available;

    // The smaller of two limits, height and width, with the sheet's proportions kept. A parent of
    // 1000 by 2000 allows 1640 by height but about 1512 by width, so the popup is 860 by 1512. One
    // of 2000 by 1000 is bound by height: about 466 by 820.
    const float h = std::min(0.82F * available.y, 0.86F * available.x * PopupOnSheet.y / PopupOnSheet.x);
    const Vec2 popup = PopupOnSheet * (h / PopupOnSheet.y);
    // Dividing by the scale keeps the target equally large on the screen: at a scale of 0.5 it is
    // 96 units, and the close button stays at its minimum of 120; at 0.25 it is 192, and the
    // button grows to that.
    const float touchSize = TouchPixels / Canvas::ScaleOf(*popupPanel);
    const float closeSize = std::max(120.0F, touchSize);

    popupPanel->box = Box::At(Align::Center, popup);
    // The whole sheet is scaled by the popup's own factor, so its middle part keeps matching the
    // popup's edges.
    Place(notesBackdrop, {}, Sheet * (h / PopupOnSheet.y));
    Place(notesDimmer, {}, available);
    Place(notesHeading, popup * Vec2{-0.02F, 0.435F}, popup * Vec2{0.8F, 0.12F});
    Place(notesSubheading, popup * Vec2{0, 0.343F}, {0.82F * popup.x, 80});
    Place(notesClose, popup * Vec2{0.42F, 0.444F}, {closeSize, closeSize});
    SetHitTestable(notesDimmer, true);
    SetHitTestable(notesBackdrop, false);
    SetHitTestable(notesHeading, false);
    SetHitTestable(notesSubheading, false);
    LayOutGotIt(popup, touchSize);
    LayOutNotes(popup);
}

void updatepopup::LayOutGotIt(Vec2 popup, float touchSize) const {
    SceneObject& button = notesGotIt->Object();
    Place(notesGotIt, popup * Vec2{0, -0.46F}, {0.52F * popup.x, std::max(touchSize, 0.082F * popup.y)});
    button.MoveToFront();
    if (Image* face = button.Get<Image>()) face->color = Invisible;
    // The face is invisible, so the caption has to carry the pressed tint.
    notesGotIt->targetGraphic = button.GetInChildren<Label>();
    notesGotIt->tints.normal = Color::White();
    notesGotIt->tints.pressed = {1, 0.84F, 0.28F};
}

void updatepopup::LayOutNotes(Vec2 popup) const {
    ScrollView* view = notesBody->Object().GetInParents<ScrollView>();
    if (!view || !view->content) return;
    // The view reaches from -0.375 to 0.285 of the popup's height. That leaves it below the
    // subheading's centre at 0.343 and above the button, whose top is at -0.419 unless the touch
    // size enlarges it.
    Place(view, popup * Vec2{0, -0.045F}, popup * Vec2{0.8F, 0.66F});
    view->horizontal = false;
    view->vertical = true;
    view->Viewport().GetOrAdd<ClipMask>();
    if (view->viewport) view->viewport->box = Box::Fill();

    view->content->box = Box::Top(0);
    if (ColumnLayout* column = view->content->Get<ColumnLayout>()) {
        column->align = Align::TopLeft;
        column->spacing = 0;
        column->sizeWidths = column->sizeHeights = column->fillAcross = true;
    }
    // The column sizes the label; a fitter on the label itself would compete with it.
    if (SizeFitter* fitter = notesBody->Object().Get<SizeFitter>()) fitter->SetEnabled(false);
    notesBody->Object().box.pivot = Align::Top;
    // The content's height must be up to date before a scroll position relative to it is set.
    RebuildLayout(*view->content);
    view->SetVerticalPosition(1);
}

}  // namespace tovrel
