#pragma once

#include "content/source/interface_texts.h"

namespace tovrel::content {

/// The keys of a knot's use cases are this followed by a category key.
inline const QString UseCasePrefix = "use.";

/// One folder of content/knots/.
struct KnotSource {
    /// Reads and checks all that can be checked without the other knots.
    KnotSource(const QString& root, const QString& slug, const InterfaceTexts& interface);

    /// A value of the `knot` file; empty when it is not given.
    QString Fact(const QString& key) const;
    QStringList Facts(const QString& key) const;

    QString Id() const { return Fact("id"); }
    bool IsNecktie() const { return !Fact("moves").isEmpty(); }
    bool HasPictures() const { return IsNecktie() || !diagramPath.isEmpty(); }

    QString slug;
    TextFile facts;
    Topic texts;
    QString diagramPath;  ///< Empty until there is a diagram.
};

}  // namespace tovrel::content
