#include "downloads/manua_download.h"
#include "engine/io/text.h"
#include "review/evidence.h"
#include "review/scene_access.h"
#include "review/suites/suites.h"

namespace tovrel::review {

void DownloadCheck() {
    auto& downloads = Need<manua_download>();
    Call(&downloads, "TryStartDownloadAll");
    // Download all answers in the download panel's own line; a toast on screen may belong to anything else.
    const QString message = downloads.downloadAllProgressText ? downloads.downloadAllProgressText->text : QString();
    const bool started = downloads.isDownloadAllRunning || downloads.isDownloadInProgress;

    CheckList list;
    list.Check(message.contains("Desktop model files") && !started,
               "Download all on a computer refuses with a word about desktop model files and starts no download: "
               "started=" +
                   BoolText(started) + " message=" + message);
    list.Write("download-checks.txt");
}

}  // namespace tovrel::review
