#pragma once

#include "content/rope/motion.h"
#include "engine/render/space.h"

namespace tovrel::rope {

/// What the clip shows: the whole drawing while the knot is tied, closing in on the knot as it tightens.
class Framing {
public:
    /// `tight` has the beads of `layout`.
    Framing(const Diagram& diagram, const Layout& layout, const Ropes& tight);

    /// Where the diagram stands in the model, from 0 before tightening to 1 after it.
    Placement At(double tightened) const;

private:
    struct Window {
        QVector3D centre;
        /// Diameters to a unit of the model.
        float span;
    };

    QQuaternion Rotation(double tightened) const;
    static Window Around(const Curve& points, const QQuaternion& rotation, float margin);

    View view_;
    Window loose_;
    Window tight_;
};

}  // namespace tovrel::rope
