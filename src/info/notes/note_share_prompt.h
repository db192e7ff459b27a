#pragma once

#include <functional>
#include <optional>

#include "engine/ui/ui.h"

namespace tovrel {

class KnotInformationSections;
class load_knotinfo;

/// Asks whether a shared knot should carry the user's note. It answers exactly once, and then destroys itself.
/// The names of its labels and buttons are the keys of their texts.
class KnotNoteSharePrompt : public Component {
public:
    /// True to include the note, false to leave it out, nothing to give up sharing.
    using Answer = std::function<void(std::optional<bool>)>;

    Ref<SceneObject> panel;
    Ref<Label> title, explanation;
    Ref<Button> includeButton, withoutNoteButton, closeButton;
    float maxWidth = 840;
    float screenMargin = 32;
    /// Finds the graphic whose touch area the close button copies, if there is one.
    std::function<const Graphic*()> closeButtonModel;

    /// Null, and never an answer, if the page has no notes block or no template for the prompt.
    static KnotNoteSharePrompt* Show(const load_knotinfo& owner, const KnotInformationSections& notes, Answer finished);

    void ChooseIncludeNote() { Finish(true); }
    void ChooseWithoutNote() { Finish(false); }
    /// The close button, and back while the question is the topmost overlay.
    void Dismiss() { Finish(std::nullopt); }

private:
    void OnDestroy() override;

    void Translate() const;
    void Finish(std::optional<bool> answer);

    Answer completed_;
    Ref<SceneObject> previousSelection_;
};

}  // namespace tovrel
