#include "app/downloads/downloads_pages.h"

#include "app/downloads/download_buttons.h"
#include "app/downloads/downloaded_page.h"
#include "app/downloads/manager_page.h"
#include "app/downloads/update_pages.h"
#include "downloads/manua_download.h"
#include "downloads/notices/pad_zip_extractor.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

/// Only a store delivers packs; elsewhere there is one only if somebody has put it there.
bool ExpectsAssetPack() {
    return Device::Current().Info().platform == Platform::Android || Files::FolderExists(PackagedPath("assetpacks")) ||
           Files::FolderExists(DataPath("assetpacks"));
}

}  // namespace

void BuildDownloadsPages(const Shell& shell, const CataloguePages& catalogue, const PlayerPage& player) {
    load_knotList& knotList = catalogue.knotList;
    knotList.models = {BundleStore::IsBundleDownloadedCached, BundleStore::GetDownloadedBundleSizeBytes};

    // Always active, so that a batch goes on while the user looks at other pages.
    SceneObject& host = shell.systems.AddChild("Downloads");
    auto& manager = host.Add<manua_download>();
    manager.excludedKnotIds = Hidden3dKnotIds();
    SceneObject& managerPage = BuildDownloadManagerPage(shell, manager);
    shell.Opens(shell.AddMenuEntry(MenuPlace::Downloads, "btn-downloads", "download", "3D downloads"), managerPage);

    BuildDownloadedPage(shell, host, knotList, managerPage);
    AddListDownloads(catalogue);
    AddPlayerDownload(shell, host.AddChild("Player"), player, knotList);
    BuildUpdatePages(shell, host);
    if (ExpectsAssetPack()) host.Add<PADZipExtractor>();
}

}  // namespace tovrel
