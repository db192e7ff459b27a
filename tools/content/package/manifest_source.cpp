/*
 * Writes the C++ source that defines the constants and tables of the content manifest. Small
 * helpers turn values into literals, rows and whole definitions, and three functions apply them to
 * the catalogue, the packaged files and the prepared frames. ManifestSource joins the parts inside
 * one namespace.
 */
#include "content/package/manifest_source.h"

#include <algorithm>

#include "engine/io/hash.h"

namespace tovrel::content {
namespace {

QString Literal(const QString& text) {
    // A raw string needs no escapes for quotes, backslashes or line breaks. The text must not
    // itself contain the closing mark `)text"`.
    return "R\"text(" + text + ")text\"";
}

QString Braced(const QStringList& fields) {
    return '{' + fields.join(", ") + '}';
}

/// Defines the span `member` over an array of `rows`, each of `type`.
QString Table(const QString& type, const QString& member, const QStringList& rows) {
    // A plain variable cannot have `::` in its name, so `CatalogueManifest::Types` is backed by an
    // array named `CatalogueManifestTypes`. The array is written first because the span refers to
    // it.
    const QString array = QString(member).remove("::");
    // The values go into a single `arg` call, which fills all places in one pass. With chained
    // calls, a `%2` inside a row's text would be taken for a place. The doubled braces are for
    // std::array and the array within it.
    return QString("constexpr std::array<%1, %2> %3{{\n%4\n}};\nconstinit const std::span<%1 const> %5 = %3;\n\n")
        .arg(type, QString::number(rows.size()), array, rows.join(",\n"), member);
}

QString Constant(const QString& type, const QString& member, const QString& value) {
    // `const` follows the type so that with `const char*` the pointer itself is constant too.
    return QString("%1 const %2 = %3;\n\n").arg(type, member, value);
}

template <class Range, class Format>
QStringList Rows(const Range& range, Format format) {
    QStringList rows;
    for (const auto& item : range) rows.append(format(item));
    return rows;
}

QStringList GroupRows(const Sources& sources, const QString& kind) {
    QStringList rows;
    for (const TextEntry& group : sources.Interface().Groups().EnglishEntries()) {
        if (group.section != kind) continue;
        // A knot counts once in each of its groups, so the counts may add up to more than the
        // catalogue. A group that no knot names keeps its row, with 0.
        const auto count = std::ranges::count_if(
            sources.Catalogue(), [&](const KnotSource& knot) { return knot.Facts(kind).contains(group.key); });
        // The English entry of a group must list at least two texts, as both are read by index.
        const QStringList texts = group.List();
        rows.append(Braced({Literal(group.key), Literal(texts[0]), Literal(texts[1]), QString::number(count)}));
    }
    return rows;
}

QStringList IdsWithoutModel(const Sources& sources) {
    QStringList ids;
    for (const KnotSource& knot : sources.Catalogue()) {
        if (knot.IsNecktie()) ids.append(Literal(knot.Id()));
    }
    return ids;
}

QString CatalogueDefinitions(const Sources& sources) {
    return Constant("int", "BundledTextManifest::KnotCount", QString::number(sources.Catalogue().size())) +
           Table("CatalogueManifest::Group", "CatalogueManifest::Categories", GroupRows(sources, section::Categories)) +
           Table("CatalogueManifest::Group", "CatalogueManifest::Types", GroupRows(sources, section::Types)) +
           Table("const char*", "CatalogueManifest::KnotIdsWithoutModel", IdsWithoutModel(sources));
}

QString FileDefinitions(const Manifest& manifest) {
    const auto edition = [](const Manifest::Edition& entry) {
        return Braced({Literal(entry.language), Literal(entry.digest)});
    };
    const auto thumbnail = [](const Manifest::Thumbnail& entry) {
        return Braced({Literal(entry.address), Literal(entry.stem), Literal(entry.digest)});
    };
    const auto bundle = [](const Manifest::Bundle& entry) {
        // The suffix makes the literal unsigned, as a checksum such as 4000000000 does not fit in
        // an int.
        return Braced({Literal(entry.knotId), QString::number(entry.crc) + 'U'});
    };
    return Table("BundledTextManifest::Entry", "BundledTextManifest::Hashes", Rows(manifest.editions, edition)) +
           Table("BundledThumbnailManifest::Entry", "BundledThumbnailManifest::Files",
                 Rows(manifest.thumbnails, thumbnail)) +
           Table("ModelBundleManifest::Entry", "ModelBundleManifest::Crcs", Rows(manifest.bundles, bundle));
}

QString FrameDefinitions(const Manifest& manifest) {
    QStringList complete;
    for (const SheetLayout& sheet : manifest.sheets) {
        if (sheet.needsFullScan) complete.append(Literal(sheet.digest));
    }
    // The digest below is taken from the same bytes that are written out as Data, so the two have
    // to come from one table.
    const QByteArray table = FrameLayoutTable(manifest.sheets, manifest.version);
    // `char` may be signed: without the cast, byte 0xFF would be written as -1, which an `unsigned
    // char` in a braced list does not accept. With it, the row reads 255.
    const QStringList bytes = Rows(table, [](char byte) { return QString::number(uchar(byte)); });
    return Constant("const char*", "PreparedFrameManifest::Version", Literal(manifest.version)) +
           Constant("const char*", "PreparedFrameManifest::Digest", Literal(Sha256Hex(table))) +
           Table("const char*", "PreparedFrameManifest::CompleteSheets", complete) +
           Table("unsigned char", "PreparedFrameManifest::Data", bytes);
}

}  // namespace

QByteArray ManifestSource(const Sources& sources, const Manifest& manifest) {
    const QString head =
        "// Written by tovrel-content.\n\n#include <array>\n\n#include \"model/content_manifest.h\"\n\n"
        "namespace tovrel {\n\n";
    return (head + CatalogueDefinitions(sources) + FileDefinitions(manifest) + FrameDefinitions(manifest) + "}\n")
        .toUtf8();
}

}  // namespace tovrel::content
