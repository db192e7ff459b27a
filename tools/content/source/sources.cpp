/*
 * Reads the interface texts and then every knot folder, checks the knots against each other and
 * splits them into those with pictures and those without. A refusal leaves the constructor as an
 * exception, so a Sources that exists has passed these checks.
 */
#include "content/source/sources.h"

#include <algorithm>

#include <QDir>

#include "content/content_error.h"

namespace tovrel::content {
namespace {

void CheckUnique(const std::vector<KnotSource>& knots, const QString& key) {
    QHash<QString, QString> owners;
    for (const KnotSource& knot : knots) {
        const TextEntry& entry = knot.facts.Require(key);
        if (owners.contains(entry.raw)) knot.facts.Refuse(entry, "is already taken by " + owners[entry.raw]);
        owners.insert(entry.raw, knot.slug);
    }
}

void CheckReferences(const KnotSource& knot, const QStringList& slugs) {
    for (const char* key : {"variations", "similar"}) {
        for (const QString& slug : knot.Facts(key)) {
            if (slug == knot.slug || !slugs.contains(slug)) {
                knot.facts.Refuse(knot.facts.Require(key), "names \"" + slug + "\", which is no other knot");
            }
        }
    }
}

}  // namespace

// interface_ is built from root_, so root_ must stay declared before it.
Sources::Sources(QString root) : root_(std::move(root)), interface_(root_) {
    if (!QDir(root_).exists()) throw ContentError(root_ + ": no such folder");

    const QStringList slugs = QDir(root_ + "/knots").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::vector<KnotSource> knots;
    for (const QString& slug : slugs) {
        knots.emplace_back(root_, slug, interface_);
        // The folder names are enough for this check, so a knot may refer to one that is read
        // later.
        CheckReferences(knots.back(), slugs);
    }
    // Done before the split, so a draft cannot share an id or number with a catalogue knot.
    CheckUnique(knots, "id");
    CheckUnique(knots, "number");

    std::ranges::sort(knots, {}, [](const KnotSource& knot) { return knot.Fact("number"); });
    // Moving the knots in sorted order leaves both lists sorted by number.
    for (KnotSource& knot : knots) (knot.HasPictures() ? catalogue_ : drafts_).push_back(std::move(knot));
}

const KnotSource* Sources::Find(const QString& slug) const {
    const auto found = std::ranges::find(catalogue_, slug, &KnotSource::slug);
    return found == catalogue_.end() ? nullptr : &*found;
}

}  // namespace tovrel::content
