#pragma once

#include "content/pictures/sheet_layout.h"

namespace tovrel::content {

/// The names in a folder of one knot's pictures.
namespace picture_file {
inline const QString Facts = "facts.json";
inline const QString Thumbnail = "thumbnail.png";
inline const QString Bundle = "model.bundle";
inline const QString TyingSheet = "tying.png";
inline const QString RotateSheet = "rotate.png";
/// A necktie's views.
inline const QString Views = "views";
}  // namespace picture_file

inline constexpr QSize ThumbnailSize(96, 96);

/// What the manifest needs to know of such a folder, kept in it so that a build need not read the pictures.
struct PictureFacts {
    QString thumbnailDigest;
    SheetLayout tying;
    /// A necktie has neither of these.
    SheetLayout rotate;
    quint32 bundleCrc = 0;
    TOVREL_JSON_FIELDS(thumbnailDigest, tying, rotate, bundleCrc)
};

struct KnotPictures {
    QString folder;
    PictureFacts facts;
};

}  // namespace tovrel::content
