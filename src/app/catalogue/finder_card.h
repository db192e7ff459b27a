#pragma once

#include <vector>

#include "app/kit/kit.h"

namespace tovrel {

/// One question of the finder. Answering folds it down to the answer; a tap on that opens it again.
class FinderCard : public Component {
public:
    static FinderCard& Add(SceneObject& parent, QString name, const Words& question);

    /// The answer that was given.
    Ref<Label> caption;
    /// What an answer brings into view, and reopening the question hides.
    std::vector<Ref<SceneObject>> consequences;

    /// Like a drop-down list, the question then shows its caption also while it is open.
    void KeepCaption();
    /// Its label is the child "Text". An empty `icon` shows none.
    Button& AddAnswer(const Words& answer, const QString& icon = {});
    void Open();

private:
    void OnLateUpdate() override;
    void Choose(Label* answer);

    Ref<SceneObject> summary_;
    Ref<SceneObject> answers_;
    Ref<Label> chosen_;
    bool keepsCaption_ = false;
};

}  // namespace tovrel
