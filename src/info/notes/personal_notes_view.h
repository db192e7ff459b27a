#pragma once

#include "engine/ui/ui.h"

namespace tovrel {

/// Names the parts of the notes block. All of them must be set.
class PersonalNotesView : public Component {
public:
    Ref<Label> heading;
    /// Shows the note in `previewLabel`, and opens the editor.
    Ref<Button> preview;
    Ref<Label> previewLabel;
    /// Holds the input and the two buttons.
    Ref<SceneObject> editor;
    Ref<InputField> input;
    Ref<Button> save;
    Ref<Button> cancel;
    Ref<Label> status;
};

}  // namespace tovrel
