#pragma once

#include "downloads/row/download_failure.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tovrel {

class theme_change;

/// What the scene gives a download component that stands for one knot. Every part is optional.
struct DownloadRowParts {
    Ref<Button> downloadButton;
    Ref<Button> forceRedownloadButton;
    Ref<Image> btn3ddlImage;
    Sprite defaultSprite;
    Sprite completedSprite;
    /// An inactive filled image; a copy of it lies over the button during a download.
    Ref<Image> progressBarTemplate;
    /// The label whose text is the knot's id. The row follows it.
    Ref<Label> syncKnotID;
    /// "green" tints the arrow for the light theme.
    QString buttoncolorchange;
    Ref<theme_change> themeManager;
    bool verboseLogging = false;
    /// A download of this component has failed or stalled: the moment to tell the user.
    Signal<DownloadFailure> onFailed;

    QString currentKnotId;
    /// This component's own download is running; it need not be that of the knot shown.
    bool isDownloadInProgress = false;
};

}  // namespace tovrel
