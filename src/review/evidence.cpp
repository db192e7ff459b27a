/*
 * Holds the file access and the text forms that the review code shares. Paths are built under one
 * folder, and both ways of writing check that it exists before they touch a file. The comparisons
 * allow for small rounding differences.
 */
#include "review/evidence.h"

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

QString WritablePath(const QString& fileName) {
    // Checked at every write, so a folder removed while the app runs is noticed too.
    if (!Files::FolderExists(EvidencePath({}))) throw FileError("The review folder does not exist", true);
    return EvidencePath(fileName);
}

}  // namespace

QString EvidencePath(const QString& fileName) {
    return DataPath("ReviewEvidence") + '/' + fileName;
}

void WriteEvidence(const QString& fileName, const QByteArray& bytes) {
    // The tester polls these files, and must never read half of one.
    Files::AtomicWrite(WritablePath(fileName), bytes);
}

void AppendEvidence(const QString& fileName, const QString& text) {
    Files::AppendText(WritablePath(fileName), text);
}

QString RectText(const Rect& rect) {
    return QString("(x:%1, y:%2, width:%3, height:%4)")
        .arg(FormatFixed(rect.min.x, 2), FormatFixed(rect.min.y, 2), FormatFixed(rect.Width(), 2),
             FormatFixed(rect.Height(), 2));
}

// Gives up to seven significant digits without trailing zeros: 0.5 stays 0.5, and a third becomes
// 0.3333333.
QString FloatText(float value) {
    return QString::number(value, 'g', 7);
}

QString ColorText(Color color) {
    return QString("RGBA(%1, %2, %3, %4)")
        .arg(FormatFixed(color.r, 3), FormatFixed(color.g, 3), FormatFixed(color.b, 3), FormatFixed(color.a, 3));
}

bool SameColor(Color a, Color b) {
    const Color d = a - b;
    // Compares the squared distance, so colours less than 0.00001 apart are equal. A single 8-bit
    // step in one channel, about 0.0039, already makes them differ.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10F;
}

bool LiesWithin(const Rect& inner, const Rect& outer, int axis) {
    return inner.min[axis] >= outer.min[axis] - 1 && inner.max[axis] <= outer.max[axis] + 1;
}

QStringList CheckList::Failures() const {
    QStringList failures = lines_;
    // Goes by the start of the line, so a note that begins with FAIL is returned as well.
    failures.removeIf([](const QString& line) { return !line.startsWith("FAIL"); });
    return failures;
}

void CheckList::Write(const QString& fileName, const QString& scope) const {
    // The scope is added straight after the last line, so a caller that wants it on its own line
    // starts it with a line break.
    WriteEvidence(fileName, (lines_.join('\n') + scope).toUtf8());
}

}  // namespace tovrel
