/*
 * Prepares the cells of a cut sheet as frames, shows them by index and lets the user zoom the
 * picture. The object's lifetime governs the display: construction fits and activates it,
 * destruction empties and hides it. Update handles pinch, wheel and double tap, and refits the
 * picture when its parent changes size.
 */
#include "player/viewer/sprite_animation.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "player/gestures.h"

namespace tovrel {

SpriteAnimation::SpriteAnimation(const CutSheet& sheet, Ref<AnimationFrameGeometry> display)
    : display_(std::move(display)),
      cycleSeconds_(sheet.texture->name == TurksHeadWoggleSprite ? TurksHeadWoggleCycleSeconds : 1) {
    animationFrames_.reserve(sheet.frames.size());
    for (const SheetCell& cell : sheet.frames) animationFrames_.push_back(PreparedAnimationFrames::Create(sheet, cell));
    // The frames are made even without a display, so a playhead can still count them.
    if (!display_) return;
    AdjustSpriteDisplaySize();
    display_->Object().SetActive(true);
}

SpriteAnimation::~SpriteAnimation() {
    if (!display_) return;
    display_->Show({});
    display_->Object().SetActive(false);
}

Playhead SpriteAnimation::MakePlayhead() const {
    // Twelve frames in a one-second cycle stay about 0.083 seconds each. The other value avoids
    // dividing by zero.
    const float frameTime = TotalFrames() > 0 ? cycleSeconds_ / static_cast<float>(TotalFrames()) : 0.1F;
    Log::Info(QString("[SpriteAnim] totalFrames=%1, frameTime=%2").arg(TotalFrames()).arg(frameTime));
    return Playhead::ForFrames(TotalFrames(), frameTime);
}

void SpriteAnimation::ShowFrame(int index) const {
    // An index outside the frames makes at() throw.
    if (display_) display_->Show(animationFrames_.at(index));
}

void SpriteAnimation::Update(const SceneObject* page) {
    if (!display_ || !IsShown(&display_->Object())) return;
    AdjustSpriteDisplaySize();
    SceneObject& picture = display_->Object();
    // A pinch changes the width by as many pixels as the fingers moved apart.
    if (const std::optional<Pinch> pinch = Pinch::Current())
        ZoomAbout(picture, pinch->centre, picture.Width() + pinch->spread, MinWidth, MaxWidth);
    const Vec2 pointer = Input::PointerPosition();
    const bool onStage = picture.Parent()->ContainsScreenPoint(pointer) && ReachesPage(pointer, page);
    // The factor is raised to the number of notches, so turning back by as many undoes the zoom
    // unless a width limit was reached.
    if (const float notches = Input::Wheel().y; notches != 0 && onStage)
        ZoomAbout(picture, pointer, picture.Width() * std::pow(WheelStep, notches), MinWidth, MaxWidth);
    if (const Touch* touch = SingleTouch(); touch && touch->phase == Touch::Phase::Began && onStage) {
        if (lastTapTime_ && Time::Now() - *lastTapTime_ < DoubleTapSeconds) ResetZoom();
        lastTapTime_ = Time::Now();
    }
}

void SpriteAnimation::ResetZoom() {
    // Forgetting the fitted room makes the next adjustment refit the picture although the parent's
    // size is unchanged.
    fittedRoom_ = {};
    lastTapTime_.reset();
    AdjustSpriteDisplaySize();
}

void SpriteAnimation::AdjustSpriteDisplaySize() {
    SceneObject& picture = display_->Object();
    const Vec2 room = picture.Parent()->Size();
    // An unchanged room returns early, which is what keeps the user's zoom from being undone every
    // frame.
    if (animationFrames_.empty() || room == std::exchange(fittedRoom_, room)) return;
    const Vec2 cell = animationFrames_.front().cell;
    // The smaller ratio keeps the whole cell in view: a 200 by 100 cell in an 800 by 600 room is
    // scaled by 4, to 800 by 400.
    const Vec2 size = cell * std::min(room.x / cell.x, room.y / cell.y);
    picture.SetWidth(size.x);
    picture.SetHeight(size.y);
    picture.box.position = {};
}

}  // namespace tovrel
