#pragma once

#include <array>

#include "engine/scene/signal.h"
#include "engine/ui/label.h"
#include "model/knot_data.h"

namespace tovrel {

class load_knotList;

/// Fills the finder's nine result panels: 1 and 2 with the knots of a category, 3 to 9 with the knots recommended
/// for the sum of three answers.
class GuidedFinder : public Component {
public:
    static constexpr int PanelCount = 9;

    Ref<load_knotList> knotList;
    /// The row containers of panels 1 to 9.
    std::array<Ref<SceneObject>, PanelCount> otherContentParents;
    /// The captions of panels 1 and 2, which repeat their answers.
    Ref<Label> Interactivelabel;
    Ref<Label> Interactivelabel2;
    /// The three answers, each a whole number as text.
    Ref<Label> Label1;
    Ref<Label> Label2;
    Ref<Label> Label3;

    /// With its number, whenever a panel is filled anew.
    Signal<int> PanelFilled;

    /// Fill panel 1 or 2 with the category that the label names.
    void FilterByType3(Label* type);
    void FilterByType4(Label* type);
    /// Puts the captions back to asking for an answer.
    void interactiverefresh();

    /// Recommends by the sum of the three answers.
    void FilterBySampleIds();
    /// Recommends by the second answer alone.
    void filterbylabel2();
    void FilterBySpecificId(const QStringList& internalIdArray, int sum);

    /// Shows the same knots and captions in the catalogue's new language.
    void RefreshInteractiveLanguageRows();

private:
    void OnCreate() override;
    void ShowCategory(int panel, const QString& category);
    void RefreshCaptions() const;
    void Fill(int panel, KnotList knots);
    void RefreshRows(SceneObject& container);

    Ref<Label> interactiveLanguageFilter_;
    Ref<Label> interactiveLanguageFilter2_;
};

}  // namespace tovrel
