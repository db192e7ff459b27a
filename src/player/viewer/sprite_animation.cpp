#include "player/viewer/sprite_animation.h"

#include "engine/base/log.h"
#include "player/gestures.h"

namespace tovrel {

SpriteAnimation::SpriteAnimation(const CutSheet& sheet, Ref<AnimationFrameGeometry> display)
    : display_(std::move(display)),
      cycleSeconds_(sheet.texture->name == TurksHeadWoggleSprite ? TurksHeadWoggleCycleSeconds : 1) {
    animationFrames_.reserve(sheet.frames.size());
    for (const SheetCell& cell : sheet.frames) animationFrames_.push_back(PreparedAnimationFrames::Create(sheet, cell));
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
    const float frameTime = TotalFrames() > 0 ? cycleSeconds_ / static_cast<float>(TotalFrames()) : 0.1F;
    Log::Info(QString("[SpriteAnim] totalFrames=%1, frameTime=%2").arg(TotalFrames()).arg(frameTime));
    return Playhead::ForFrames(TotalFrames(), frameTime);
}

void SpriteAnimation::ShowFrame(int index) const {
    if (display_) display_->Show(animationFrames_.at(index));
}

void SpriteAnimation::Update(const SceneObject* page) {
    if (!display_ || !IsShown(&display_->Object())) return;
    AdjustSpriteDisplaySize();
    if (const std::optional<Pinch> pinch = Pinch::Current()) ZoomSpriteDisplay(pinch->spread * 0.01F);
    if (Input::Wheel().y != 0 && ReachesPage(Input::PointerPosition(), page)) ZoomSpriteDisplay(Input::Wheel().y * 5);
}

void SpriteAnimation::AdjustSpriteDisplaySize() {
    SceneObject& picture = display_->Object();
    const Vec2 room = picture.Parent()->Size();
    if (animationFrames_.empty() || room == std::exchange(fittedRoom_, room)) return;
    const Vec2 cell = animationFrames_.front().cell;
    const Vec2 size = cell * std::min(room.x / cell.x, room.y / cell.y);
    picture.SetWidth(size.x);
    picture.SetHeight(size.y);
}

void SpriteAnimation::ZoomSpriteDisplay(float delta) const {
    ZoomWidth(display_->Object(), delta * 100, 100, 2000);
}

}  // namespace tovrel
