#pragma once

#include <optional>
#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

/// Lets a QString go into a document (`json["name"] = name`) and come out (`json.get<QString>()`).
template <>
struct nlohmann::adl_serializer<QString> {
    template <class Document>
    static void to_json(Document& json, const QString& text) {
        json = text.toStdString();
    }
    template <class Document>
    static void from_json(const Document& json, QString& text) {
        text = QString::fromStdString(json.template get_ref<const std::string&>());
    }
};

namespace tovrel {

/// A JSON document whose objects keep their keys in order.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value of the wrong shape.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws JsonError for malformed text and for nesting deeper than 64 levels.
Json ParseJson(const QString& text);
Json ParseJsonBytes(const QByteArray& utf8);
std::optional<Json> TryParseJson(const QString& text);

/// Compact, or indented by `indent` blanks a level.
QString JsonText(const Json& json, int indent = -1);

/// The member `key`; a null value when there is none or `json` is no object.
const Json& JsonMember(const Json& json, const QString& key);
/// A string as it is, a number or boolean as written, anything else as empty text.
QString JsonScalarText(const Json& json);
/// Deep comparison in which the order of keys does not count.
bool JsonEquivalent(const Json& a, const Json& b);

}  // namespace tovrel
