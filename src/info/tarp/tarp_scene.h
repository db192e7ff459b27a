#pragma once

#include <optional>

#include "engine/ui/ui.h"
#include "model/knot_data.h"

namespace tovrel {

class backfeature;
class load_knotList;

/// The page of a pitched tarp with numbered points. It lists the knots that suit the point that was tapped.
class TarpInteractiveScene : public Component {
public:
    Ref<load_knotList> catalogue;
    /// Takes the rows.
    Ref<SceneObject> content;
    /// What the chosen point needs, or how to choose one.
    Ref<Label> selectionLabel;
    Ref<Label> landingLabel;
    /// How to zoom. Its parent is the hint's box.
    Ref<Label> gestureLabel;
    Ref<backfeature> navigation;
    /// Of the selection label. A language without its own takes the Latin one.
    Font selectionLatinFont;
    std::optional<Font> selectionCyrillicFont, selectionJapaneseFont;

    /// The knots for a point, best first, as far as `knots` holds them.
    static KnotList Candidates(const KnotList& knots, int point);

    void Open() const;
    void OpenTutorial() const;
    /// A number that is not in the picture is ignored.
    void SelectPoint(int point);
    /// 0 until one is chosen.
    int SelectedPoint() const { return selectedPoint_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Refill();
    Routine Populate();
    void RefreshLabels() const;
    QString SelectionText() const;
    Font SelectionFont() const;

    int selectedPoint_ = 0;
    RoutineHandle populate_;
};

/// One number on the picture.
class TarpSceneHotspot : public Component {
public:
    Ref<TarpInteractiveScene> scene;
    int point = 0;

    void Select() const { scene->SelectPoint(point); }
};

}  // namespace tovrel
