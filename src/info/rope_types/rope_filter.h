#pragma once

#include <QHash>

#include "info/rope_types/rope_types_catalogue.h"

namespace tovrel {

/// What the reader has narrowed the guide to. An unknown axis, property or mode throws std::invalid_argument and
/// changes nothing.
class RopeFilter {
public:
    QString query;

    const QString& BrowseAxis() const { return axis_; }
    const QString& BrowseValue() const { return value_; }
    void SetBrowse(const QString& axis, const QString& value);
    /// Keeps the axis.
    void ResetBrowse() { value_ = RopeTypesCatalogue::All; }

    int GetPropertyMode(const QString& key) const { return propertyModes_.value(key); }
    void ChooseProperty(const QString& key, int mode);
    void CycleProperty(const QString& key);
    /// Asks for this one tag alone, or for none with "Any".
    void SetProperty(const QString& tag);
    /// The tags asked for, joined by "+"; "Any" for none.
    QString Property() const;

    void Reset();

    /// The listed entries that pass, in their order.
    RopeTypes Apply(const RopeTypes& entries) const;

    static void RequireAxis(const QString& axis);
    static const RopeTypesCatalogue::PropertyFilter& RequireProperty(const QString& key);

private:
    QString axis_ = RopeTypesCatalogue::MaterialAxis;
    QString value_ = RopeTypesCatalogue::All;
    QHash<QString, int> propertyModes_;
};

}  // namespace tovrel
