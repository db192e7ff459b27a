#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/rope/compiler.h"
#include "content/rope/pacing.h"
#include "content/rope/topology.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/render/gltf.h"

namespace tovrel::rope {
namespace {

using testing::HasSubstr;

const QString FigureEight = R"(rope rope
path 0,13 0,8 -0.2,3.5 -2,-1 -3.8,-5.5 0,-9.5 3.8,-6 2,-2 -1,1.5 -3.6,5.5 0,9 4.2,6 5.2,0.5 3.2,-3.4 0.5,-6 0,-9.5 0,-14
cross over under over under
tighten
hold end
pull start up
steady 0,-6
prove type 4_1 rope)";

const QString Reef = R"(rope left
path -13,-1.6 -6.5,-1.6 -2.8,-1.3 0,-2.6 3.2,-4 6,-2.8 7,0 6,2.8 3.2,4 0,2.6 -2.8,1.3 -6.5,1.6 -9,1.6
rope right together
path 13,-1.6 6.5,-1.6 2.8,-1.3 0,-2.6 -3.2,-4 -6,-2.8 -7,0 -6,2.8 -3.2,4 0,2.6 2.8,1.3 6.5,1.6 9,1.6
cross over under over over under over
prove type 3_1L+3_1R left -right)";

const QString RoundTurn = R"(spar spar -9,0 9,0 thickness 3
rope rope
path -2,-9,2.2
wrap over -2,0 2,0 radius 2.2 turns 2 2,7,2.2
settle 3
prove turns 3 rope spar)";

const QString Loop = R"(rope rope
path 0,9 0,0 @a -4,-6 0,-10 4,-6 2,1 @b 1,-1,2 0,-5,2
prove type unknot rope
prove inside end a..b)";

QString Changed(QString source, const QString& from, const QString& to) {
    EXPECT_TRUE(source.contains(from));
    return source.replace(from, to);
}

/// Why the source is refused; empty if it is not.
std::string Refusal(const QString& source) {
    try {
        CompileKnot(source, "eight/diagram");
        return {};
    } catch (const DiagramError& error) {
        return error.what();
    }
}

TEST(RopeProofs, RefuseAKnotThatIsNotWhatItClaims) {
    const QString twoTurns = Changed(RoundTurn, "turns 3", "turns 2");
    const struct {
        QString right;
        QString wrong;
        const char* reason;
    } cases[] = {
        {FigureEight, Changed(FigureEight, "cross over under", "cross over over"),
         "eight/diagram:8: declared as 4_1, and closes up to unknot"},
        {FigureEight, Changed(FigureEight, "hold end\npull start up\nsteady 0,-6", "pull start up by 90"),
         "closes up to unknot (before tightening: declared as 4_1, and closes up to 4_1)"},
        {Reef, Changed(Reef, "over over under over", "over under over under"), "declared as 3_1L+3_1R, and closes"},
        // Up to the last tuck the end has not yet passed through the loop.
        {Changed(FigureEight, "4.2,6", "4.2,6 @tuck") + "\nprove type unknot start..tuck",
         Changed(FigureEight, "4.2,6", "4.2,6 @tuck") + "\nprove type 4_1 start..tuck",
         "eight/diagram:9: declared as 4_1, and closes up to unknot"},
        {twoTurns, RoundTurn, "declared with 3 turns round \"spar\", and makes 2"},
        // Led back and joined behind the spar, the ends go round it once more.
        {Changed(twoTurns, "turns 2 rope spar", "turns 3 rope spar with start back with end back"),
         Changed(twoTurns, "rope spar", "rope spar with start back with end back"),
         "declared with 2 turns round \"spar\", and makes 3"},
        // Fed up in front and down behind as it advances along the spar, the rope winds as a left-handed screw.
        {Changed(twoTurns, "turns 2 rope", "turns -2 rope"), Changed(twoTurns, "turns 2 rope", "turns +2 rope"),
         "declared with +2 turns round \"spar\", and makes -2"},
        {Loop, Changed(Loop, "1,-1,2 0,-5,2", "5,2,2 8,-5,2"), "\"end\" lies outside the loop"},
        {Loop, Changed(Loop, "prove type unknot rope", ""), "eight/diagram:1: this rope needs a \"prove"},
        // Clear where it ends up, but fed in through the spar.
        {twoTurns, "spar far -9,-30,2.2 9,-30,2.2 thickness 3\n" + twoTurns, "the rope passes through rope or prop"},
    };
    for (const auto& knot : cases) {
        SCOPED_TRACE(knot.reason);
        EXPECT_EQ(Refusal(knot.right), "");
        EXPECT_THAT(Refusal(knot.wrong), HasSubstr(knot.reason));
    }
}

TEST(RopeProofs, ASignedCountOfTurnsAlsoSaysWhichWayRound) {
    const QString twoTurns = Changed(RoundTurn, "prove turns 3", "prove turns 2");
    // Begun from the other side of the spar, the round turn winds as often, the other way.
    const QString otherWay = Changed(Changed(twoTurns, "path -2,-9,2.2", "path -2,9,2.2"), "2,7,2.2", "2,-7,2.2");
    EXPECT_EQ(Refusal(otherWay), "");
    EXPECT_EQ(Refusal(Changed(twoTurns, "turns 2 rope", "turns -2 rope")), "");
    EXPECT_THAT(Refusal(Changed(otherWay, "turns 2 rope", "turns -2 rope")),
                HasSubstr("declared with -2 turns round \"spar\", and makes +2"));
}

TEST(RopeProofs, TestAKnotsClaimsOnALookalikeThatHasItsNames) {
    // Seen in a mirror a reef is still a reef, so only the twin with a second half knot of the other hand differs.
    const QString mirrored = Changed(Reef, "over under over over under over", "under over under under over under");
    EXPECT_FALSE(TestLookalike(Reef, "reef", mirrored, "mirrored").toldApart);
    const LookalikeTest changed =
        TestLookalike(Reef, "reef", Changed(Reef, "over over under over", "over under over under"), "changed");
    EXPECT_TRUE(changed.toldApart);
    EXPECT_THAT(changed.findings.join('\n').toStdString(), HasSubstr("reef:6: fails: declared as 3_1L+3_1R"));
    // The loop's claims name marks that the figure-eight lacks, so they cannot tell it apart.
    EXPECT_THROW(TestLookalike(Loop, "loop", FigureEight, "eight"), DiagramError);
}

TEST(RopeSource, FaultsNameTheFileAndLine) {
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"tighten", "tigten", ":4: unknown statement \"tigten\""},
        {"0,13", "0;13", ":2: expected a position x,y or x,y,z, found \"0;13\""},
        {"0,13", "0,nan", ":2: expected a position"},
        {"rope rope\n", "\n", ":2: this belongs after a \"rope\" line"},
        {"under over under", "under over", ":3: \"rope\" makes 4 crossings, but over or under is said for 3"},
        {"hold end", "hold tail", ":5: there is no mark \"tail\""},
        {"start up", "start up hard", ":6: unexpected \"hard\""},
        {"4_1", "4_2", ":8: unknown knot type \"4_2\""},
        {"0,-14", "0,-14\nbight 0,-16 0,-20", ":1: a bight needs a tail after it"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT(Refusal(Changed(FigureEight, fault.from, fault.to)),
                    HasSubstr(std::string("eight/diagram") + fault.message));
    }
}

TEST(RopeTopology, TellsTorusKnotsAndTheirHandsApart) {
    const auto torusKnot = [](int laps, int twists) {
        Curve curve;
        for (int i = 0; i <= 300; ++i) {
            const double angle = 2 * Pi * i / 300;
            const double radius = 10 + 4 * std::cos(twists * angle);
            curve.push_back(
                {radius * std::cos(laps * angle), radius * std::sin(laps * angle), -4 * std::sin(twists * angle)});
        }
        return TypeName(FingerprintOf(curve)).toStdString();
    };
    EXPECT_EQ(torusKnot(2, 1), "unknot");
    EXPECT_EQ(torusKnot(2, 3), "3_1R");
    EXPECT_EQ(torusKnot(3, -2), "3_1L");
    EXPECT_EQ(torusKnot(2, 7), "7_1R");
    EXPECT_EQ(torusKnot(4, -3), "8_19L");
}

/// The torus link of two rings that each run once along a torus and `twists` / 2 times round it, the second
/// turned round if `opposite`; `apart` pulls the second ring that far out along z.
std::string TorusLink(int twists, bool opposite = false, double apart = 0) {
    std::vector<Curve> rings(2);
    for (int ring = 0; ring < 2; ++ring) {
        for (int i = 0; i <= 300; ++i) {
            const double angle = 2 * Pi * i / 300 * (opposite && ring == 1 ? -1 : 1);
            const double around = twists * angle / 2 + Pi * ring;
            const double radius = 10 + 4 * std::cos(around);
            rings[ring].push_back(
                {radius * std::cos(angle), radius * std::sin(angle), -4 * std::sin(around) + apart * ring});
        }
    }
    return TypeName(FingerprintOf(rings)).toStdString();
}

TEST(RopeTopology, TellsLinksApartByHowTheirRingsCatch) {
    EXPECT_EQ(TorusLink(0), "unlink");
    EXPECT_EQ(TorusLink(2), "2^2_1R");
    EXPECT_EQ(TorusLink(-2), "2^2_1L");
    EXPECT_EQ(TorusLink(4), "4^2_1R");
    // Run the other way, the second ring of the Solomon link crosses the first as often but changes its sign.
    EXPECT_NE(TorusLink(4, true), "4^2_1R");
    EXPECT_NE(TorusLink(4, true), "4^2_1L");
    // Drawn a long way apart, two rings that never cross in the picture are still told from the one ring.
    EXPECT_EQ(TorusLink(0, false, 100), "unlink");
    EXPECT_EQ(TorusLink(2, false, 0.5), "2^2_1R");
}

TEST(RopeClip, KeepsTheRopesLengthWhileABightTravels) {
    const QByteArray glb = CompileKnot(R"(ring ring 0,-12 radius 4 thickness 1
        rope rope
        path 2,9 1,3
        bight eye 1.5 0,0 0,-8 0,-16 0,-22
        tail -1,3 -2,6
        cross over under
        prove turns 0 rope ring)",
                                       "diagram");
    const Json frames = Json::parse(CentrelineJson(glb).toStdString())["frames"];
    ASSERT_EQ(frames.size(), 30U);
    const auto ropeIn = [](const Json& frame) {
        Curve curve;
        for (const Json& point : frame[0]) curve.push_back({point[0], point[1], point[2]});
        return curve;
    };
    const Curve last = ropeIn(frames.back());
    for (const Json& frame : frames) EXPECT_NEAR(LengthOf(ropeIn(frame)), LengthOf(last), 0.8);

    // Half-way through, the tail is in place and the tip still on its way.
    const auto lowest = [](const Curve& curve) { return std::ranges::min(curve, {}, &Point::y).y; };
    EXPECT_LT(Distance(ropeIn(frames[15]).back(), {-2, 6}), 0.1);
    EXPECT_GT(lowest(ropeIn(frames[15])), -15);
    EXPECT_NEAR(lowest(last), -23.5, 0.5);
}

TEST(RopeClip, ARopeThatPausesWaitsAtItsMarkWhileTheRopesAfterItAreTied) {
    const QString inTurn = Changed(Reef, "rope right together", "rope right");
    const QString pausing =
        Changed(Changed(inTurn, "7,0 6,2.8", "7,0 @half 6,2.8"), "rope right", "pause half\nrope right");
    // Whether some frame shows the second rope tied while the first one's end still waits at its mark.
    const auto waitsForTheSecond = [](const QString& source) {
        const Json frames = Json::parse(CentrelineJson(CompileKnot(source, "diagram")).toStdString())["frames"];
        // Seen from the front: crossings lift the ends in and out.
        const auto endOf = [](const Json& rope) { return Point{rope.back()[0], rope.back()[1], 0}; };
        return std::ranges::any_of(frames, [&](const Json& frame) {
            return Distance(endOf(frame[0]), {7, 0}) < 0.3 && Distance(endOf(frame[1]), {9, 1.6}) < 0.3;
        });
    };
    EXPECT_FALSE(waitsForTheSecond(inTurn));
    EXPECT_TRUE(waitsForTheSecond(pausing));
    EXPECT_THAT(Refusal(Changed(pausing, "pause half", "pause nowhere")), HasSubstr("nowhere"));
}

TEST(RopeGate, OpensOnlyWhileABightIsClippedThroughIt) {
    // The autoblock clips its second end in through the carabiner's gate, then slides it up beside the first.
    const QString autoblock = Files::ReadText(Paths::Join(TOVREL_SOURCE_FOLDER, "content/knots/autoblock/diagram"));
    EXPECT_THAT(Refusal(Changed(autoblock, " gate 7,-18.2 6.6,-10.4", "")), HasSubstr("passes through rope or prop"));
    EXPECT_THAT(Refusal(Changed(autoblock, "7.2,-8.6 6.6,-10.4 thickness", "7.2,-8.6 6.8,-9.6 thickness")),
                HasSubstr(":4: only a closed bar has a gate"));
    EXPECT_THAT(Refusal(Changed(autoblock, "gate 7,-18.2 6.6,-10.4", "gate 7,-18.2 7,-18.2")),
                HasSubstr(":4: the gate's hinge and latch are too close together"));

    const Model model = ReadGlb(CompileKnot(autoblock, "autoblock/diagram"));
    const auto gate = std::ranges::find(model.nodes, QString("Gate.1"), &ModelNode::name);
    ASSERT_NE(gate, model.nodes.end());
    const int node = static_cast<int>(gate - model.nodes.begin());
    const ModelClip& clip = model.clips.at(0);
    const auto swing = std::ranges::find_if(clip.channels, [&](const AnimationChannel& channel) {
        return channel.node == node && channel.property == AnimationChannel::Property::Rotation;
    });
    ASSERT_NE(swing, clip.channels.end());
    const auto degrees = [](QVector4D turn) { return 2 * std::acos(std::min(std::abs(turn.w()), 1.0F)) * 180 / Pi; };
    std::vector<double> angles;
    for (const QVector4D& value : swing->values) angles.push_back(degrees(value));
    EXPECT_LT(angles.front(), 0.5);
    EXPECT_LT(angles.back(), 0.5);
    EXPECT_GT(std::ranges::max(angles), 30);
    // Shut while the first wraps are laid, and again well before the knot is drawn tight.
    const auto openAt = [&](float seconds) {
        const auto after = std::ranges::upper_bound(swing->times, seconds) - swing->times.begin();
        return angles[std::max<std::ptrdiff_t>(after - 1, 0)] > 0.5;
    };
    EXPECT_FALSE(openAt(2));
    EXPECT_FALSE(openAt(clip.Length() - 0.5F));
}

TEST(RopeModel, EndsWithTheKnotInViewFromTheSide) {
    const QString tightening = R"(
        view roll -90
        tighten
        hold left.end right.end
        pull left.start left
        pull right.start right)";
    const Model model = ReadGlb(CompileKnot(Reef + tightening, "diagram"));
    const ModelClip& clip = model.clips.at(0);
    std::vector<std::string> materials;
    for (const Surface& surface : ModelSurfaces(model, PoseAt(model, clip, clip.Length()))) {
        materials.push_back(surface.material.name.toStdString());
        if (surface.material.name != "Whipping") continue;
        const Bounds ends = BoundsOf({surface});
        EXPECT_LT(std::max(ends.max.y(), -ends.min.y()), ViewHalfHeight);
        EXPECT_GT(ends.Size().y(), ViewHalfHeight);
        EXPECT_GT(std::abs(ends.Center().z()), std::abs(ends.Center().x()));
    }
    EXPECT_THAT(materials, testing::ElementsAre("Yellow", "Green", "Whipping"));
}

TEST(RopePacing, SlowsThroughEachPassageAndHoldsAfterIt) {
    // Steps of one diameter at 10 a second; the end passes two parts far apart.
    std::vector<bool> passing(60, false);
    for (int step : {20, 21, 22, 40, 41}) passing[step] = true;
    const std::vector<Beat> beats = Paced(passing, 1, 10);
    ASSERT_EQ(beats.size(), passing.size());
    const auto taking = [&](int step) { return beats[step].seconds - beats[step - 1].seconds - beats[step - 1].hold; };
    EXPECT_NEAR(taking(10), 0.1, 0.01);
    EXPECT_GT(taking(21), 2 * taking(10));
    EXPECT_GT(taking(41), 2 * taking(10));
    for (int step = 0; step < 60; ++step) EXPECT_EQ(beats[step].hold > 0, step == 22 || step == 41) << step;
    for (int step = 1; step < 60; ++step) EXPECT_GT(beats[step].seconds, beats[step - 1].seconds);

    const std::vector<double> passages = Passages(passing, beats, 1);
    ASSERT_EQ(passages.size(), 2U);
    EXPECT_NEAR(passages[0], beats[22].seconds - beats[19].seconds - beats[19].hold, 1e-9);
    // An end that crosses one strand and at once the next makes one passage of both.
    passing[24] = true;
    EXPECT_EQ(Passages(passing, Paced(passing, 1, 10), 1).size(), 2U);
}

TEST(RopePacing, KeepsAKnotOfManyTurnsFromDraggingOn) {
    // Forty short passages in what would take 10 s at the even pace.
    std::vector<bool> passing(400, false);
    for (int step = 5; step < 400; step += 10) passing[step] = true;
    const std::vector<Beat> beats = Paced(passing, 1, 40);
    double held = 0;
    for (const Beat& beat : beats) held += beat.hold;
    EXPECT_GT(held, 0);
    EXPECT_GT(beats.back().seconds - held, 1.5 * 10);
    EXPECT_LT(beats.back().seconds - held, 1.7 * 10 + 0.05);
}

TEST(RopePacing, FindsWhatTheEndPasses) {
    const Strand crossed{{{-5, 0, -0.7}, {5, 0, -0.7}}};
    const std::vector<Prop> spar{{"spar", Prop::Look::Wood, {{{-5, 3, 0}, {5, 3, 0}}, 1.5}}};
    EXPECT_TRUE(PassesOthers({0, 0, 0.7}, 0.5, {&crossed}, {}));
    EXPECT_FALSE(PassesOthers({0, 2, 0.7}, 0.5, {&crossed}, {}));
    EXPECT_TRUE(PassesOthers({0, 5.1, 0}, 0.5, {}, spar));
    EXPECT_FALSE(PassesOthers({0, 6, 0}, 0.5, {}, spar));

    // A ring of beads a radius apart: the end passes its own start, but never the stretch just behind it.
    Curve ring;
    for (int i = 0; i <= 40; ++i) ring.push_back({4 * std::cos(i * 2 * Pi / 41), 4 * std::sin(i * 2 * Pi / 41), 0});
    EXPECT_TRUE(PassesItself(ring, 40, 0.5));
    EXPECT_FALSE(PassesItself(ring, 20, 0.5));
}

}  // namespace
}  // namespace tovrel::rope
