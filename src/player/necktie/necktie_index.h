#pragma once

#include <limits>
#include <vector>

#include <QStringList>

namespace tovrel {

/// One step of a necktie view before its pictures are read.
struct NecktieStepFiles {
    QString name;
    /// Paths relative to the view folder, in play order.
    QStringList frames;

    friend bool operator==(const NecktieStepFiles&, const NecktieStepFiles&) = default;
};

/// What names without digits count as, so that they come last.
inline constexpr int Unnumbered = std::numeric_limits<int>::max();

/// The last run of digits in `name`, wherever it stands.
int ExtractTrailingNumber(const QString& name);
/// The same of a path's file name without its extension.
int ExtractFrameNumber(const QString& path);

/// The lines of an "index.txt" without blanks and comments, trimmed and with forward slashes.
QStringList UsableIndexLines(const QString& text);

/// Groups relative paths into steps by their first folder, ignoring case, and orders steps and frames by their
/// numbers. Files that are not pictures are left out, and so are paths that would leave the view folder.
std::vector<NecktieStepFiles> GroupIntoSteps(const QStringList& paths);

}  // namespace tovrel
