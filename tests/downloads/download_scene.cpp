/*
 * Builds a small scene of one download manager and two rows, backed by a fake device and a test
 * host, and drives it for the download tests. Build is handed to the stage, which runs it again on
 * a restart, so the references to the manager and rows are set anew each time. SetUp and Restart
 * both end in AwaitStartUp, so a test begins with the index loaded.
 */
#include "downloads/download_scene.h"

#include "engine/io/files.h"
#include "engine/ui/ui.h"
#include "frame/addresses.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

Button& AddTestButton(SceneObject& parent, const QString& name) {
    Button& button = AddButton(parent, name, Color::Black());
    FixHeight(button.Object(), 150);
    return button;
}

Label& AddTestLabel(SceneObject& parent, const QString& text = {}) {
    return AddLabel(parent, "label", text, 30, Color::White());
}

manua_download& AddManager(SceneObject& page) {
    SceneObject& panel = AddColumn(page, "manager");
    auto& manager = panel.Add<manua_download>();
    // The catalogue has "tie" without the spaces, so the exclusion takes effect only if ids are
    // trimmed before they are compared.
    manager.excludedKnotIds = {" tie "};
    manager.downloadAllButton = AddTestButton(panel, "all");
    manager.refreshUpdatedKnotsButton = AddTestButton(panel, "refresh");
    AddTestButton(panel, "btn-RemoveAll3D");
    manager.downloadAllProgressText = AddTestLabel(panel);
    manager.totalSizeLabel = AddTestLabel(panel);
    return manager;
}

manua_download& AddKnotRow(SceneObject& page, const QString& id) {
    SceneObject& object = AddColumn(page, "row-" + id);
    auto& row = object.Add<manua_download>();
    row.syncKnotID = AddTestLabel(object, id);
    row.downloadButton = AddTestButton(object, "download");
    row.forceRedownloadButton = AddTestButton(object, "again");
    row.defaultSprite = Sprite::Icon("file_download");
    row.completedSprite = Sprite::Icon("check");
    row.btn3ddlImage = AddPicture(row.downloadButton->Object(), "icon", row.defaultSprite);
    row.progressBarTemplate = AddPicture(object, "bar", {});
    row.progressBarTemplate->Object().SetActive(false);
    row.downloadButton->onClick.Bind(row, "DownloadKnotBundle", &manua_download::DownloadKnotBundle, row.syncKnotID);
    return row;
}

}  // namespace

DownloadScene::DownloadScene() : bundle_(SampleBundle()) {
    device_.reachable = true;
    Addresses::Current().contentHost = host_.Url();
    // The list repeats "a" and holds an id with a path in it, and neither "tie" nor "../escape"
    // gets a bundle from the loop below.
    host_.Serve("/data/knots-en.json", R"([{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"},{"id":"e"},{"id":"f"},
                                           {"id":"a"},{"id":"tie"},{"id":"../escape"}])");
    for (const QString& id : Knots) host_.Serve(Target(id), bundle_);
}

void DownloadScene::SetUp() {
    stage_.emplace([this] { Build(); });
    AwaitStartUp();
}

void DownloadScene::Restart() {
    stage_->Restart();
    AwaitStartUp();
}

void DownloadScene::Build() {
    SceneObject& page = AddColumn(Canvas::Create("UI"), "page");
    manager_ = AddManager(page);
    rows_[0] = AddKnotRow(page, "a");
    rows_[1] = AddKnotRow(page, "b");
}

void DownloadScene::AwaitStartUp() {
    // Both must hold, since a ready index does not show that the manager has written its total
    // yet.
    WaitFor([&] { return BundleStore::IsIndexReady() && manager_->totalSizeLabel->text.startsWith("Total size"); });
}

void DownloadScene::Install(const QStringList& ids) {
    // The bundles go straight to their final path without a request, so the restart is needed for
    // the index to take them up.
    for (const QString& id : ids) Files::Write(BundleStore::GetBundleSavePath(id), bundle_);
    Restart();
}

QStringList DownloadScene::OnDisk() {
    // Lists only after background work has ended, so a file still being written or deleted does
    // not make the result vary.
    WaitForAllTasks();
    QStringList names = Files::List(BundleStore::GetBundleSaveDirectory());
    for (QString& name : names) name = Paths::FileName(name);
    return names;
}

QString DownloadScene::Look(const manua_download& row) {
    const bool bar = IsShown(row.downloadButton->Object().Find("ProgressBar"));
    // Exactly one of bar and icon may show, so each call also checks that the two agree.
    EXPECT_NE(bar, row.btn3ddlImage->IsEnabled());
    return bar ? "bar" : row.btn3ddlImage->sprite == row.completedSprite ? "done" : "arrow";
}

void DownloadScene::WaitFor(const std::function<bool()>& condition, double seconds) {
    // A timeout fails the test but leaves only this function, so the caller runs on with the
    // condition unmet.
    ASSERT_TRUE(stage_->RunUntil(condition, seconds));
    stage_->Frames();
}

QString DownloadScene::Message() const {
    return IsShown(&manager_->downloadAllProgressText->Object()) ? manager_->downloadAllProgressText->text : QString();
}

}  // namespace tovrel
