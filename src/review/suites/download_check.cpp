#include "catalogue/load_knot_list.h"
#include "downloads/manua_download.h"
#include "review/evidence.h"
#include "review/scene_access.h"
#include "review/suites/suites.h"

namespace tovrel::review {

void DownloadCheck() {
    auto& downloads = Need<manua_download>();
    Call(&downloads, "TryStartDownloadAll");
    const QString message = Need<load_knotList>().toast.toastText->text;

    CheckList list;
    list.Check(message.contains("Desktop model files") && !downloads.isDownloadInProgress,
               "Unsupported Mac 3D download reports truthfully without starting Android bundle fetch; button retained. "
               "Message=" +
                   message);
    list.Write("download-checks.txt");
}

}  // namespace tovrel::review
