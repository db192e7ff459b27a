#include "content/rope/compiler.h"

#include <QStringList>

#include "content/rope/knot.h"
#include "content/rope/rig.h"
#include "engine/render/gltf.h"

namespace tovrel::rope {
namespace {

template <class Items, class Format>
QString JsonArray(const Items& items, Format format) {
    QStringList texts;
    for (const auto& item : items) texts.append(format(item));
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
    for (const Verdict& verdict : knot.verdicts) {
        if (!verdict.holds) throw DiagramError(fileName, verdict.line, verdict.finding);
    }
    return WriteGlb(knot.model);
}

QByteArray CentrelineJson(const QByteArray& glb) {
    constexpr int FrameCount = 30;
    const Model model = ReadGlb(glb);
    const float length = model.clips.empty() ? 0 : model.clips.front().Length();
    QStringList frames;
    for (int i = 0; i < FrameCount; ++i) {
        frames.append(JsonArray(CentrelinesAt(model, length * static_cast<float>(i) / (FrameCount - 1)), CurveJson));
    }
    return (R"({"diameter": 1, "frames": [)" + frames.join(',') + "]}").toUtf8();
}

}  // namespace tovrel::rope
