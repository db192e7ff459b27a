#pragma once

#include <QString>

#include "engine/scene/scene_object.h"

namespace tovrel {

/// The paths of the parts of a knot row. A row may lack any of them.
namespace RowPart {
constexpr const char* Background = "btn-bg";
constexpr const char* Title = "btn-title";
/// Never shown. Whoever is handed a row reads its knot from this label.
constexpr const char* Id = "btn-id";
constexpr const char* Description = "btn-type";
constexpr const char* AbokCaption = "btn-aboklbl";
constexpr const char* Abok = "btn-abok";
constexpr const char* Thumbnail = "ImageMask/Image";
constexpr const char* FavoriteButton = "btn-favorites";
constexpr const char* FavoriteIcon = "btn-favorites/btn-favorites";
constexpr const char* ListButton = "btn-mylist";
constexpr const char* ListIcon = "btn-mylist/btn-mylist";
constexpr const char* DownloadButton = "btn-3ddl";
constexpr const char* DownloadIcon = "btn-3ddl/btn-3ddl";
constexpr const char* RemoveButton = "btn-removelist";
constexpr const char* LearnedButton = "btn-learned";
constexpr const char* LearnedIcon = "btn-learned/btn-learned";
constexpr const char* LearnedTag = "Learned-tag";
}  // namespace RowPart

/// Empty for an object that is not a knot row.
QString RowKnotId(const SceneObject& row);
/// Sets the label at `path`, if the row has one.
void SetRowText(SceneObject& row, const char* path, const QString& text);
/// The first active child of `container` that shows the knot, or null.
SceneObject* FindRowByKnotId(const SceneObject& container, const QString& knotId);

}  // namespace tovrel
