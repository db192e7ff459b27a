/*
 * Turns the text of a diagram into a model, tests the claims of one knot on the shape of another,
 * and samples a model's centre-lines as JSON. CompileKnot writes the model only after every
 * verdict holds. TestLookalike runs the lifting, layout and tightening itself and builds no model,
 * since the claims are tested on the ropes alone.
 */
#include "content/rope/compiler.h"

#include <QStringList>

#include "content/rope/knot.h"
#include "content/rope/motion.h"
#include "content/rope/rig.h"
#include "engine/render/gltf.h"

namespace tovrel::rope {
namespace {

template <class Items, class Format>
QString JsonArray(const Items& items, Format format) {
    QStringList texts;
    for (const auto& item : items) texts.append(format(item));
    // An empty list gives `[]`, and a formatter that calls this again gives nested arrays, as in
    // CurveJson.
    return '[' + texts.join(',') + ']';
}

QString CurveJson(const Curve& curve) {
    return JsonArray(curve, [](Point p) {
        return JsonArray(std::array{p.x, p.y, p.z}, [](double value) { return QString::number(value, 'f', 3); });
    });
}

}  // namespace

QByteArray CompileKnot(const QString& source, const QString& fileName) {
    const Diagram diagram = ReadDiagram(source, fileName);
    const Knot knot = MakeKnot(diagram, Draw(diagram));
    // Failed proofs come back in the knot instead of being thrown, so that DrawContactSheet can
    // list them all. Here the first one ends the work.
    for (const Verdict& verdict : knot.verdicts) {
        if (!verdict.holds) throw DiagramError(fileName, verdict.line, verdict.finding);
    }
    return WriteGlb(knot.model);
}

LookalikeTest TestLookalike(const QString& knot, const QString& knotName, const QString& lookalike,
                            const QString& lookalikeName) {
    const Diagram claimant = ReadDiagram(knot, knotName);
    const Diagram shape = ReadDiagram(lookalike, lookalikeName);
    const Layout layout = LayOut(shape, Lift(shape, Draw(shape)));
    std::vector<Verdict> verdicts;
    try {
        // Only the last stage of the tightening is tested, with the claims of one diagram read
        // against the names of the other.
        verdicts = ProveBorrowedClaims(claimant.claims, shape, layout, Tighten(shape, layout).back().ropes);
    } catch (const DiagramError& error) {
        throw DiagramError(lookalikeName, 0, QString("the claims of %1 do not apply: %2").arg(knotName, error.what()));
    }
    LookalikeTest test;
    for (const Verdict& verdict : verdicts) {
        // A failed claim is the result hoped for here, and one is enough. The loop still runs on,
        // so that each claim gets its finding.
        test.toldApart = test.toldApart || !verdict.holds;
        test.findings.append(QString("%1:%2: %3: %4")
                                 .arg(knotName)
                                 .arg(verdict.line)
                                 .arg(verdict.holds ? "holds" : "fails", verdict.finding));
    }
    return test;
}

QByteArray CentrelineJson(const QByteArray& glb) {
    constexpr int FrameCount = 30;
    const Model model = ReadGlb(glb);
    // Without a clip the length is 0, and all frames show the same pose.
    const float length = model.clips.empty() ? 0 : model.clips.front().Length();
    QStringList frames;
    for (int i = 0; i < FrameCount; ++i) {
        // Dividing by one less than the count puts the first frame at the start of the clip and
        // the last exactly at its end.
        frames.append(JsonArray(CentrelinesAt(model, length * static_cast<float>(i) / (FrameCount - 1)), CurveJson));
    }
    return (R"({"diameter": 1, "frames": [)" + frames.join(',') + "]}").toUtf8();
}

}  // namespace tovrel::rope
