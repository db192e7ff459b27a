#pragma once

#include "engine/ui/label.h"

namespace tovrel {

/// Marks a label of the settings page with where its text comes from and how it is laid out.
class SettingsLabel : public Component {
public:
    float minimumHeight = 0;
    /// A key of SettingsCopy::English.
    QString copyKey;
    /// The key of a label that the UI text table manages on the page "settings"; wins over `copyKey`.
    QString mirrorKey;
    /// Shows one of the text sizes, and so keeps its own.
    bool sizeSpecimen = false;

    Label* Text() const { return Object().Get<Label>(); }
};

}  // namespace tovrel
