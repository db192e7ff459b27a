/*
 * Builds two templates: the block for a personal note on the information page, and the prompt that
 * asks whether a shared knot should include that note. The code here makes the objects and hands
 * them to PersonalNotesView and KnotNoteSharePrompt, which hold the behaviour. The note block has
 * a preview and an editor, of which only the preview shows at first.
 */
#include "app/info/info_parts.h"
#include "info/notes/note_share_prompt.h"
#include "info/notes/personal_notes_view.h"
#include "info/page/page_blocks.h"

namespace tovrel {
namespace {

constexpr float EditorHeight = 340;

void AddPreview(SceneObject& block, PersonalNotesView& view) {
    SceneObject& preview = AddRow(block, "preview", Space::Gap, Insets::Symmetric(Space::Gutter, 32));
    Outline(Paint(preview, Palette::Bar, Space::Radius));
    // The whole row is the button, so a tap on the text or beside it counts as well as one on the
    // pencil.
    view.preview = MakeButton(preview);
    view.previewLabel = AddText(preview, "Text", Words::Plain());
    Grow(view.previewLabel->Object());
    AddIcon(preview, "icon", "edit", Palette::Accent, 48);
}

void AddEditor(SceneObject& block, PersonalNotesView& view) {
    SceneObject& editor = AddColumn(block, "editor", Space::Gap);
    // Hidden from the start, so a fresh block shows the note's preview and not an open editor.
    editor.SetActive(false);
    view.editor = editor;

    InputField& input = AddTextField(editor, "input", Words::Plain());
    // The height is fixed, so a long note does not stretch the block while it is being typed.
    Paint(FixHeight(input.Object(), EditorHeight), Palette::Bar, Space::Radius);
    input.multiLine = true;
    input.label->align = Align::TopLeft;
    // The label keeps the same insets as the preview's row, so the text has the same margins in
    // both.
    input.label->Object().box = Box::Fill(Insets::Symmetric(Space::Gutter, 32));
    view.input = input;

    SceneObject& actions = editor.AddChild("actions");
    RowLayout& row = MakeRow(actions, Space::Gap);
    row.equalLengths = row.fillAcross = true;
    // Both buttons are handed to the view without a caption or a click handler.
    view.cancel = AddTextButton(actions, "cancel", Words::Plain(), Emphasis::Secondary);
    view.save = AddTextButton(actions, "save", Words::Plain());
}

/// The settings page is built later, so it is looked for when the prompt opens.
const Graphic* SettingsCloseButton() {
    // Gives null if the settings page is not there or has no "close-btn", so the caller must be
    // ready for null.
    const SceneObject* settings = Scene::Root().Find("UI/screencontainer/pnl-settings");
    const SceneObject* close = settings ? settings->FindDescendant(u"close-btn") : nullptr;
    return close ? close->Get<Image>() : nullptr;
}

}  // namespace

SceneObject& BuildNotesTemplate() {
    SceneObject& block = AddColumn(Scene::Templates(), "info-notes", Space::Gap, {.top = Space::Gutter});
    auto& view = block.Add<PersonalNotesView>();
    // StyleAsHeading expects the block with a plate that AddTextBlock makes.
    view.heading = StyleAsHeading(AddTextBlock(block, "heading"), NativeGold);
    AddPreview(block, view);
    AddEditor(block, view);
    view.status = AddText(block, "status", Words::Plain(), Style::Caption, Palette::Danger);
    return block;
}

SceneObject& BuildNoteShareTemplate() {
    SceneObject& root = Scene::Templates().AddChild("info-share-note");
    auto& prompt = root.Add<KnotNoteSharePrompt>();
    Paint(root, Palette::Scrim);

    // The box is given no size: the column and the SizeFitter are there to fit the panel to its
    // contents.
    SceneObject& panel = root.AddChild("panel", Box::At(Align::Center, {}));
    Outline(Paint(panel, Palette::Bar, 1.5F * Space::Radius));
    MakeColumn(panel, Space::Gap, {56, 32, 56, 56});
    panel.Add<SizeFitter>();
    prompt.panel = panel;

    SceneObject& header = AddRow(panel, "header");
    prompt.title = AddText(header, "shareTitle", Words::Plain("Include your note?"), Style::Heading);
    Grow(prompt.title->Object());
    prompt.closeButton = AddIconButton(header, "btn-close", "close");
    // The function itself is handed over and not its result, which would be looked up too early
    // here.
    prompt.closeButtonModel = SettingsCloseButton;
    prompt.explanation = AddText(panel, "shareExplanation",
                                 Words::Plain("Anyone you share this knot with could read your personal note."));
    prompt.includeButton = AddTextButton(panel, "includeNote", Words::Plain("Include my note"));
    prompt.withoutNoteButton =
        AddTextButton(panel, "withoutNote", Words::Plain("Share without it"), Emphasis::Secondary);

    prompt.includeButton->onClick.Bind(prompt, "ChooseIncludeNote", &KnotNoteSharePrompt::ChooseIncludeNote);
    prompt.withoutNoteButton->onClick.Bind(prompt, "ChooseWithoutNote", &KnotNoteSharePrompt::ChooseWithoutNote);
    // Dismiss is the way out without an answer, and the back action below shares it. The scrim has
    // no button, so a tap beside the panel is not bound to anything.
    prompt.closeButton->onClick.Bind(prompt, "Dismiss", &KnotNoteSharePrompt::Dismiss);
    // Back gives up the question, and only that: the page below stays.
    auto& back = root.Add<DismissOnBack>();
    back.hides = false;
    back.onDismiss.Bind(prompt, "Dismiss", &KnotNoteSharePrompt::Dismiss);
    return root;
}

}  // namespace tovrel
