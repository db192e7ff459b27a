/*
 * Turns UTF-8 text into Json documents and back, and serves the record templates with field names
 * and shape errors. Text is scanned for its nesting first and only then parsed, and the library's
 * parse exceptions leave as JsonError.
 */
#include "engine/io/json.h"

#include "engine/io/json_record.h"

namespace tovrel {
namespace {

constexpr int MaxDepth = 64;

/// Copying, comparing and printing a document recurse, so its depth is bounded before it is built.
bool IsTooDeep(const QByteArray& utf8) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < utf8.size() && depth <= MaxDepth; ++i) {
        const char c = utf8[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') ++i;
        } else {
            // Each comparison counts as 0 or 1, so an opener adds one and a closer takes one away.
            // The 64th open level passes and the 65th ends the loop.
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > MaxDepth;
}

}  // namespace

Json ParseJsonBytes(const QByteArray& utf8) {
    if (IsTooDeep(utf8)) throw JsonError("The document is nested too deeply");
    try {
        return Json::parse(utf8.begin(), utf8.end());
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

Json ParseJson(const QString& text) {
    return ParseJsonBytes(text.toUtf8());
}

std::optional<Json> TryParseJson(const QString& text) {
    try {
        return ParseJson(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

QString JsonText(const Json& json, int indent) {
    // Invalid UTF-8 inside a string is written as the replacement character, where the library's
    // default would throw.
    return QString::fromStdString(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

const Json& JsonMember(const Json& json, const QString& key) {
    // A static null gives the returned reference something lasting to point at. A found member
    // lives inside `json`, so that document must outlive the reference.
    static const Json none;
    const auto found = json.find(key.toStdString());
    return found == json.end() ? none : *found;
}

QString JsonScalarText(const Json& json) {
    if (json.is_string()) return json.get<QString>();
    return json.is_number() || json.is_boolean() ? JsonText(json) : QString();
}

bool JsonEquivalent(const Json& a, const Json& b) {
    if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), JsonEquivalent);
    if (!a.is_object() || !b.is_object()) return a == b;
    for (const auto& member : a.items()) {
        const auto other = b.find(member.key());
        if (other == b.end() || !JsonEquivalent(member.value(), *other)) return false;
    }
    // Each key of `a` was found in `b` by now, so equal sizes rule out further keys in `b`.
    return a.size() == b.size();
}

std::string json_detail::TakeName(std::string_view& names) {
    std::string name(names.substr(0, names.find_first_of(", ")));
    // For "id, name" the name is "id" and the search from 2 stops at 4, leaving "name". After the
    // last name the search finds nothing, and the minimum clamps that to the size, leaving an
    // empty list.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

void json_detail::Expect(bool holds, const char* shape, const Json& found) {
    if (!holds) throw JsonError(std::string("Expected ") + shape + " but found " + found.type_name());
}

}  // namespace tovrel
