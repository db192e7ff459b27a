/*
 * Gives the remove-all confirmation its two toggles, one for favourites and one for custom lists.
 * A table ties a name, a caption and a position to a field of DownloadPanelParts, and one loop
 * treats both rows alike. A toggle found by name in the panel wins, then one that the field
 * already holds, and a new one is built only when both are lacking, so a second call adds no
 * duplicates. The result stays in the field, where RemoveAll reads it when the user confirms.
 */
#include "downloads/panel/keep_options.h"

#include "engine/ui/builders.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

struct KeepOption {
    const char* name;
    const char* english;
    float y;
    int siblingIndex;
    // A pointer to member, so that the loop can assign either field through the same code.
    Ref<Toggle> DownloadPanelParts::*toggle;
};

constexpr KeepOption Options[] = {{"KeepFavouriteDownloadsToggle", "Keep 3D models in Favourites", 20, 1,
                                   &DownloadPanelParts::keepFavouriteDownloadsToggle},
                                  {"KeepCustomListDownloadsToggle", "Keep 3D models in Custom Lists", -48, 2,
                                   &DownloadPanelParts::keepCustomListDownloadsToggle}};

constexpr Color Olive = Color::Bytes(85, 80, 37);

void AddCaption(SceneObject& root, const KeepOption& option, const Label* question) {
    Label& label = AddLabel(root, "Label", LocaleText::Display(option.english), 30, Color::White());
    // The box is 56 wide, so 72 leaves a gap of 16 before the caption.
    label.Object().box = Box::Fill({.left = 72});
    label.hitTestable = true;
    if (!question) return;
    label.color = question->color;
    label.font = question->font;
    // Keeps the caption near the question's size: 24 becomes 30, 31 stays, and 40 becomes 32.
    label.fontSize = std::clamp(question->fontSize, 30.0F, 32.0F);
}

Toggle& CreateKeepDownloadToggle(SceneObject& parent, const KeepOption& option, const DownloadPanelParts& parts) {
    SceneObject& root = parent.AddChild(option.name, Box::At(Align::Center, {560, 64}, {0, option.y}));
    Image& background = AddImage(root, "Background", Olive);
    background.Object().box = Box::At(Align::Left, {56, 56});
    Image& fill = AddImage(background.Object(), "Box Fill", Color::White());
    fill.Object().box = Box::At(Align::Center, {46, 46});
    fill.hitTestable = false;
    // Not white: the box behind it is.
    const Sprite mark = parts.keepOptionCheckmarkSprite ? parts.keepOptionCheckmarkSprite : Sprite::Icon("check");
    Image& check =
        AddPicture(background.Object(), "Checkmark", mark, parts.keepOptionCheckmarkSprite ? Color::White() : Olive);
    check.Object().box = Box::At(Align::Center, {36, 36});
    AddCaption(root, option, parts.removeAllConfirmationText);

    Toggle& toggle = root.Add<Toggle>();
    toggle.targetGraphic = background;
    toggle.checkMark = check;
    check.SetEnabled(false);
    return toggle;
}

}  // namespace

void EnsureRemoveAllKeepOptions(DownloadPanelParts& parts) {
    SceneObject* panel = parts.removeAllConfirmationPanel;
    if (!panel) return;
    SceneObject& parent =
        parts.removeAllConfirmationText ? *parts.removeAllConfirmationText->Object().Parent() : *panel;
    for (const KeepOption& option : Options) {
        Ref<Toggle>& toggle = parts.*option.toggle;
        const SceneObject* authored = panel->FindDescendant(QString(option.name));
        // An object of that name without a Toggle leaves the field as it was.
        if (authored && authored->Get<Toggle>()) toggle = authored->Get<Toggle>();
        if (!toggle) toggle = CreateKeepDownloadToggle(parent, option, parts);
        // Moved only from outside the parent, so a toggle nested in a row there stays nested.
        if (!toggle->Object().IsWithin(parent)) toggle->Object().SetParent(parent);
        // A toggle that is part of a larger row keeps the place that the scene gave it.
        if (toggle->Object().Parent() == &parent) toggle->Object().SetSiblingIndex(option.siblingIndex);
    }
}

}  // namespace tovrel
