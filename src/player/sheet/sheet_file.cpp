/*
 * Locates a packaged sprite sheet by name and cuts it into frames. FindSheet tries one folder for
 * each known cell size, and the folder that delivers the file also decides the cell size, which
 * travels on with the bytes. Cut decodes those bytes, checks that at least one cell fits, and uses
 * the digest of the file to choose how blank cells are searched and which prepared layout belongs
 * to it.
 */
#include "player/sheet/sheet_file.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/platform/device.h"
#include "model/content_manifest.h"

namespace tovrel {

bool CompleteCellSpriteSheets::Contains(const QString& sheetDigest) {
    return std::ranges::any_of(PreparedFrameManifest::CompleteSheets,
                               [&](const char* digest) { return sheetDigest == QLatin1String(digest); });
}

std::optional<SheetFile> FindSheet(const QString& name) {
    // The name becomes part of a path below, so it is checked before any path is built.
    if (!Paths::IsPlainFileName(name)) return std::nullopt;
    for (const QSize cell : PossibleResolutions) {
        const QString path = PackagedPath(Paths::Join("AssetBundles/sprite", ResolutionName(cell), name + ".png"));
        Log::Info("[Android Sprite] Trying: " + path);
        // A size of 0 moves on to the next folder without a warning.
        if (Files::Size(path) == 0) continue;
        try {
            SheetFile file{name, cell, Files::Read(path)};
            Log::Info(
                QString("[Android Sprite] Loaded: %1 (%2 bytes)").arg(path, QString::number(file.pngBytes.size())));
            return file;
        } catch (const FileError& error) {
            // A file that cannot be read does not end the search; the remaining folders are still
            // tried.
            Log::Warning("[SpriteSheet] Failed to load sprite PNG: " + path + ", error: " + ErrorText(error));
        }
    }
    return std::nullopt;
}

CutSheet Cut(const SheetFile& file) {
    const std::shared_ptr<Texture> texture = Texture::Decode(file.pngBytes);
    if (!texture) throw std::runtime_error("[SpriteSheet] Failed to create texture from data");
    texture->name = file.name;
    texture->mipmaps = false;

    const QImage& pixels = texture->Pixels();
    // A sheet 400 wide with cells 640 wide has 400 / 640 = 0 columns, so its grid is empty.
    if (GridOf(pixels.size(), file.cell).isEmpty()) {
        throw std::runtime_error(QString("[SpriteSheet] Sprite sheet '%1' is smaller than frame size %2.")
                                     .arg(file.name, ResolutionName(file.cell))
                                     .toStdString());
    }
    // Taken from the PNG bytes and not from the decoded pixels, so a sheet that is saved anew no
    // longer matches its entries even if it looks the same.
    const QString digest = Sha256Hex(file.pngBytes);
    return {texture, file.cell, VisibleCells(pixels, file.cell, CompleteCellSpriteSheets::Contains(digest)),
            FrameLayoutTable::Prepared().Find(digest, file.cell, pixels.size())};
}

}  // namespace tovrel
