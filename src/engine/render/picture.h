#pragma once

#include <vector>

#include <QImage>
#include <QSize>

#include "engine/render/model.h"

namespace tovrel {

/// How a camera projects, and what it shows where there is nothing.
struct Lens {
    bool orthographic = false;
    /// From the bottom edge to the top one, in degrees.
    float fieldOfView = 40;
    /// Half the height that an orthographic view takes in.
    float orthographicSize = 1;
    float nearClip = 0.05F;
    float farClip = 200;
    Color background = Color::Clear();

    friend bool operator==(const Lens&, const Lens&) = default;
};

/// A studio set-up around one axis: a key light from above on the left, a weak fill from the right and a rim.
/// Turned like the camera, it shows which strand lies over which.
struct Lighting {
    QQuaternion rotation;
    Color color = Color::White();
    float intensity = 1;
    bool shadows = true;

    friend bool operator==(const Lighting&, const Lighting&) = default;
};

/// Everything that decides a picture but the things in it.
struct Shot {
    /// In pixels.
    QSize size;
    QVector3D position{0, 0, 5};
    QQuaternion rotation;
    Lens lens;
    Lighting lighting;
    /// Gives up smooth edges for half the time, in a picture that the next frame replaces.
    bool draft = false;

    /// Puts the camera at `from` and turns it, and the lighting, towards `target`.
    void Aim(QVector3D from, QVector3D target, QVector3D up = {0, 1, 0});
    /// From the world to clip space, for drawing marks over a picture.
    QMatrix4x4 ViewProjection() const;

    friend bool operator==(const Shot&, const Shot&) = default;
};

/// Whether this machine can draw 3D; it needs OpenGL ES 3.0, but no display. If not, the log says so once.
bool CanDraw3D();

/// While one lives, the process acts as if it had no graphics driver: nothing is drawn and CanDraw3D is false.
class Without3D {
public:
    Without3D();
    ~Without3D();
    Without3D(const Without3D&) = delete;
    Without3D& operator=(const Without3D&) = delete;
};

/// Draws into an image of Format_ARGB32_Premultiplied; a null image if 3D is unavailable.
/// Each thread that calls this keeps a graphics context of its own.
QImage DrawPicture(const std::vector<Surface>& surfaces, const Shot& shot);

}  // namespace tovrel
