/*
 * Turns a view's folder of picture files into textures in play order. ViewReader gathers paths
 * relative to that folder, GroupIntoSteps sorts them into steps, and each file is then decoded and
 * shrunk to the size limit. Frames and step counts are filled side by side, so the counts always
 * add up to the number of frames.
 */
#include "player/necktie/necktie_files.h"

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "player/necktie/necktie_index.h"

namespace tovrel {
namespace {

const QString LogTag = "[necktieloader] ";

QString ViewFolder(const QString& knotId, const QString& view) {
    return PackagedPath(Paths::Join("AssetBundles/sprite/necktie", knotId, view));
}

class ViewReader {
public:
    ViewReader(QString folder, NecktieReadOptions options) : folder_(std::move(folder)), options_(options) {}

    NecktieFrames Read() const {
        const QStringList inFolders = PathsInStepFolders();
        NecktieFrames view;
        // The index is read only if the step folders hold no files at all. A single file there,
        // even one that is not a picture, is enough to pass the index over.
        for (const NecktieStepFiles& step : GroupIntoSteps(inFolders.isEmpty() ? PathsInIndex() : inFolders)) {
            int count = 0;
            for (const QString& frame : step.frames) {
                std::shared_ptr<Texture> texture = TryLoadFrame(Paths::Join(folder_, frame));
                // Only textures that were really made are counted. Counting files instead would
                // shift the start of every later step.
                if (!texture) continue;
                view.allFrames.push_back(std::move(texture));
                ++count;
            }
            // StepTimeline needs at least one frame in each step, so an empty one is dropped and
            // the later ones move up: without readable frames in "Step 2", "Step 3" is played as
            // the second step.
            if (count > 0) {
                view.stepFrameCounts.push_back(count);
                Debug(QString("%1: Loaded %2 frames").arg(step.name, QString::number(count)));
            } else if (options_.debug) {
                Log::Warning(LogTag + step.name + ": 0 valid frames (skipped)");
            }
        }
        return view;
    }

private:
    QStringList PathsInStepFolders() const {
        const QStringList steps = Files::ListFolders(folder_, "Step *");
        Debug(QString("Found %1 step folders in: %2").arg(steps.size()).arg(folder_));
        QStringList paths;
        for (const QString& step : steps) {
            for (const QString& file : Files::List(step)) {
                // Rebuilt as folder and file name, such as "Step 1/01.png", the form that
                // GroupIntoSteps expects and that Read joins to the view folder again.
                paths.append(Paths::Join(Paths::FileName(step), Paths::FileName(file)));
            }
        }
        return paths;
    }

    // A failure is logged and gives an empty list, so the view ends up without frames instead of
    // throwing at the caller.
    QStringList PathsInIndex() const {
        const QString path = Paths::Join(folder_, "index.txt");
        try {
            const QString text = Files::ReadText(path);
            QStringList lines = UsableIndexLines(text);
            if (lines.isEmpty()) {
                Log::Error(LogTag + "index.txt " +
                           (IsBlank(text) ? "was empty or missing: " : "contained no usable lines: ") + path);
            }
            return lines;
        } catch (const FileError& error) {
            Log::Error(LogTag + "Failed to read index.txt at " + path + ": " + ErrorText(error));
            return {};
        }
    }

    std::shared_ptr<Texture> TryLoadFrame(const QString& path) const {
        try {
            if (const std::shared_ptr<Texture> decoded = Texture::Decode(Files::Read(path))) {
                return Texture::Make(DownscaleIfNeeded(decoded->Pixels(), options_.maxNecktieTextureSize),
                                     Paths::FileName(path));
            }
            Debug("Failed to decode image: " + path);
        } catch (const FileError& error) {
            Debug(error.IsMissing() ? "File not found: " + path
                                    : "Failed reading file: " + path + " - " + ErrorText(error));
        }
        return nullptr;
    }

    void Debug(const QString& line) const {
        if (options_.debug) Log::Info(LogTag + line);
    }

    QString folder_;
    NecktieReadOptions options_;
};

}  // namespace

bool HasNecktieView(const QString& knotId, const QString& view) {
    // The id becomes a folder name in the path, so it is checked before the file system is asked.
    return Paths::IsPlainFileName(knotId) && Files::Exists(Paths::Join(ViewFolder(knotId, view), "index.txt"));
}

NecktieFrames ReadNecktieView(const QString& knotId, const QString& view, const NecktieReadOptions& options) {
    if (!Paths::IsPlainFileName(knotId)) return {};
    return ViewReader(ViewFolder(knotId, view), options).Read();
}

QImage DownscaleIfNeeded(const QImage& picture, int limit) {
    const int longest = std::max(picture.width(), picture.height());
    if (limit <= 0 || longest <= limit) return picture;
    // For 2000 x 3000 and a limit of 1024 the factor is about 0.341, which gives 683 x 1024. The
    // lower bound of 1 keeps a very thin picture, say 4000 x 1, from rounding to a side of 0.
    const float factor = static_cast<float>(limit) / static_cast<float>(longest);
    const auto side = [factor](int pixels) { return std::max(1, RoundToInt(factor * static_cast<float>(pixels))); };
    return picture.scaled(side(picture.width()), side(picture.height()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace tovrel
