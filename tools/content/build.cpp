/*
 * Turns the sources into the output folder in three stages: draw all pictures, test the
 * look-alikes, then write the package. The first two spread their work over a thread pool and
 * gather failures under a lock, so that one error can name them all. Each stage starts only when
 * the one before has passed, so a knot that cannot be drawn is reported before any look-alikes are
 * compared.
 */
#include "content/build.h"

#include <mutex>

#include <QThreadPool>

#include "content/content_error.h"
#include "content/lookalikes.h"
#include "content/package/package.h"
#include "engine/io/files.h"

namespace tovrel::content {
namespace {

std::vector<KnotPictures> PictureAll(const std::vector<KnotSource>& knots, Studio& studio, const Progress& progress) {
    // Sized beforehand, so each worker fills its own slot without a lock and nothing moves under
    // it.
    std::vector<KnotPictures> pictures(knots.size());
    QStringList failures;
    std::mutex reporting;
    int done = 0;
    const int drawnBefore = studio.Drawn();

    QThreadPool workers;
    for (size_t index = 0; index < knots.size(); ++index) {
        // `index` is copied because the loop goes on changing it. The rest may be captured by
        // reference, since `waitForDone` comes before the locals go.
        workers.start([&, index] {
            const QString& slug = knots[index].slug;
            try {
                pictures[index] = studio.Pictures(knots[index]);
                // Held during `progress` too, which is what keeps its calls one at a time.
                const std::scoped_lock lock(reporting);
                ++done;
                // A build with nothing to draw has nothing to report.
                if (studio.Drawn() > drawnBefore) progress(QString("[%1/%2] %3").arg(done).arg(knots.size()).arg(slug));
            } catch (const std::exception& error) {
                // Unwinding has already released the lock taken in the `try`, so this cannot
                // deadlock. The exception must stop here, as it may not leave a pool thread.
                const std::scoped_lock lock(reporting);
                failures.append(slug + ": " + ErrorText(error));
            }
        });
    }
    workers.waitForDone();

    // Workers finish in any order; sorting gives the same message for the same failures.
    failures.sort();
    if (!failures.isEmpty()) throw ContentError(failures.join('\n'));
    return pictures;
}

/// The pairs of the look-alike table in which both knots are in the catalogue; the others are only tested.
std::vector<std::pair<const KnotSource*, const KnotSource*>> LookalikePairs(const Sources& sources) {
    const QString path = Paths::Join(sources.Root(), "lookalikes");
    std::vector<std::pair<const KnotSource*, const KnotSource*>> pairs;
    if (!Files::Exists(path)) return pairs;
    for (const QStringList& group : ReadLookalikes(Files::ReadText(path), path)) {
        for (const QString& slug : group) {
            for (const QString& other : group) {
                // Both orders are kept, because each knot's claims are tested against the other's
                // rope: a group of three gives six pairs.
                const KnotSource* knot = sources.Find(slug);
                const KnotSource* lookalike = sources.Find(other);
                if (slug == other || !knot || !lookalike || knot->diagramPath.isEmpty()) continue;
                if (!lookalike->diagramPath.isEmpty()) pairs.emplace_back(knot, lookalike);
            }
        }
    }
    return pairs;
}

/// Fails, naming both knots, where the claims of a knot also hold for one of its look-alikes.
void TellLookalikesApart(const Sources& sources, Studio& studio) {
    const auto pairs = LookalikePairs(sources);
    QStringList failures;
    std::mutex reporting;
    QThreadPool workers;
    for (const auto& [knot, lookalike] : pairs) {
        workers.start([&, knot, lookalike] {
            try {
                studio.RequireToldApart(*knot, *lookalike);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(reporting);
                failures.append(ErrorText(error));
            }
        });
    }
    workers.waitForDone();
    failures.sort();
    if (!failures.isEmpty()) throw ContentError(failures.join('\n'));
}

}  // namespace

void Build(const Sources& sources, Studio& studio, const QString& outputFolder, const Progress& progress) {
    if (const size_t waiting = sources.Drafts().size()) {
        progress(QString("Knots left out for want of a diagram: %1").arg(waiting));
    }
    const std::vector<KnotSource>& knots = sources.Catalogue();
    const std::vector<KnotPictures> pictures = PictureAll(knots, studio, progress);
    TellLookalikesApart(sources, studio);
    // Zero skips the report and, with it, the division by `tied`. Four knots in 10 s print as 10.0
    // s and 2.50 s a knot.
    if (const int tied = studio.Tied()) {
        progress(QString("Tied %1 knots in %2 s of processor time, %3 s a knot")
                     .arg(tied)
                     .arg(studio.TyingSeconds(), 0, 'f', 1)
                     .arg(studio.TyingSeconds() / tied, 0, 'f', 2));
    }

    // The output folder is first used here, after everything that can reject a knot above.
    Package package(sources, outputFolder, TOVREL_VERSION);
    for (size_t index = 0; index < knots.size(); ++index) package.AddPictures(knots[index], pictures[index]);
    package.Finish();
}

}  // namespace tovrel::content
