/*
 * Checks the text of a knot record, turns a record into one for the catalogue and forms the
 * address it is fetched from.
 */
#include "info/record/info_record.h"

#include "engine/io/text.h"
#include "frame/addresses.h"

namespace tovrel {

bool IsValidKnotInfoJson(const QString& json, const std::optional<QString>& expectedKnotId) {
    const auto record = TryFromJsonText<KnotInfoData>(json);
    // Without an expected id the record's id is compared with itself and passes. If "12" is
    // expected, a record for "13" is refused.
    return record && !record->id.isEmpty() && record->id == expectedKnotId.value_or(record->id);
}

KnotData KnotInfoToKnotData(const KnotInfoData& record) {
    KnotData knot;
    knot.id = record.id;
    knot.name = record.name;
    knot.imageUrl = record.imageUrl;
    knot.web3dModelUrl = record.web3dModelUrl;
    knot.internalId = record.internalId;
    knot.abok = record.abok;
    knot.status = "";
    knot.isMobileModelUploaded = "";
    knot.category = record.category;
    knot.types = record.types;
    knot.otherNames = record.otherNames;
    return knot;
}

QString KnotInfoUrl(const QString& knotId, const QString& language) {
    // Both values are escaped, so that a slash or an ampersand in them cannot change the path or
    // add a parameter.
    return Addresses::Current().apiHost + "/api/knots/" + EscapeUrl(knotId) + "?lang=" + EscapeUrl(language);
}

}  // namespace tovrel
