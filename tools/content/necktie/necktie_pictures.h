#pragma once

#include "content/necktie/moves.h"
#include "content/pictures/knot_pictures.h"

namespace tovrel::content {

/// Fills `folder` with a necktie's thumbnail, its two views in step folders with an index each, and the sprite sheet
/// that it is shared from.
PictureFacts DrawNecktiePictures(const TieRecipe& recipe, const QString& folder);

}  // namespace tovrel::content
