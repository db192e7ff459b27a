#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "content/rope/diagram_error.h"

/// From a knot's diagram (content/DIAGRAMS.md) to its animated model. Everything here may run on any thread.
namespace tovrel::rope {

/// A model is seen from +x, with y up and -z to the right. Its clip keeps what matters centred on the origin and
/// within these distances of it; standing parts and spars run on beyond them, so its bounds say nothing of its size.
inline constexpr float ViewHalfWidth = 1.2F;
inline constexpr float ViewHalfHeight = 1.55F;

/// Ties, tightens and proves the knot and returns it as binary glTF. `fileName` is only used in messages.
/// Throws DiagramError when the source is malformed or a proof fails.
QByteArray CompileKnot(const QString& source, const QString& fileName);

/// The centre-lines of a compiled knot's ropes at 30 even times of its clip, as JSON.
QByteArray CentrelineJson(const QByteArray& glb);

/// What the claims of a knot found on the tight rope of a look-alike.
struct LookalikeTest {
    /// At least one claim failed there.
    bool toldApart = false;
    /// For each claim, "FILE:LINE: holds: ..." or "FILE:LINE: fails: ...".
    QStringList findings;
};

/// Ties `lookalike` and tests the claims of `knot` on it. Names are only used in messages. Throws DiagramError
/// when a source is malformed, or a claim names a rope, prop or mark that the look-alike lacks.
LookalikeTest TestLookalike(const QString& knot, const QString& knotName, const QString& lookalike,
                            const QString& lookalikeName);

struct ContactSheet {
    QImage image;    ///< As much as could be drawn; null when the source could not be read.
    QString report;  ///< The crossings, the proofs, and what failed.
    bool proved = false;
};

/// What an author checks a knot by. Faults of the source go into the report. Needs a QGuiApplication.
ContactSheet DrawContactSheet(const QString& source, const QString& fileName);

}  // namespace tovrel::rope
