#pragma once

#include <QImage>

#include "content/rope/drawing.h"

namespace tovrel::rope {

/// The diagram on squared paper, with its waypoints, marks and numbered crossings.
QImage DrawPlan(const Diagram& diagram, const Drawing& drawing, QSize size);

}  // namespace tovrel::rope
