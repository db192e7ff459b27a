#pragma once

#include <memory>

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include "engine/scene/routine.h"

namespace tovrel {

/// The verified text editions that come with the app, one for each language. An edition that is missing or fails
/// any check is simply not there, and callers fall back to their cache files and the network.
class BundledKnotText {
public:
    struct Edition {
        QString Language;
        /// A catalogue text: a JSON array of knot records.
        QString CatalogueJson;
        /// A translation document: pages of keys and texts.
        QString LabelsJson;
        /// The information record of each knot as JSON, by knot id.
        QHash<QString, QString> Details;
        /// The keys of `Details` in catalogue order.
        QStringList KnotIds;
    };
    using EditionPtr = std::shared_ptr<const Edition>;

    /// What a packaged file must be.
    struct Seal {
        QString digest;
        int knotCount = 0;
    };

    /// Lower-case; "en" for an empty code.
    static QString Normalize(const QString& language);
    /// Whether the edition is in memory now. Never starts a read.
    static bool IsReady(const QString& language);
    /// The edition or none: at once if it is in memory or not in the manifest, else after the one read that all
    /// callers share. The two editions last used stay in memory.
    static Async<EditionPtr> Load(QString language);

    /// Checks and decodes a packaged file. Never throws, and is safe on any thread.
    static EditionPtr Parse(const QByteArray& bytes, const QString& language, const Seal& seal);
};

}  // namespace tovrel
