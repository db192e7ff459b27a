#pragma once

#include "content/necktie/moves.h"
#include "content/pictures/knot_pictures.h"

namespace tovrel::content {

/// Fills `folder` with a necktie's thumbnail and its two views, each in step folders with an index.
PictureFacts DrawNecktiePictures(const TieRecipe& recipe, const QString& folder);

}  // namespace tovrel::content
