#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "engine/io/json_record.h"

namespace tovrel {

/// Another way of tying a knot, which is a knot of the catalogue itself.
struct Variation {
    QString id;
    QString web3dModelUrl;
    bool isMobileModelUploaded = false;
    QString imageUrl;
    QString internalId;
    QString name;
    QString category;
    QStringList types;
    QString abok;
    QString status;

    TOVREL_JSON_FIELDS(id, web3dModelUrl, isMobileModelUploaded, imageUrl, internalId, name, category, types, abok,
                       status)
};

/// A knot that does a like job, and how it compares.
struct SimilarKnot {
    QString id;
    QString name;
    QStringList advantages;
    QStringList disadvantages;
    QString imageUrl;
    QString abok;

    TOVREL_JSON_FIELDS(id, name, advantages, disadvantages, imageUrl, abok)
};

/// A heading and the uses under it.
struct UseCase {
    QString category;
    QStringList uses;

    TOVREL_JSON_FIELDS(category, uses)
};

/// All that the information page tells of one knot, in one language.
struct KnotInfoData {
    QString id;
    QString internalId;
    QString createdAt;
    QString name;
    QString abok;
    QString description;
    /// A web link; blank means none.
    QString blogArticle;
    /// A web link; blank means none.
    QString videoTutorial;
    QString imageUrl;
    QString web3dModelUrl;
    QString safetyAndSecurity;
    bool spriteEnabled = false;
    bool webEnabled = false;
    QStringList types;
    QStringList category;
    QStringList otherNames;
    QStringList notableFeatures;
    QStringList advantages;
    QStringList disadvantages;
    std::vector<Variation> variations;
    std::vector<SimilarKnot> similarRelatedKnots;
    std::vector<UseCase> useCases;

    TOVREL_JSON_FIELDS(id, internalId, createdAt, name, abok, description, blogArticle, videoTutorial, imageUrl,
                       web3dModelUrl, safetyAndSecurity, spriteEnabled, webEnabled, types, category, otherNames,
                       notableFeatures, advantages, disadvantages, variations, similarRelatedKnots, useCases)
};

}  // namespace tovrel
