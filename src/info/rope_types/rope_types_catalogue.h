#pragma once

#include <array>
#include <functional>

#include "info/rope_types/rope_type.h"

namespace tovrel {

/// The fixed tables of the rope types guide, and the rules by which its entries are browsed, filtered and searched.
class RopeTypesCatalogue {
public:
    /// Mode 0 asks for nothing, mode 1 for the tag `Key` and mode 2 for `OppositeTag`.
    struct PropertyFilter {
        static constexpr int ModeCount = 3;

        QString Key;
        QString Caption;
        QString Label;
        QString OppositeTag;
        QString OppositeLabel;

        QString ChoiceLabel(int mode) const;
        const QString& Tag(int mode) const { return mode == 2 ? OppositeTag : Key; }
    };

    struct Option {
        QString value;
        QString label;
    };

    /// The browse value that every entry matches.
    static inline const QString All = QStringLiteral("All");
    static inline const QString MaterialAxis = QStringLiteral("Material");
    static inline const QString ConstructionAxis = QStringLiteral("Construction");
    static inline const QString UseAxis = QStringLiteral("Outdoor use");
    static inline const QString FamilyAxis = QStringLiteral("Cordage family");
    static inline const QStringList Axes{MaterialAxis, ConstructionAxis, UseAxis, FamilyAxis};
    static const std::array<PropertyFilter, 4> Properties;

    static bool IsListed(const RopeType& entry);
    static const PropertyFilter* FindProperty(const QString& key);

    static bool MatchesBrowse(const RopeType& entry, const QString& axis, const QString& value);
    static bool MatchesProperties(const RopeType& entry, const std::function<int(const QString&)>& modeOf);
    /// Looks at the names and the clue, in English and in the interface language.
    static bool MatchesQuery(const RopeType& entry, const QString& query);

    /// What the chooser offers on an axis, "All" first, with translated labels.
    static std::vector<Option> BrowseOptions(const RopeTypes& entries, const QString& axis);
    static QString BrowseValueLabel(const RopeTypes& entries, const QString& axis, const QString& value);
    static QString FamilyForGroup(const QString& group);

    /// The named products that `entry` refers to, each once.
    static RopeTypes RelatedEntries(const RopeTypes& entries, const RopeType& entry);
};

}  // namespace tovrel
