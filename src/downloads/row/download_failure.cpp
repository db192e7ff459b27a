/*
 * Turns the kind of a failed download into a sentence for the user, passed through LocaleText, and
 * adds a second one when the earlier model is still installed.
 */
#include "downloads/row/download_failure.h"

#include "frame/text/locale_text.h"

namespace tovrel {

QString DescribeFailure(const DownloadFailure& failure) {
    using enum DownloadFailure::Kind;
    const QString what =
        failure.kind == DamagedData ? "The 3D model that arrived was damaged, so it was not installed. Try again later."
        : failure.kind == Host      ? "The server could not send this 3D model. Try again later."
                                    : "The 3D model could not be downloaded. Check your connection and try again.";
    // Each sentence goes through LocaleText by itself, so the second can follow any of the three.
    const QString text = LocaleText::Display(what);
    return failure.keptInstalled ? text + u' ' + LocaleText::Display("The model you already had is kept.") : text;
}

}  // namespace tovrel
