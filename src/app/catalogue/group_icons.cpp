/*
 * Looks up a category's icon name in a fixed table that is built at the first call.
 */
#include "app/catalogue/group_icons.h"

#include <QHash>

namespace tovrel {

QString CategoryIcon(const QString& key) {
    static const QHash<QString, QString> icons{
        {"beginner", "school"},   {"everyday", "star"},
        {"camping", "cabin"},     {"boating", "sailing"},
        {"climbing", "terrain"},  {"fishing", "phishing"},
        {"fly-fishing", "water"}, {"bushcraft", "forest"},
        {"survival", "explore"},  {"scouts", "hiking"},
        {"utility", "handyman"},  {"necktie", "checkroom"},
        {"arborist", "park"},     {"hoisting", "precision_manufacturing"},
        {"rescue", "support"},    {"firefighting", "local_fire_department"},
    };
    // A key that the table lacks gets the general icon, so a new category still shows something.
    return icons.value(key, "category");
}

}  // namespace tovrel
