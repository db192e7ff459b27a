#pragma once

#include <vector>

#include "engine/io/json_record.h"
#include "engine/ui/sprite.h"

namespace tovrel {

/// One entry of the rope types guide, in English.
struct RopeType {
    QString id;
    QString title;
    QString shortName;
    /// How to tell it at a glance.
    QString clue;
    QString group;
    /// The key of its family.
    QString kind;
    QString description;
    QString benefit;
    QString downsides;
    QString identity;
    QString uses;
    QString limitation;
    /// Further words that a search finds it by.
    QString aliases;
    /// Empty for a generic entry.
    QString brand;
    QString propertyScope;
    QString onlineUrl;
    QString onlineLabel;
    QString onlineNote;
    /// Ids of named products, between commas.
    QString relatedProduct;
    Sprite image;
    QStringList properties;
    QStringList materialIds;
    QStringList constructionIds;
    QStringList useCategories;

    TOVREL_JSON_FIELDS(id, title, shortName, clue, group, kind, description, benefit, downsides, identity, uses,
                       limitation, aliases, brand, propertyScope, onlineUrl, onlineLabel, onlineNote, relatedProduct,
                       properties, materialIds, constructionIds, useCategories)

    /// A copy with its texts in the interface language.
    RopeType Localized() const;
};

using RopeTypes = std::vector<RopeType>;

const RopeType* FindRopeType(const RopeTypes& entries, const QString& id);

}  // namespace tovrel
