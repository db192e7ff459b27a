/*
 * Parses the look-alike table line by line, stopping at the first bad line.
 */
#include "content/lookalikes.h"

#include <QSet>

#include "content/content_error.h"

namespace tovrel::content {

std::vector<QStringList> ReadLookalikes(const QString& text, const QString& fileName) {
    std::vector<QStringList> groups;
    int line = 0;
    for (const QString& content : text.split('\n')) {
        // Counted before blank lines are skipped, so messages give the true line.
        ++line;
        const QStringList names = content.section('#', 0, 0).split(' ', Qt::SkipEmptyParts);
        if (names.isEmpty()) continue;
        if (names.size() < 2) throw ContentError(fileName, line, "a knot needs a look-alike beside it");
        // The set drops repeats, so "a b a" leaves 2 of 3.
        if (QSet(names.begin(), names.end()).size() != names.size()) {
            throw ContentError(fileName, line, "a knot is named twice");
        }
        groups.push_back(names);
    }
    return groups;
}

}  // namespace tovrel::content
