#pragma once

#include <QStringList>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace tovrel {

/// A file of the review folder. The tester makes that folder; the app never does.
QString EvidencePath(const QString& fileName);
/// Both throw FileError, also when the folder is not there.
void WriteEvidence(const QString& fileName, const QByteArray& bytes);
void AppendEvidence(const QString& fileName, const QString& text);

// The text forms of all evidence files.

QString RectText(const Rect& rect);
QString FloatText(float value);
QString ColorText(Color color);

bool SameColor(Color a, Color b);
/// Whether `inner` keeps within `outer` along `axis`, give or take a pixel.
bool LiesWithin(const Rect& inner, const Rect& outer, int axis);

/// The lines of one suite's file.
class CheckList {
public:
    void Check(bool holds, const QString& description) { lines_ << (holds ? "PASS " : "FAIL ") + description; }
    /// A line that is no check.
    void Note(const QString& line) { lines_ << line; }

    QStringList Failures() const;
    void Write(const QString& fileName, const QString& scope = {}) const;

private:
    QStringList lines_;
};

}  // namespace tovrel
