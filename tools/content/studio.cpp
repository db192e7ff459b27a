/*
 * Turns knots into models and pictures, and keeps each result in a cache folder. The cache key
 * joins digests of the code that does the work with the input it works on, so a change to either
 * leads to another entry. Rope knots go from diagram to model to pictures, while neckties are
 * drawn straight from their moves.
 */
#include "content/studio.h"

#include <ctime>

#include "content/content_error.h"
#include "content/files.h"
#include "content/necktie/necktie_pictures.h"
#include "content/pictures/rope_pictures.h"
#include "content/rope/compiler.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/render/picture.h"

// The TOVREL_*_CODE texts are digests of the sources that do each kind of work; see cmake/content.cmake.

namespace tovrel::content {
namespace {

const QString ModelFile = "model.glb";
const QString ModelDigestFile = "digest";
const QString LookalikeFile = "lookalike";

/// The processor time of the calling thread, which the other threads' work does not disturb.
long long ThreadMicroseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // 2 s and 500,000 ns give 2,000,500 microseconds.
    return time.tv_sec * 1'000'000LL + time.tv_nsec / 1000;
}

}  // namespace

QString Studio::ModelFolder(const KnotSource& knot) {
    const QByteArray diagram = Files::Read(knot.diagramPath);
    return cache_.Get(TOVREL_TYING_CODE + diagram, [&](const QString& folder) {
        const long long started = ThreadMicroseconds();
        const QByteArray glb = rope::CompileKnot(QString::fromUtf8(diagram), knot.diagramPath);
        // Time and count are added only after compiling has succeeded, so a refused diagram adds
        // to neither.
        tyingMicroseconds_ += ThreadMicroseconds() - started;
        ++tied_;
        WriteIfChanged(Paths::Join(folder, ModelFile), glb);
        // Kept beside the model so that Pictures can form its key without reading the whole model.
        WriteIfChanged(Paths::Join(folder, ModelDigestFile), Sha256Hex(glb).toUtf8());
    });
}

QByteArray Studio::Model(const KnotSource& knot) {
    if (knot.diagramPath.isEmpty()) throw ContentError(knot.slug + " has no diagram");
    return Files::Read(Paths::Join(ModelFolder(knot), ModelFile));
}

// A knot without moves must have a diagram here; HasPictures tells whether a knot has either.
KnotPictures Studio::Pictures(const KnotSource& knot) {
    if (knot.IsNecktie()) {
        return CachedPictures(TOVREL_DRAWING_CODE TOVREL_NECKTIE_CODE + knot.Fact("moves").toUtf8(),
                              std::bind_front(DrawNecktiePictures, TieRecipe::Parse(knot.facts)));
    }
    // Going by the model, not the diagram, spares the drawing when a change leaves the rope as it was.
    const QByteArray model = Files::Read(Paths::Join(ModelFolder(knot), ModelDigestFile));
    // The model itself is read inside the callback, so only when there is something to draw.
    return CachedPictures(TOVREL_DRAWING_CODE + model,
                          [&](const QString& folder) { return DrawRopePictures(Model(knot), folder); });
}

void Studio::RequireToldApart(const KnotSource& knot, const KnotSource& lookalike) {
    const QByteArray claims = Files::Read(knot.diagramPath);
    const QByteArray shape = Files::Read(lookalike.diagramPath);
    // Both diagrams go in whole, each after its length, so that no two pairs can share ingredients.
    const QByteArray ingredients =
        TOVREL_TYING_CODE "lookalike " + QByteArray::number(claims.size()) + ' ' + claims + shape;
    // An "alike" verdict is stored like the other one and refused only afterwards, so asking again
    // about the same pair needs no new test.
    const QString folder = cache_.Get(ingredients, [&](const QString& draft) {
        const rope::LookalikeTest test = rope::TestLookalike(QString::fromUtf8(claims), knot.diagramPath,
                                                             QString::fromUtf8(shape), lookalike.diagramPath);
        // The verdict has the first line to itself, so the message below can cut it off:
        // "alike\nA\nB" leaves "A\nB".
        const QString verdict = (test.toldApart ? "told apart\n" : "alike\n") + test.findings.join('\n');
        WriteIfChanged(Paths::Join(draft, LookalikeFile), verdict.toUtf8());
    });
    const QString verdict = Files::ReadText(Paths::Join(folder, LookalikeFile));
    if (verdict.startsWith("alike")) {
        throw ContentError(QString("%1: every claim also holds for its look-alike %2:\n%3")
                               .arg(knot.slug, lookalike.slug, verdict.section('\n', 1)));
    }
}

KnotPictures Studio::CachedPictures(const QByteArray& ingredients, const Drawing& draw) {
    const QString folder = cache_.Get(ingredients, [&](const QString& draft) {
        // Asked inside the callback, so pictures that are already cached can be had without
        // OpenGL.
        if (!CanDraw3D()) throw ContentError("drawing needs OpenGL ES 3.0");
        WriteIfChanged(Paths::Join(draft, picture_file::Facts), ToJsonText(draw(draft)).toUtf8());
        ++drawn_;
    });
    // The facts are read back from the file even right after drawing, so new and cached pictures
    // take the same path.
    return {folder, FromJsonText<PictureFacts>(Files::ReadText(Paths::Join(folder, picture_file::Facts)))};
}

}  // namespace tovrel::content
