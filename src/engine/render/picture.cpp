/*
 * Draws surfaces into an image through a painter that each thread makes on first use and keeps
 * until it ends. Where none can be made the thread holds null, which CanDraw3D reports as false,
 * and drawing yields a null image. A counter shared by all threads can hold drawing back as well.
 */
#include "engine/render/picture.h"

#include <atomic>
#include <mutex>

#include "engine/base/log.h"
#include "engine/render/gl/painter.h"

namespace tovrel {
namespace {

void ReportOnce(const gl::Error& error) {
    // One flag for the process: several threads that fail, in making a painter or in drawing, log
    // a single line between them.
    static std::once_flag reported;
    std::call_once(reported, [&] { Log::Warning(QString("[3D] Models cannot be shown: %1.").arg(error.what())); });
}

std::unique_ptr<gl::Painter> MakePainter() {
    try {
        return std::make_unique<gl::Painter>();
    } catch (const gl::Error& error) {
        ReportOnce(error);
        return nullptr;
    }
}

// A count and not a flag, so that Without3D objects may overlap: with two alive, the end of one
// still leaves 1.
std::atomic<int> withheld{0};

gl::Painter* ThreadPainter() {
    // A failure is kept too, as null, so a thread tries only once.
    thread_local const std::unique_ptr<gl::Painter> painter = MakePainter();
    return painter.get();
}

}  // namespace

void Shot::Aim(QVector3D from, QVector3D target, QVector3D up) {
    position = from;
    rotation = lighting.rotation = Facing(target - from, up);
}

QMatrix4x4 Shot::ViewProjection() const {
    // 800 by 400 gives 2. A height of 0 counts as 1 to avoid dividing by zero.
    const float aspect = static_cast<float>(size.width()) / static_cast<float>(std::max(size.height(), 1));
    QMatrix4x4 matrix;
    if (lens.orthographic) {
        const float half = lens.orthographicSize;
        matrix.ortho(-half * aspect, half * aspect, -half, half, lens.nearClip, lens.farClip);
    } else {
        matrix.perspective(lens.fieldOfView, aspect, lens.nearClip, lens.farClip);
    }
    // The inverse of the camera's placement. Each call multiplies on the right, so a point is
    // first moved by -position, then turned back, then projected.
    matrix.rotate(rotation.conjugated());
    matrix.translate(-position);
    return matrix;
}

bool CanDraw3D() {
    // The count is tested first, so no painter is made while drawing is withheld.
    return withheld == 0 && ThreadPainter() != nullptr;
}

Without3D::Without3D() {
    ++withheld;
}

Without3D::~Without3D() {
    --withheld;
}

QImage DrawPicture(const std::vector<Surface>& surfaces, const Shot& shot) {
    try {
        return CanDraw3D() ? ThreadPainter()->Draw(surfaces, shot) : QImage();
    } catch (const gl::Error& error) {
        ReportOnce(error);
        return {};
    }
}

}  // namespace tovrel
