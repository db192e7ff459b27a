/*
 * Finds the packaged sheet of a knot, cuts it into cells and encodes a selection of them as one
 * animated GIF. The visible cells are counted first, a spread of their indexes is picked, and the
 * matching rectangles go to the encoder together with the sheet's pixels. The result lands in the
 * cache folder under a name made from the knot's id.
 */
#include "player/share/knot_gif.h"

#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "player/sheet/sheet_file.h"

namespace tovrel {

std::vector<int> ChooseFrames(int count, int maxFrames) {
    const int chosen = std::min(count, std::clamp(maxFrames, 1, 120));
    // At least 1, so that a single chosen frame computes 0 / 1 and not 0 / 0.
    const auto gaps = static_cast<float>(std::max(chosen - 1, 1));
    std::vector<int> indexes;
    indexes.reserve(static_cast<std::size_t>(std::max(chosen, 0)));
    // With 10 frames and a maximum of 4 there are 3 gaps, which gives the indexes 0, 3, 6 and 9.
    for (int i = 0; i < chosen; ++i) indexes.push_back(RoundToInt(static_cast<float>((count - 1) * i) / gaps));
    return indexes;
}

std::optional<QString> WriteKnotGif(const QString& knotId, int maxFrames, const SpriteGifEncoder::Options& options) {
    const std::optional<SheetFile> file = FindSheet(knotId);
    if (!file) return std::nullopt;
    const CutSheet sheet = Cut(*file);

    std::vector<QRect> frames;
    for (const int index : ChooseFrames(static_cast<int>(sheet.frames.size()), maxFrames)) {
        frames.push_back(sheet.frames[index].rect);
    }
    const QByteArray gif = SpriteGifEncoder::Encode(sheet.texture->Pixels(), frames, options);
    if (gif.isEmpty()) return std::nullopt;

    const QString path = CachePath("knot_" + knotId + ".gif");
    Files::AtomicWrite(path, gif);
    return path;
}

}  // namespace tovrel
