/*
 * Finds entries by id and makes translated copies of them. Only the texts in the table change;
 * ids, kind, brand and tags stay as they are, so a copy can still be matched and looked up like
 * its source.
 */
#include "info/rope_types/rope_type.h"

#include <algorithm>

#include "frame/text/locale_text.h"

namespace tovrel {

RopeType RopeType::Localized() const {
    static constexpr std::pair<const char*, QString RopeType::*> Texts[] = {
        {"title", &RopeType::title},
        {"shortName", &RopeType::shortName},
        {"clue", &RopeType::clue},
        {"description", &RopeType::description},
        {"benefit", &RopeType::benefit},
        {"downsides", &RopeType::downsides},
        {"identity", &RopeType::identity},
        {"uses", &RopeType::uses},
        {"limitation", &RopeType::limitation},
        {"propertyScope", &RopeType::propertyScope},
        {"onlineLabel", &RopeType::onlineLabel},
        {"onlineNote", &RopeType::onlineNote},
    };
    RopeType copy = *this;
    for (const auto& [name, field] : Texts) copy.*field = LocaleText::RopeField(id, name, this->*field);
    return copy;
}

const RopeType* FindRopeType(const RopeTypes& entries, const QString& id) {
    // The first of several equal ids wins. The pointer leads into `entries` and lasts only as long
    // as that vector is unchanged.
    const auto found = std::ranges::find(entries, id, &RopeType::id);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace tovrel
