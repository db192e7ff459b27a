#pragma once

#include "info/rope_types/rope_filter.h"
#include "info/rope_types/rope_types_scene.h"

namespace tovrel {

/// The overlays in which a browse option or a property's mode is chosen. The overview rests while one is open.
class RopeChoosers {
public:
    RopeChoosers(const RopeTypesScene& scene, const RopeFilter& filter) : scene_(scene), filter_(filter) {}

    /// With the axis and the option's value.
    Signal<const QString&, const QString&> OptionTapped;

    void OpenBrowse();
    /// Lists the options of another axis. That chooses nothing yet.
    void ShowAxis(const QString& axis);
    void OpenProperty(const QString& key);
    void Close();

    /// The panel of the open chooser, or null.
    SceneObject* OpenPanel() const { return openChooser_; }
    /// The property whose chooser was opened last; empty if the browse chooser has been opened since.
    const QString& Property() const { return pickerProperty_; }

    /// Marks what is chosen.
    void Paint() const;
    /// Keeps the open panel within the body's height.
    void LayOut() const;

private:
    void Open(SceneObject& overlay, SceneObject& panel, Button& close);
    void HoldOverview(bool held) const;
    void RemoveOptions();

    const RopeTypesScene& scene_;
    const RopeFilter& filter_;
    Ref<SceneObject> openChooser_;
    QString pickerProperty_;
    QString pickerAxis_ = RopeTypesCatalogue::MaterialAxis;
    /// By their values.
    QHash<QString, Ref<SceneObject>> browseChoices_;
};

}  // namespace tovrel
