/*
 * Reads one knot's folder into its facts, its texts in every language and the path of its diagram,
 * and throws at the first entry that breaks a rule. The facts are checked before the texts, and
 * both checks need a finished InterfaceTexts to look up category and type keys. References to
 * other knots are stored but not checked here, since those knots may not have been read yet.
 */
#include "content/source/knot_source.h"

#include <QFile>
#include <QRegularExpression>

namespace tovrel::content {
namespace {

const QStringList FactKeys{"id",         "number",  "categories", "types", "abok",
                           "variations", "similar", "article",    "video", "moves"};
const QStringList RequiredTexts{"name", "summary", "description"};
const QStringList OptionalTexts{"other-names", "tags", "features", "advantages", "disadvantages", "safety"};

void CheckFacts(const TextFile& facts, const InterfaceTexts& interface) {
    static const QRegularExpression guid("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$");
    // Leading zeros make text order equal number order, which Sources relies on when it sorts:
    // "007" comes before "045".
    static const QRegularExpression number("^[0-9]{3}$");

    for (const TextEntry& entry : facts.Entries()) {
        if (!entry.section.isEmpty() || !FactKeys.contains(entry.key)) facts.Refuse(entry, "is no key of a knot file");
    }
    if (const TextEntry& id = facts.Require("id"); !guid.match(id.raw).hasMatch()) {
        facts.Refuse(id, "must be a lower-case GUID");
    }
    if (const TextEntry& given = facts.Require("number"); !number.match(given.raw).hasMatch()) {
        facts.Refuse(given, "must be three digits");
    }
    for (const QString& kind : {section::Categories, section::Types}) {
        // The section names of groups.txt double as fact keys here. Either fact may be absent,
        // which leaves nothing to check.
        const TextEntry* entry = facts.Find({}, kind);
        for (const QString& key : entry ? entry->List() : QStringList()) {
            if (!interface.HasGroup(kind, key)) facts.Refuse(*entry, "names \"" + key + "\", which groups.txt lacks");
        }
    }
}

void CheckTexts(const TextFile& texts, const InterfaceTexts& interface) {
    for (const TextEntry& entry : texts.Entries()) {
        if (!entry.section.isEmpty()) texts.Refuse(entry, "stands in a section, and a knot's texts have none");
        if (entry.key.startsWith(UseCasePrefix)) {
            // "use.climbing" is looked up as the category "climbing".
            if (!interface.HasGroup(section::Categories, entry.key.sliced(UseCasePrefix.size()))) {
                texts.Refuse(entry, "names a category that groups.txt lacks");
            }
        } else if (RequiredTexts.contains(entry.key)) {
            // A translation may leave a required text out, but may not give it empty.
            if (entry.raw.isEmpty()) texts.Refuse(entry, "is empty");
        } else if (!OptionalTexts.contains(entry.key)) {
            texts.Refuse(entry, "is no text of a knot");
        }
    }
}

}  // namespace

KnotSource::KnotSource(const QString& root, const QString& slug, const InterfaceTexts& interface)
    : slug(slug), facts(TextFile::Read(root + "/knots/" + slug + "/knot")), texts(root, "knots/" + slug + "/%1.txt") {
    CheckFacts(facts, interface);
    // A missing file reads as empty, so this also refuses a knot that has no English file.
    for (const QString& key : RequiredTexts) texts.File(English).Require(key);
    for (const QString& language : Languages) CheckTexts(texts.File(language), interface);
    if (const QString path = root + "/knots/" + slug + "/diagram"; QFile::exists(path)) diagramPath = path;
}

QString KnotSource::Fact(const QString& key) const {
    const TextEntry* entry = facts.Find({}, key);
    return entry ? entry->Text() : QString();
}

QStringList KnotSource::Facts(const QString& key) const {
    const TextEntry* entry = facts.Find({}, key);
    return entry ? entry->List() : QStringList();
}

}  // namespace tovrel::content
