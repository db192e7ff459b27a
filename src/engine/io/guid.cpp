#include "engine/io/guid.h"

#include <QRegularExpression>
#include <QUuid>

namespace tovrel {

QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString NewGuidDigits() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

std::optional<QString> ParseGuid(const QString& text) {
    static const QRegularExpression forms(QRegularExpression::anchoredPattern(
        R"([0-9a-f]{32}|([0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12})|\{(?1)\}|\((?1)\))"));
    static const QRegularExpression punctuation("[^0-9a-f]");

    QString guid = text.trimmed().toLower();
    if (!forms.match(guid).hasMatch()) return std::nullopt;
    guid.remove(punctuation);
    for (const int position : {8, 13, 18, 23}) guid.insert(position, u'-');
    return guid;
}

}  // namespace tovrel
