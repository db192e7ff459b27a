#pragma once

#include <QHash>
#include <QString>

namespace tovrel {

/// Corrects release notes whose translations have already gone out: a packaged table holds, by the digest of a text,
/// what is to be shown in its place.
class ConditionalNotes {
public:
    static inline bool NewLanguagesVerified = true;

    /// The replacement for `notes`, or `notes` itself. Cheap while it is given the same text.
    static QString Apply(const QString& notes);
    /// Empty without a readable table. Incomplete members are left out.
    static QHash<QString, QString> Read();
    static QString Sha256(const QString& text);
};

}  // namespace tovrel
