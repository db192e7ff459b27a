/*
 * Looks up methods and fields by linear search in the order they were added, so the first entry
 * that fits wins, even where a later one also would.
 */
#include "engine/scene/members.h"

namespace tovrel {

bool Members::Call(Component& receiver, const QString& name, const Arguments& arguments) const {
    for (const Method& method : methods_) {
        if (method.name != name || method.parameterCount != arguments.size() || !method.belongsTo(receiver)) continue;
        method.call(receiver, arguments);
        return true;
    }
    return false;
}

std::any Members::Get(Component& owner, const QString& name) const {
    for (const Field& field : fields_) {
        if (field.name == name && field.belongsTo(owner)) return field.read(owner);
    }
    return {};
}

}  // namespace tovrel
