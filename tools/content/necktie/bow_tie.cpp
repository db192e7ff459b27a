#include <cmath>

#include "content/necktie/cloths.h"
#include "content/necktie/lesson.h"

// The long end comes from the wearer's right and ties a half knot round the short one. The short end is folded into
// the front of the bow; the long end goes down over it and back up behind it, where it is folded into the rear.

namespace tovrel::content {
namespace {

constexpr float FreeLength = 3 * WingLength;
/// No narrower than the cloth ever is, so that its own outline shows.
constexpr float Flat = 12;

/// From the shirt outwards. The short end lies on the core, layer 0.
namespace layer {
constexpr float BehindCore = -1;
constexpr float OverCore = 1;
constexpr float RearTail = 2;
constexpr float RearFold = 3.2F;
constexpr float FrontFold = 4.6F;
constexpr float FrontTail = 6.2F;
constexpr float Wrap = 7.4F;
}  // namespace layer

KnotShape Knot(float tight = 0) {
    return {Lerp(QVector3D(0, -1.2F, 2), QVector3D(0, 0.9F, 1.3F), tight), 2.6F, 2, 2.5F, Lerp(0.27F, 0.23F, tight)};
}

Weave Crossed(const KnotShape& knot) {
    return Weave(knot, -1, layer::OverCore).Cross(Region::Left);
}

Weave HalfKnot(const KnotShape& knot, float slack = 0) {
    return Crossed(knot).Run(slack, Flat, 0.15F).FoldBack(layer::BehindCore).Cross(Region::Centre);
}

Weave Wrapped(const KnotShape& knot, float slack = 0) {
    return HalfKnot(knot).Run(slack, Flat).FoldBack(layer::Wrap).Cross(Region::Below);
}

/// All that is laid, and `free` more.
Band Ending(Weave weave, float free, float sag = 0) {
    return weave.Run(free, Flat, sag).Laid();
}

/// An end that is pulled through the move which leads from `before` to `after`.
Band Pulled(const Weave& before, const std::function<Weave(float slack)>& after, float progress) {
    const float slack = SlackLeft(progress);
    const float length = Lerp(after(0).Laid().Length(), before.Laid().Length(), slack) + FreeLength;
    return Ending(after(FreeLength * slack), FreeLength).Cut(length);
}

/// Comes up from below the knot and lies across it: a fold `reach` out towards `heading`, and the tail opposite.
Band Winged(Weave weave, float foldLayer, float tailLayer, float heading, float reach, float sag = 0) {
    weave.Run(0, Flat).FoldBack(foldLayer).Turn(heading).Run(reach, Flat).FoldBack(tailLayer);
    return Ending(weave, FreeLength - 2 * reach, sag);
}

Weave ShortEnd(const KnotShape& knot) {
    return Weave(knot, 1, 0).Cross(Region::Below);
}

Band FrontBow(const KnotShape& knot, float progress = 1) {
    return Winged(ShortEnd(knot), layer::FrontFold, layer::FrontTail, Pi, (WingLength - 0.7F) * progress,
                  0.3F * (1 - progress));
}

/// It lies askew until it is `tight`, so that it can be seen behind the front.
Band RearBow(const KnotShape& knot, float progress, float tight = 0) {
    return Winged(Wrapped(knot), layer::RearFold, layer::RearTail, Lerp(-0.45F, -0.1F, tight),
                  (WingLength - 0.4F) * std::sqrt(progress), 0.3F * (1 - progress));
}

TiePose Posed(const Band& longEnd, const Band& shortEnd, Arrow arrow = {}, float tight = 0) {
    const KnotShape knot = Knot(tight);
    // The wrap pinches a pleat into each wing.
    const auto warp = [&](QVector3D point) {
        const QVector3D offset = point - knot.centre;
        const float out = std::abs(offset.x());
        const float pleat = Ease(out - 1) * Ease((6.5F - out) / 4) * std::cos(offset.y() * 9 / (1 + 0.6F * out));
        const float inBow = Ease(offset.z() / 0.4F) * Ease(4 - std::abs(offset.y()));
        return knot.Swell(point) + QVector3D(0, 0, inBow * Lerp(0.1F, 0.3F, tight) * (0.3F * out - pleat));
    };
    Cloth shortCloth = BowEnd(false);
    // Once it is tied there is no working end to tell apart.
    shortCloth.face.color = shortCloth.back.color = Lerp(shortCloth.face.color, Color::White(), tight);

    TiePose pose{BandSurfaces(longEnd, BowEnd(true), warp), std::move(arrow)};
    for (Surface& side : BandSurfaces(shortEnd, shortCloth, warp)) pose.tie.push_back(std::move(side));
    return pose;
}

TiePose Cross(float progress) {
    const Band longEnd = Draped(Knot(), -1, layer::OverCore, FreeLength - 0.5F, Flat);
    const Band shortEnd = Draped(Knot(), 1, 0, FreeLength - 3, Flat);
    return Posed(longEnd.Towards(Ending(Crossed(Knot()), FreeLength, 0.15F), progress),
                 shortEnd.Towards(Ending(ShortEnd(Knot()), FreeLength), progress),
                 progress > 0 ? ArrowAcross(Knot(), Region::Right, {Region::Left, true}) : Arrow());
}

TiePose BringUp(float progress) {
    return Posed(Pulled(Crossed(Knot()), std::bind_front(HalfKnot, Knot()), progress),
                 Ending(ShortEnd(Knot()), FreeLength), ArrowAcross(Knot(), Region::Left, {Region::Centre, false}));
}

TiePose FoldShortEnd(float progress) {
    return Posed(Ending(HalfKnot(Knot()), FreeLength), FrontBow(Knot(), progress));
}

TiePose DropOver(float progress) {
    return Posed(Pulled(HalfKnot(Knot()), std::bind_front(Wrapped, Knot()), progress), FrontBow(Knot()),
                 ArrowAcross(Knot(), Region::Centre, {Region::Below, true}));
}

TiePose PushThrough(float progress) {
    return Posed(RearBow(Knot(), progress), FrontBow(Knot()),
                 ArrowAcross(Knot(), Region::Right, {Region::Left, false}));
}

TiePose Tighten(float progress) {
    TiePose pose = Posed(RearBow(Knot(progress), 1, progress), FrontBow(Knot(progress)), {}, progress);
    pose.collarFold = Ease((progress - 0.4F) / 0.6F);
    return pose;
}

}  // namespace

Lesson BowTieLesson() {
    const auto drape = [](float) { return Cross(0); };
    return {{drape, Cross, BringUp, FoldShortEnd, DropOver, PushThrough, Tighten}, {0, -5, 2}, 23};
}

}  // namespace tovrel::content
