/*
 * Builds one share dialog and installs a function on the current Device that fills and shows it
 * for each request. Show writes the request into the labels and keeps the file path, and the
 * buttons work from that state: CopyText reads the message label, ShowFolder the kept path. After
 * a copy the sheet hides itself and emits onCopied, which the knot list answers with a toast.
 */
#include "app/player/parts.h"
#include "catalogue/load_knot_list.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

/// Shows what is being shared, and hands its text to the clipboard and its file's folder to the file manager.
class ShareSheet : public Component {
public:
    Ref<Label> subject;
    Ref<Label> message;
    Ref<Label> file;
    /// Says that the folder could not be shown.
    Ref<SceneObject> folderFailed;
    /// The text is on the clipboard.
    Signal<> onCopied;

    void Show(const ShareRequest& request) {
        subject->text = request.subject;
        message->text = request.text;
        file->text = filePath_ = request.filePath;
        // The same sheet serves every request, so a failure left from the last one would otherwise
        // stand beside the new path.
        folderFailed->SetActive(false);
        Object().SetActive(true);
    }

    void CopyText() {
        Device::Current().SetClipboard(message->text);
        Object().SetActive(false);
        onCopied.Emit();
    }

    // The result of OpenFolder is inverted: true hides the message, false shows it, and a later
    // success takes it away again.
    void ShowFolder() const { folderFailed->SetActive(!Device::Current().OpenFolder(Paths::Folder(filePath_))); }

private:
    QString filePath_;
};

}  // namespace

void BuildShareSheet(SceneObject& overlays, load_knotList& knotList) {
    const Dialog dialog = AddDialog(overlays, "pnl-share", Words::Plain());
    auto& sheet = dialog.root.Add<ShareSheet>();
    sheet.subject = dialog.title;
    sheet.message = AddText(AddCard(dialog.body, "message", Palette::Well), "Text", Words::Plain(), Style::Caption);
    sheet.message->maxLines = 8;

    SceneObject& gif = AddRow(dialog.body, "gif", Space::Gap);
    AddBadge(gif, "badge", "gif");
    SceneObject& texts = Grow(AddColumn(gif, "texts", 4));
    AddText(texts, "txt-saved", "The animation is saved here:", Style::Caption);
    sheet.file = AddText(texts, "txt-path", Words::Plain(), Style::Small, Palette::Muted);
    sheet.folderFailed =
        AddText(texts, "txt-folderfailed", "The folder could not be opened. The animation is at the path above.",
                Style::Small, Palette::Danger)
            .Object();
    AddIconButton(gif, "btn-folder", "folder_open", Palette::Accent)
        .onClick.Bind(sheet, "ShowFolder", &ShareSheet::ShowFolder);

    Hides(AddTextButton(dialog.actions, "btn-close", "Close", Emphasis::Secondary), dialog.root);
    AddTextButton(dialog.actions, "btn-copy", "Copy text").onClick.Bind(sheet, "CopyText", &ShareSheet::CopyText);
    sheet.onCopied.Connect(knotList, [&knotList] { knotList.ShowToast(LocaleText::Display("Text copied."), 2); });

    // The device keeps this function, so it holds a Ref and tests it on each call; a request that
    // finds the Ref empty does nothing.
    Device::Current().showShareSheet = [sheet = Ref<ShareSheet>(sheet)](const ShareRequest& request) {
        if (sheet) sheet->Show(request);
    };
}

}  // namespace tovrel
