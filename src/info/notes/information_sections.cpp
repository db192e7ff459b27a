/*
 * Appends the advantages, the disadvantages and the notes block to the page's contentParent.
 * AddComparison builds its lists at once, while Attach starts a routine that waits a frame and
 * then hands the new block to notes_. The component is created on first use and keeps the knot's
 * id for the note file. PrepareForContentChange has to run while the page's objects still exist,
 * because closing the editor reads its input field.
 */
#include "info/notes/information_sections.h"

#include "engine/base/log.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "frame/text/ui_language_mapper.h"
#include "info/page/load_knotinfo.h"
#include "info/page/page_blocks.h"

namespace tovrel {
namespace {

const QString HeadingPrefix = QStringLiteral("InformationHeading_");

/// False when there was nothing to list.
bool AddBulletList(const load_knotinfo& owner, const QString& title, QStringList values) {
    // `values` is the function's own copy, so the knot's data stays whole. Blank entries go before
    // the test for emptiness: a list of {""} gets no heading, and {"Strong", ""} gets one row.
    values.removeIf([](const QString& value) { return IsBlank(value); });
    if (values.isEmpty()) return false;

    SceneObject& heading = *AddBlock(owner.notableFeaturePrefab, *owner.contentParent);
    heading.name = HeadingPrefix + title;
    if (Label* label = StyleAsHeading(heading, NativeGold)) label->text = title;
    AddBulletRows(*owner.notableFeaturePrefab, *owner.contentParent, values);
    return true;
}

}  // namespace

void KnotInformationSections::AddComparison(load_knotinfo& owner, const KnotInfoData& data) {
    // AddBulletList dereferences both without a check of its own.
    if (!owner.contentParent || !owner.notableFeaturePrefab) return;
    owner.Object().GetOrAdd<KnotInformationSections>().knotId_ = data.id;

    const bool advantages = AddBulletList(owner, ShareCopy("advantages", "Advantages"), data.advantages);
    const bool disadvantages = AddBulletList(owner, ShareCopy("disadvantages", "Disadvantages"), data.disadvantages);
    // The divider closes the lists, so it is added if at least one of them is there.
    if (!advantages && !disadvantages) return;
    if (SceneObject* divider = AddBlock(owner.HorizontalLinePrefab, *owner.contentParent)) {
        divider->name = "AdvantagesDisadvantagesBottomDivider";
    }
}

void KnotInformationSections::Attach(load_knotinfo& owner, const std::shared_ptr<const KnotInfoData>& data) {
    if (!data || !owner.contentParent) return;
    auto& sections = owner.Object().GetOrAdd<KnotInformationSections>();
    sections.knotId_ = data->id;
    sections.Start(sections.BuildNotesNextFrame(owner, data));
}

void KnotInformationSections::PrepareForContentChange() {
    notes_.Close();
    // Ends a build that still waits for its frame. If the page showed the same data again, that
    // build would pass its check and add a second notes block.
    StopAllRoutines();
}

Routine KnotInformationSections::BuildNotesNextFrame(Ref<load_knotinfo> owner,
                                                     std::shared_ptr<const KnotInfoData> data) {
    co_await NextFrame();
    // The page may be gone or show another knot after the wait. Pointers are compared, not
    // contents, and as the routine shares ownership of `data`, its address cannot be reused
    // meanwhile.
    if (!owner || owner->currentKnotData != data) co_return;
    if (owner->personalNotesTemplate) {
        BuildNotes(*owner);
    } else {
        Log::Error("load_knotinfo.personalNotesTemplate is not assigned; Personal notes unavailable.");
    }
}

void KnotInformationSections::BuildNotes(const load_knotinfo& owner) {
    SceneObject& block = *AddBlock(owner.personalNotesTemplate, *owner.contentParent);
    block.name = "PersonalNotes";
    PersonalNotesView& view = *block.Get<PersonalNotesView>();
    view.heading->text = NotesText("notes", "Personal notes");
    view.heading->Object().name = HeadingPrefix + view.heading->text;

    // The empty title blanks the first label inside the preview button; Open comes after the
    // binding and writes the preview text.
    BindButton(*view.preview, {}, &KnotInformationSections::BeginEdit);
    BindButton(*view.save, NotesText("save", "Save note"), &KnotInformationSections::SaveNote);
    BindButton(*view.cancel, NotesText("cancel", "Cancel"), &KnotInformationSections::CancelEdit);
    notes_.Open(view, NotesFolder(), knotId_);
}

void KnotInformationSections::BindButton(Button& button, const QString& title,
                                         void (KnotInformationSections::*action)()) {
    button.Object().name = "Note_" + title;
    if (auto* label = button.Object().GetInChildren<Label>(Inactive::Include)) label->text = title;
    button.onClick.Connect(*this, [this, action] { (this->*action)(); });
}

std::optional<QString> KnotInformationSections::TryGetSavedNote(const QString& knotId) const {
    try {
        // Reads the file each time, so an edit or a draft that has not been saved does not show up
        // here.
        const QString text = NoteFile(NotesFolder(), knotId).Read().text;
        return IsBlank(text) ? std::nullopt : std::optional(text);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

QString KnotInformationSections::ShareCopy(const QString& key, const QString& fallback) {
    // These two texts belong to the "knotinfo" page under keys of their own: "disadvantages" is
    // looked up as "lbl_downsides". Other keys go to the notes' page.
    if (key == "advantages") return UILanguageMapper::Text("knotinfo", "lbl_advantages", fallback);
    if (key == "disadvantages") return UILanguageMapper::Text("knotinfo", "lbl_downsides", fallback);
    return NotesText(key, fallback);
}

QString KnotInformationSections::NotesFolder() const {
    return NotesDirectoryOverride.isEmpty() ? DataPath("personal-notes") : NotesDirectoryOverride;
}

}  // namespace tovrel
