#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "engine/io/json_record.h"

namespace tovrel {

/// One entry of the catalogue, in one language. A text that its source did not give is a null QString.
struct KnotData {
    /// A GUID in text form; the key of every map, file and preference about the knot.
    QString id;
    QString web3dModelUrl;
    QString isMobileModelUploaded;
    QString imageUrl;
    QString description;
    QString shortDescription;
    /// The catalogue number, such as "005".
    QString internalId;
    QString name;
    QStringList category;
    QStringList types;
    QString abok;
    QString status;
    QStringList tags;
    QStringList otherNames;

    TOVREL_JSON_FIELDS(id, web3dModelUrl, isMobileModelUploaded, imageUrl, description, shortDescription, internalId,
                       name, category, types, abok, status, tags, otherNames)
    friend bool operator==(const KnotData&, const KnotData&) = default;
};

using KnotList = std::vector<KnotData>;

/// A list that the user made. Its name identifies it; its knots are whole copies, in the user's order.
struct CustomKnotList {
    QString listName;
    KnotList knots;

    TOVREL_JSON_FIELDS(listName, knots)
    friend bool operator==(const CustomKnotList&, const CustomKnotList&) = default;
};

/// The first record with exactly this id, or none. An empty id finds nothing.
const KnotData* FindKnot(const KnotList& knots, const QString& id);

/// Removes every record with this id, and tells whether there was one.
bool RemoveKnot(KnotList& knots, const QString& id);

QStringList KnotIds(const KnotList& knots);

/// The records of a catalogue text, a JSON array. Ids become file names, so a record whose id is not a plain file name
/// is dropped, as is a null one. Throws JsonError.
KnotList ParseKnotList(const QString& json);
KnotList KnotListFromJson(const Json& array);
bool IsValidKnotListJson(const QString& json);

/// The knots that have no 3D model: the neckties.
const QStringList& Hidden3dKnotIds();

/// False for an empty id and for the knots that have no 3D model.
bool Supports3DDownload(const QString& knotId);

}  // namespace tovrel
