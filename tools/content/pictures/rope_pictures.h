#pragma once

#include "content/pictures/knot_pictures.h"

namespace tovrel::content {

/// Fills `folder` with the bundle, both sheets and the thumbnail of a knot's model.
PictureFacts DrawRopePictures(const QByteArray& glb, const QString& folder);

}  // namespace tovrel::content
