/*
 * Places a build's pictures, models and texts in the packaged and host folders, and notes in a
 * manifest what the program must know of them. AddPictures has to be called for the knots before
 * Finish, because Finish adds the texts, removes every file that was not claimed, and then turns
 * the collected manifest into source. Anything added later would be absent from that source.
 */
#include "content/package/package.h"

#include "content/files.h"
#include "content/package/addresses.h"
#include "content/package/interface_documents.h"
#include "content/package/knot_records.h"
#include "engine/io/binary.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"

namespace tovrel::content {
namespace {

const QString SpriteFolder = "AssetBundles/sprite";

/// The knots whose models the settings page shows before anything is downloaded, and their resource names.
const QHash<QString, QString> PreviewModels{{"sheet-bend", "still-preview"}, {"figure-eight", "animated-preview"}};

QString CaptionResource(const QString& language) {
    // English has no suffix and `ph` is written as `fil`, which gives
    // `Resources/necktie_step_texts-fil.json`.
    const QString suffix = language == English ? "" : language == "ph" ? "-fil" : '-' + language;
    return "Resources/necktie_step_texts" + suffix + ".json";
}

}  // namespace

// Manifest is an aggregate, so `{version}` fills its first field; `version` has to stay first
// there.
Package::Package(const Sources& sources, const QString& folder, const QString& version)
    : sources_(sources),
      folder_(folder),
      packaged_(Paths::Join(folder, "packaged")),
      host_(Paths::Join(folder, "host")),
      manifest_{version} {}

void Package::AddPictures(const KnotSource& knot, const KnotPictures& pictures) {
    const QString address = ThumbnailAddress(knot);
    // The packaged file is named by a hash of the address that the knot's record gives as
    // `imageUrl`, so both must come from ThumbnailAddress. The host keeps the same picture under
    // its readable path.
    const QString stem = Sha1Hex(address.toUtf8());
    const QString thumbnail = Paths::Join(pictures.folder, picture_file::Thumbnail);
    packaged_.Copy(thumbnail, "KnotThumbnails/" + stem + ".png");
    host_.Copy(thumbnail, ThumbnailPath(knot));
    manifest_.thumbnails.push_back({address, stem, pictures.facts.thumbnailDigest});
    AddSheet(Paths::Join(pictures.folder, picture_file::TyingSheet), knot.Id(), pictures.facts.tying);

    if (knot.IsNecktie()) {
        packaged_.CopyFolder(Paths::Join(pictures.folder, picture_file::Views),
                             Paths::Join(SpriteFolder, "necktie", knot.Id()));
    } else {
        AddRopeFiles(knot, pictures);
    }
}

void Package::AddRopeFiles(const KnotSource& knot, const KnotPictures& pictures) {
    // The suffix keeps this sheet apart from the tying sheet, which has the bare id, should both
    // layouts give the same folder name.
    AddSheet(Paths::Join(pictures.folder, picture_file::RotateSheet), knot.Id() + "-rotate", pictures.facts.rotate);

    const QString bundle = Paths::Join(pictures.folder, picture_file::Bundle);
    host_.Copy(bundle, "PlatformBundles/manual/Android/" + knot.Id() + ".bundle");
    manifest_.bundles.push_back({knot.Id(), pictures.facts.bundleCrc});
    // Every rope knot's bundle goes to the host, but only the few preview models are also
    // packaged.
    if (PreviewModels.contains(knot.slug)) {
        packaged_.Copy(bundle, "Resources/models/" + PreviewModels[knot.slug] + ".bundle");
    }
}

void Package::AddSheet(const QString& source, const QString& name, const SheetLayout& layout) {
    packaged_.Copy(source, Paths::Join(SpriteFolder, layout.FolderName(), name + ".png"));
    manifest_.sheets.push_back(layout);
}

void Package::AddEdition(const QString& language, const Json& pages) {
    const Json records = KnotRecords(sources_, language);
    const Json edition{{"schema", 1}, {"language", language}, {"catalogue", records}, {"labels", pages}};
    // The digest is of the compressed bytes, exactly as they are written, and so can be compared
    // with the file before unpacking it.
    const QByteArray compressed = Gzip(edition.dump());
    packaged_.Write("KnotText/" + language + ".json.bytes", compressed);
    manifest_.editions.push_back({language, Sha256Hex(compressed)});

    host_.WriteJson("data/knots-" + language + ".json", records);
    host_.WriteJson("api/translations/app/" + language + ".json", pages);
    // Each record is also written by itself, under its id and language.
    for (const Json& record : records) {
        host_.WriteJson(Paths::Join("api/knots", record["id"].get<QString>(), language + ".json"), record);
    }
}

void Package::AddResources() {
    const InterfaceTexts& texts = sources_.Interface();
    // The first of Languages gets no locale document, so the order of that list matters. The
    // captions below are written for every language.
    for (const QString& language : Languages.sliced(1)) {
        packaged_.WriteJson("Resources/LocaleText/" + language + ".json", LocaleDocument(texts, language));
    }
    for (const QString& language : Languages) {
        packaged_.WriteJson(CaptionResource(language), NecktieCaptions(sources_, language));
    }
    packaged_.WriteJson("Resources/RopeTypes.json", RopeTypeEntries(texts));
    // These files land among the generated ones. A file with the same path as a generated resource
    // stops the build, since a path can be claimed only once.
    packaged_.CopyFolder(Paths::Join(sources_.Root(), "art"), "Resources/art");
    packaged_.CopyFolder(Paths::Join(sources_.Root(), "resources"), "Resources");
}

void Package::Finish() {
    Json pagesByLanguage;
    for (const QString& language : Languages) {
        // The reference is used only within this turn of the loop, before another language is
        // inserted.
        Json& pages = pagesByLanguage[language.toStdString()] = PageDocument(sources_.Interface(), language);
        AddEdition(language, pages);
    }
    packaged_.WriteJson("Resources/TovrelNewUICopy.json", pagesByLanguage);
    AddResources();
    host_.Write("update.txt", manifest_.version.toUtf8() + '\n');

    // Both folders must be complete by now, as anything unclaimed is deleted.
    packaged_.RemoveLeftovers();
    host_.RemoveLeftovers();
    // Written last because AddEdition adds to the manifest, and outside both folders so that
    // clearing them does not touch it.
    WriteIfChanged(Paths::Join(folder_, "generated/content_manifest.cpp"), ManifestSource(sources_, manifest_));
}

}  // namespace tovrel::content
