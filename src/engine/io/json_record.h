#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/io/json.h"

/// Makes a struct a JSON record whose keys are the names of the listed fields:
///
///     struct Note {
///         QString text;
///         QStringList tags;
///         TOVREL_JSON_FIELDS(text, tags)
///     };
///
/// A field is text, a number, a bool, an enumeration (as its number), a Json, another record, or a vector, QList,
/// optional, shared_ptr or QString-keyed std::map of these. Every field is written, in the listed order. On
/// reading, a missing or null value leaves the field's default, unknown keys are ignored, null entries of a list are
/// dropped, a number or bool is accepted as text, and any other mismatch throws JsonError.
#define TOVREL_JSON_FIELDS(...)                                 \
    static constexpr std::string_view JsonNames = #__VA_ARGS__; \
    auto JsonFields() {                                         \
        return std::tie(__VA_ARGS__);                           \
    }                                                           \
    auto JsonFields() const {                                   \
        return std::tie(__VA_ARGS__);                           \
    }

namespace tovrel {
namespace json_detail {

template <class T>
concept Record = requires {
    T::JsonNames;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Removes and returns the first name of a list such as "id, name".
std::string TakeName(std::string_view& names);
void Expect(bool holds, const char* shape, const Json& found);

template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    std::string_view names = T::JsonNames;
    std::apply([&](auto&... field) { (visit(TakeName(names), field), ...); }, record.JsonFields());
}

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, QString> || std::same_as<T, Json>) {
        return Json(value);
    } else if constexpr (Optional<T> || Shared<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const std::string& name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value) object[key.toStdString()] = ToJson(entry);
        return object;
    } else {
        Json array = Json::array();
        for (const auto& entry : value) array.push_back(ToJson(entry));
        return array;
    }
}

/// Overwrites the parts of `value` that `json` has.
template <class T>
void ReadJson(const Json& json, T& value) {
    using namespace json_detail;
    if (json.is_null()) return;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, QString>) {
        Expect(json.is_primitive(), "text", json);
        value = JsonScalarText(json);
    } else if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<quint64>())
                                         : json.is_number_integer() && std::in_range<T>(json.get<qint64>()),
               "a whole number in range", json);
        value = json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        Expect(json.is_number(), "a number", json);
        value = json.get<T>();
    } else if constexpr (Optional<T>) {
        ReadJson(json, value.emplace());
    } else if constexpr (Shared<T>) {
        auto target = std::make_shared<std::remove_const_t<typename T::element_type>>();
        ReadJson(json, *target);
        value = std::move(target);
    } else if constexpr (Record<T>) {
        Expect(json.is_object(), "an object", json);
        ForEachField(value, [&](const std::string& name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) ReadJson(*found, field);
        });
    } else if constexpr (Map<T>) {
        Expect(json.is_object(), "an object", json);
        value.clear();
        for (const auto& member : json.items()) ReadJson(member.value(), value[QString::fromStdString(member.key())]);
    } else {
        Expect(json.is_array(), "a list", json);
        value.clear();
        for (const Json& entry : json) {
            if (!entry.is_null()) ReadJson(entry, value.emplace_back());
        }
    }
}

/// Throws JsonError, also when `json` itself is null.
template <class T>
T FromJson(const Json& json) {
    json_detail::Expect(!json.is_null(), "a value", json);
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T FromJsonText(const QString& text) {
    return FromJson<T>(ParseJson(text));
}

template <class T>
std::optional<T> TryFromJsonText(const QString& text) {
    try {
        return FromJsonText<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Compact, or indented by `indent` blanks a level.
template <class T>
QString ToJsonText(const T& value, int indent = -1) {
    return JsonText(ToJson(value), indent);
}

}  // namespace tovrel
