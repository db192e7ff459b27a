/*
 * Sorts relative picture paths into numbered steps, working on the text alone without opening a
 * file. UsableIndexLines cleans the lines of an index, and GroupIntoSteps collects paths by folder
 * and orders folders and files by the last number in their names.
 */
#include "player/necktie/necktie_index.h"

#include <algorithm>

#include <QFileInfo>
#include <QRegularExpression>

namespace tovrel {
namespace {

bool IsFrameFile(const QString& path) {
    static const QStringList extensions{"png", "jpg", "jpeg"};
    return extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive) && !path.split('/').contains("..");
}

/// Orders names by their `number`, and equal ones alphabetically.
auto ByNumber(int (*number)(const QString&)) {
    // Comparing numbers first puts "Step 2" before "Step 10", which plain text order would
    // reverse.
    return [number](const QString& a, const QString& b) {
        const int first = number(a);
        const int second = number(b);
        return first != second ? first < second : a.compare(b, Qt::CaseInsensitive) < 0;
    };
}

}  // namespace

int ExtractTrailingNumber(const QString& name) {
    // "Step 12b" gives 12 and "a_2_007" gives 7. Without digits, or with a number too large for an
    // int, the conversion fails and the name counts as unnumbered.
    static const QRegularExpression lastDigits("([0-9]+)[^0-9]*$");
    bool fits = false;
    const int number = lastDigits.match(name).captured(1).toInt(&fits);
    return fits ? number : Unnumbered;
}

int ExtractFrameNumber(const QString& path) {
    // Only the last extension goes, so "frame.2.png" still gives 2, and digits in the folder's
    // name play no part.
    return ExtractTrailingNumber(QFileInfo(path).completeBaseName());
}

QStringList UsableIndexLines(const QString& text) {
    static const QRegularExpression lineEnd("[\r\n]");
    QStringList lines;
    for (const QString& piece : text.split(lineEnd)) {
        QString line = piece.trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) lines.append(line.replace('\\', '/'));
    }
    return lines;
}

std::vector<NecktieStepFiles> GroupIntoSteps(const QStringList& paths) {
    std::vector<NecktieStepFiles> steps;
    for (const QString& path : paths) {
        const qsizetype slash = path.indexOf('/');
        // Skips a path without a folder, and one that begins with a slash.
        if (slash <= 0) continue;
        const QString name = path.left(slash);
        auto step = std::ranges::find_if(
            steps, [&](const NecktieStepFiles& known) { return known.name.compare(name, Qt::CaseInsensitive) == 0; });
        // The step is entered before its file is checked, so it may stay without frames;
        // ViewReader drops such steps.
        if (step == steps.end()) step = steps.insert(step, {name, {}});
        if (IsFrameFile(path)) step->frames.append(path);
    }
    std::ranges::stable_sort(steps, ByNumber(ExtractTrailingNumber), &NecktieStepFiles::name);
    for (NecktieStepFiles& step : steps) {
        std::stable_sort(step.frames.begin(), step.frames.end(), ByNumber(ExtractFrameNumber));
    }
    return steps;
}

}  // namespace tovrel
