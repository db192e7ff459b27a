#include "catalogue/lists/list_salvage.h"

#include <QRegularExpression>

#include "engine/io/json_record.h"

namespace tovrel {
namespace {

/// Builds as much of one JSON value as the text holds, and stops at the first fault or at the end of that value.
class PartialValue {
public:
    Json value;
    /// The value was complete: its end came before the text ran out or broke.
    bool whole = false;

    // The interface that the parser calls.

    bool null() { return Put(nullptr); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(Json::number_integer_t number) { return Put(number); }
    bool number_unsigned(Json::number_unsigned_t number) { return Put(number); }
    bool number_float(Json::number_float_t number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(text); }
    bool binary(Json::binary_t& bytes) { return Put(Json::binary(bytes)); }
    bool key(std::string& name) {
        key_ = name;
        return true;
    }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

private:
    Json* Place(Json item) {
        if (open_.empty()) {
            value = std::move(item);
            return &value;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) return &parent.emplace_back(std::move(item));
        return &(parent[key_] = std::move(item));
    }
    bool Put(Json item) {
        Place(std::move(item));
        whole = open_.empty();
        return !whole;
    }
    // Only the open containers are held, and nothing is added to a parent while its child is open, so the pointers
    // stay valid.
    bool Open(Json container) {
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        whole = open_.empty();
        return !whole;
    }

    std::vector<Json*> open_;
    std::string key_;
};

PartialValue ReadFrom(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    PartialValue reader;
    Json::sax_parse(utf8.cbegin(), utf8.cend(), &reader, nlohmann::detail::input_format_t::json, false);
    return reader;
}

/// The text from each record's start to the next one's. The writer puts "id" first in a knot and "listName" first in
/// a list, and a quote inside a text is always escaped, so these starts are found however the rest is broken.
struct Piece {
    bool isList = false;
    QString text;
};

std::vector<Piece> Pieces(const QString& text) {
    static const QRegularExpression RecordStart(R"re(\{\s*"(id|listName)"\s*:)re");
    std::vector<Piece> pieces;
    qsizetype start = -1;
    bool isList = false;
    for (const QRegularExpressionMatch& match : RecordStart.globalMatch(text)) {
        if (start >= 0) pieces.push_back({isList, text.sliced(start, match.capturedStart() - start)});
        start = match.capturedStart();
        isList = match.captured(1) == u"listName";
    }
    if (start >= 0) pieces.push_back({isList, text.sliced(start)});
    return pieces;
}

std::optional<KnotData> WholeKnot(const QString& piece) {
    const PartialValue read = ReadFrom(piece);
    if (!read.whole || !read.value.is_object()) return std::nullopt;
    try {
        auto knot = FromJson<KnotData>(read.value);
        if (!knot.id.isEmpty()) return knot;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

/// Whether the object at the start of `piece` ends and is followed by nothing but a comma, as a knot is that has
/// another after it in the same list. Braces inside texts do not count.
bool FollowedByAnotherKnot(const QString& piece) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (qsizetype at = 0; at < piece.size(); ++at) {
        const QChar c = piece[at];
        if (inText) {
            inText = escaped || c != u'"';
            escaped = !escaped && c == u'\\';
        } else if (c == u'"') {
            inText = true;
        } else if (c == u'{' || c == u'}') {
            depth += c == u'{' ? 1 : -1;
            if (depth == 0) return piece.sliced(at + 1).trimmed() == u",";
        }
    }
    return false;
}

/// The name of a list, which is readable as soon as its text has ended.
std::optional<QString> ListName(const QString& piece) {
    const PartialValue read = ReadFrom(piece);
    const Json& name = JsonMember(read.value, "listName");
    if (!name.is_string()) return std::nullopt;
    return QString::fromStdString(name.get<std::string>());
}

}  // namespace

KnotList SalvageFavorites(const QString& damagedJson) {
    KnotList knots;
    for (const Piece& piece : Pieces(damagedJson)) {
        if (const auto knot = piece.isList ? std::nullopt : WholeKnot(piece.text)) knots.push_back(*knot);
    }
    return knots;
}

std::vector<CustomKnotList> SalvageCustomLists(const QString& damagedJson) {
    std::vector<CustomKnotList> lists;
    // Knots that follow a list whose name is lost, or whose start is lost, belong to no list that can be named.
    bool inNamedList = false;
    for (const Piece& piece : Pieces(damagedJson)) {
        if (piece.isList) {
            const auto name = ListName(piece.text);
            inNamedList = name.has_value();
            if (inNamedList) lists.push_back({*name, {}});
        } else {
            if (const auto knot = inNamedList ? WholeKnot(piece.text) : std::nullopt)
                lists.back().knots.push_back(*knot);
            inNamedList = inNamedList && FollowedByAnotherKnot(piece.text);
        }
    }
    return lists;
}

}  // namespace tovrel
