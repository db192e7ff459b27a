/*
 * Builds the question from a template on the page's canvas and hands the outcome to a callback.
 * The callback sits in one field and is taken out before it is called, so the buttons and an
 * outside destruction share a single answer.
 */
#include "info/notes/note_share_prompt.h"

#include "engine/ui/event_router.h"
#include "info/notes/information_sections.h"
#include "info/page/load_knotinfo.h"
#include "info/page/page_blocks.h"

namespace tovrel {

KnotNoteSharePrompt* KnotNoteSharePrompt::Show(const load_knotinfo& owner, const KnotInformationSections& notes,
                                               Answer finished) {
    const Canvas* canvas = owner.contentParent ? owner.contentParent->GetInParents<Canvas>() : nullptr;
    if (!canvas || !notes.Notes() || !owner.KnotName || !owner.noteShareTemplate) return nullptr;

    SceneObject& root = *AddBlock(owner.noteShareTemplate, canvas->Object());
    root.name = "ShareNoteChoice";
    KnotNoteSharePrompt& prompt = *root.Get<KnotNoteSharePrompt>();
    prompt.completed_ = std::move(finished);
    prompt.previousSelection_ = EventRouter::Selected();
    // Cleared only after the old selection has been stored, so that Finish can restore it.
    EventRouter::Select(nullptr);

    // With the default sizes, a canvas 600 wide gives 600 - 2 * 32 = 536; from 904 on the panel
    // stays at 840.
    prompt.panel->SetWidth(std::min(prompt.maxWidth, canvas->Object().Width() - 2 * prompt.screenMargin));
    prompt.Translate();
    const Graphic* model = prompt.closeButtonModel ? prompt.closeButtonModel() : nullptr;
    if (auto* close = prompt.closeButton->Object().Get<Graphic>(); close && model) {
        close->hitPadding = model->hitPadding;
    }
    return &prompt;
}

void KnotNoteSharePrompt::Translate() const {
    for (const SceneObject* part :
         {&title->Object(), &explanation->Object(), &includeButton->Object(), &withoutNoteButton->Object()}) {
        if (auto* label = part->GetInChildren<Label>()) {
            label->text = KnotInformationSections::ShareCopy(part->name, label->text);
        }
    }
}

void KnotNoteSharePrompt::OnDestroy() {
    // Still set only when the prompt goes away without Finish, which counts as giving up.
    if (const Answer completed = std::exchange(completed_, nullptr)) completed(std::nullopt);
}

void KnotNoteSharePrompt::Finish(std::optional<bool> answer) {
    // Emptied before Destroy, so that OnDestroy finds no callback and cannot answer a second time.
    const Answer completed = std::exchange(completed_, nullptr);
    Object().SetActive(false);
    if (IsShown(previousSelection_)) EventRouter::Select(previousSelection_);
    Object().Destroy();
    if (completed) completed(answer);
}

}  // namespace tovrel
