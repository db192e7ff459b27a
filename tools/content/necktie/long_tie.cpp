#include <cmath>

#include "content/necktie/cloths.h"
#include "content/necktie/lesson.h"

namespace tovrel::content {
namespace {

/// How much of the wide end shows beyond the knot while it is tied, and how much once it hangs.
constexpr float HeldLength = 13;
constexpr float HangingLength = 19;
constexpr float NarrowLength = 15;

class LongTie {
public:
    explicit LongTie(const TieRecipe& recipe) : recipe_(recipe) {
        int front = 0;
        int back = 0;
        for (const Move& move : recipe.moves) layers_.push_back(float(move.inFront ? ++front : --back));
        // The last move goes down inside the turn that was laid across the front before it.
        std::swap(layers_.back(), layers_[layers_.size() - 3]);

        // Each turn round the neck loop broadens the knot.
        const auto turns = float(std::ranges::count(recipe.moves, Region::Centre, &Move::to) - 1);
        loose_ = {{0, -8.5F, 3.6F}, 4.6F + 0.8F * turns, 2.9F, 5, 0.27F};
        tight_ = {{0, 0.3F, 1}, 3.5F + 0.75F * turns, 1.7F, 5.1F - 0.1F * turns, 0.22F};
    }

    /// From both ends hanging to the first move made.
    TiePose Crossing(float progress) const {
        const Band wide = Draped(loose_, -1, layers_.front(), HangingLength - 2, BladeWidth);
        const Band narrow = Draped(loose_, 1, 0, NarrowLength - 4, NarrowWidth);
        TiePose pose = Posed(loose_, wide.Towards(Wide(loose_, 0, 1), progress),
                             narrow.Towards(Narrow(loose_, NarrowLength), progress));
        if (progress > 0) pose.arrow = ArrowAcross(loose_, Region::Right, recipe_.moves.front());
        return pose;
    }

    TiePose Moving(size_t move, float progress) const {
        TiePose pose = Posed(loose_, Wide(loose_, move, progress), Narrow(loose_, NarrowLength));
        pose.arrow = ArrowAcross(loose_, recipe_.moves[move - 1].to, recipe_.moves[move]);
        pose.arrow.hidden |= recipe_.moves[move].to == Region::Below;
        return pose;
    }

    TiePose Tightening(float progress) const {
        const float drawn = std::min(1.F, progress / 0.6F);
        const auto between = [&](auto KnotShape::*field) { return Lerp(loose_.*field, tight_.*field, drawn); };
        const KnotShape knot{between(&KnotShape::centre), between(&KnotShape::topWidth),
                             between(&KnotShape::bottomWidth), between(&KnotShape::height),
                             between(&KnotShape::spacing)};
        const Band wide = Through(knot, recipe_.moves.size()).Run(HangingLength + 8 * drawn, BladeWidth).Laid();
        TiePose pose = Posed(knot, wide, Narrow(knot, NarrowLength + 5 * drawn), drawn);
        pose.collarFold = std::max(0.F, (progress - 0.6F) / 0.4F);
        return pose;
    }

private:
    /// Runs on from the knot after a move: sagging if it is held to a side, gathered if it rises in the neck loop.
    Weave& RunOn(Weave& weave, size_t move, float length) const {
        const bool rises = recipe_.moves[move].to == Region::Centre;
        return rises ? weave.Run(length, 0.8F * BladeWidth) : weave.Run(length, BladeWidth, 0.075F);
    }

    /// The wide end laid through its first `count` moves, with `slack` still to be pulled through the last.
    Weave Through(const KnotShape& knot, size_t count, float slack = 0) const {
        Weave weave(knot, -1, layers_.front());
        weave.Cross(recipe_.moves.front().to);
        for (size_t move = 1; move < count; ++move) {
            RunOn(weave, move - 1, move + 1 == count ? slack : 0);
            weave.FoldBack(layers_[move]).Cross(recipe_.moves[move].to);
        }
        return weave;
    }

    /// The tip doubles back and leads the way, and the loop that this leaves shrinks as it is pulled through.
    Band Wide(const KnotShape& knot, size_t move, float progress) const {
        const float free = move + 1 == recipe_.moves.size() ? HangingLength : HeldLength;
        const float after = Through(knot, move + 1).Laid().Length() + free;
        const float before = move == 0 ? after : Through(knot, move).Laid().Length() + HeldLength;
        Weave weave = Through(knot, move + 1, HeldLength * SlackLeft(progress));
        return RunOn(weave, move, free).Laid().Cut(Lerp(after, before, SlackLeft(progress)));
    }

    static Band Narrow(const KnotShape& knot, float length) {
        return Weave(knot, 1, 0).Cross(Region::Below).Run(length, NarrowWidth).Laid();
    }

    /// A `tight` knot leans back against the collar, and has a dimple below it.
    TiePose Posed(const KnotShape& knot, const Band& wide, const Band& narrow, float tight = 0) const {
        const auto warp = [&](QVector3D point) {
            const float below = knot.centre.y() - knot.height / 2 - point.y();
            const float dimple = std::exp(-std::pow(point.x() / 0.4F, 2.F) - std::pow((below - 1.2F) / 1.5F, 2.F));
            const float arch = -0.025F * point.x() * point.x() * Ease(below);
            const float lean = Ease((below + knot.height) / 7);
            return knot.Swell(point) + QVector3D(0, 0, tight * (lean + arch - 0.45F * dimple));
        };
        TiePose pose{BandSurfaces(wide, WideEnd(recipe_.StartsSeamOut()), warp)};
        for (Surface& side : BandSurfaces(narrow, NarrowEnd(recipe_.StartsSeamOut()), warp)) {
            pose.tie.push_back(std::move(side));
        }
        return pose;
    }

    TieRecipe recipe_;
    std::vector<float> layers_;  ///< Of each move.
    KnotShape loose_;
    KnotShape tight_;
};

}  // namespace

Lesson LongTieLesson(const TieRecipe& recipe) {
    const LongTie tie(recipe);
    Lesson lesson{{}, {0, -9.5F, 3}, 28};
    lesson.steps.emplace_back([tie](float) { return tie.Crossing(0); });
    lesson.steps.emplace_back(std::bind_front(&LongTie::Crossing, tie));
    for (size_t move = 1; move < recipe.moves.size(); ++move) {
        lesson.steps.emplace_back(std::bind_front(&LongTie::Moving, tie, move));
    }
    lesson.steps.emplace_back(std::bind_front(&LongTie::Tightening, tie));
    return lesson;
}

}  // namespace tovrel::content
