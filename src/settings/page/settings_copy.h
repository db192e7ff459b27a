#pragma once

#include <QHash>
#include <QString>

namespace tovrel {

/// The settings page's own texts.
struct SettingsCopy {
    /// The name of the page in the UI text table.
    static constexpr const char* Page = "settings";
    /// By key: what is shown where there is no translation.
    static const QHash<QString, QString> English;
};

}  // namespace tovrel
