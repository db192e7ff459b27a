#pragma once

#include <functional>

#include <QString>

namespace tovrel {

/// A file of the data folder that holds something the user made, and so is never thrown away: one that cannot be
/// parsed is moved aside, and one that cannot be read is not written over.
class ListFile {
public:
    /// `tag` and `what` word its warnings, as in "[Favorites] " and "favorites".
    ListFile(QString fileName, QString tag, QString what);

    /// Gives the file's text to `parse`, which throws JsonError if it cannot use it. True when the caller now knows
    /// all there is: `parse` took the text, or there is none (then `parse` is given an empty object).
    ///
    /// Text that `parse` refuses is moved aside, to the file named by `keptAs`, and then given to `salvage`, which
    /// takes what it can of it; without a `salvage`, `parse` is given an empty object.
    bool Load(const std::function<void(const QString& json)>& parse,
              const std::function<void(const QString& damagedJson, const QString& keptAs)>& salvage = {});

    /// Whether the last Load succeeded.
    bool IsLoaded() const { return loaded_; }

    /// Replaces the file atomically. False, with a warning, when that fails or the file is not loaded.
    bool Save(const QString& json) const;

private:
    QString fileName_;
    QString tag_;
    QString what_;
    bool loaded_ = false;
};

}  // namespace tovrel
