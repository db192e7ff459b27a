/*
 * Builds the sentences of the download manager as phrases, functions that take a language and
 * return text. The figures are captured when a phrase is made, while the wording is looked up when
 * it is called, so the same phrase can be said again after a language change. Some sentences carry
 * their own Spanish, French and German wording, and the rest go through LocaleText. Longer
 * messages are made by joining phrases.
 */
#include "downloads/panel/panel_texts.h"

#include "engine/io/text.h"
#include "frame/text/locale_text.h"

namespace tovrel::panel_texts {
namespace {

using Values = std::vector<LocaleText::Value>;

const QString RemoveDownloadedUnit = "Remove {downloadedCount} downloaded 3D knots?";
const QString RemovedDownloadedUnit = "Removed {deletedCount} downloaded 3D knots.{keptMessage}";

/// An English template for the text store, and the three languages that have their own, filled by position. Where
/// one of these reads wrong for some count, it is empty, and that language's text comes from the store as well.
struct Wording {
    const char* english;
    const char* es;
    const char* fr;
    const char* de;

    QString Fill(const QString& language, const Values& values) const {
        // The match is exact and in lower case, as DownloadPanelParts::Language gives it; a code
        // such as "es-mx" falls through to the store.
        QString text = language == u"es" ? es : language == u"fr" ? fr : language == u"de" ? de : "";
        if (text.isEmpty()) return LocaleText::Template(english, values);
        // {0} is the first value, {1} the second, so the order of the values must match the
        // numbers in the wording. A value that the text does not mention is ignored.
        for (std::size_t i = 0; i < values.size(); ++i) text.replace(u'{' + QString::number(i) + u'}', values[i].text);
        return text;
    }

    Phrase With(const Values& values) const {
        // The wording and the values are copied, since the phrase outlives this call.
        return [wording = *this, values](const QString& language) { return wording.Fill(language, values); };
    }
};

constexpr Wording StartingLabel{"Downloading: {done}/{total}", "Descargando: {0}/{1}", "Téléchargement : {0}/{1}",
                                "Lade herunter: {0}/{1}"};
constexpr Wording CompletedLabel{"Downloaded: {done}/{total}", "Descargados: {0}/{1}", "Téléchargés : {0}/{1}",
                                 "Heruntergeladen: {0}/{1}"};
constexpr Wording FailedLabel{"Downloaded: {done}/{total} ({failed} failed)", "", "",
                              "Heruntergeladen: {0}/{1} ({2} fehlgeschlagen)"};
constexpr Wording ResumeLabel{"Download stopped before finishing. Tap again to get the remaining {remaining}.", "", "",
                              ""};
constexpr Wording RefreshStartingLabel{"Refreshing updates: {done}/{total}", "Actualizando actualizaciones: {0}/{1}",
                                       "Mise à jour en cours : {0}/{1}", "Aktualisiere Updates: {0}/{1}"};
constexpr Wording RefreshCompletedLabel{"Updated: {done}/{total}{skippedText}", "Actualizados: {0}/{1}{2}",
                                        "Mis a jour : {0}/{1}{2}", "Aktualisiert: {0}/{1}{2}"};
constexpr Wording RefreshFailedLabel{"Updated: {done}/{total} ({failed} failed{skippedText})", "", "",
                                     "Aktualisiert: {0}/{1} ({2} fehlgeschlagen{3})"};
constexpr Wording CalculatingLabel{"Calculating... ({checkedCount}/{total})", "Calculando... ({0}/{1})",
                                   "Calcul en cours... ({0}/{1})", "Berechne... ({0}/{1})"};
constexpr Wording TotalSizeLabel{"Total size: {sizeText}", "Tamaño total: {0}", "Taille totale : {0}",
                                 "Gesamtgröße: {0}"};

Phrase Templated(const QString& english, const Values& values) {
    return [english, values](const QString&) { return LocaleText::Template(english, values); };
}

/// The whole hours that are left when there are two or more, else the minutes, one at least.
Phrase InTime(std::chrono::seconds remaining, const QString& hoursText, const QString& minutesForms) {
    using namespace std::chrono;
    // Hours round up: 3601 seconds become 2 hours, but 3600 make only 1 and are given as 60
    // minutes.
    if (const auto totalHours = ceil<hours>(remaining).count(); totalHours >= 2) {
        return Templated(hoursText, {{"totalHours", totalHours}});
    }
    // Minutes round down, and 45 seconds, which would give 0, are raised to 1.
    const auto totalMinutes = std::max(floor<minutes>(remaining), minutes(1)).count();
    return [=](const QString&) { return LocaleText::Counted(minutesForms, totalMinutes, {{"minutes", totalMinutes}}); };
}

bool IsTranslated(const QString& english) {
    // A text that comes back unchanged counts as untranslated; the callers then build the English
    // themselves, with the plural worked out.
    return LocaleText::Display(english) != english;
}

QString Plural(int count) {
    return count == 1 ? "" : "s";
}

// One deleted and two kept give, in English, "Removed 1 downloaded 3D knot. Kept 2 used by
// Favourites or Custom Lists."
QString RemovedText(const RemovalCounts& counts) {
    const Values kept{{"keptCount", counts.kept}};
    if (counts.deleted == 0) {
        return counts.kept == 0 ? LocaleText::Display("No downloaded 3D knots found.")
                                : LocaleText::Template("Kept all {keptCount} selected 3D knots.", kept);
    }
    // The note begins with a space because both sentences below place it directly after their full
    // stop.
    const QString note =
        counts.kept == 0 ? "" : LocaleText::Template(" Kept {keptCount} used by Favourites or Custom Lists.", kept);
    if (IsTranslated(RemovedDownloadedUnit)) {
        return LocaleText::Template(RemovedDownloadedUnit, {{"deletedCount", counts.deleted}, {"keptMessage", note}});
    }
    // Passing the three strings to one arg call replaces the markers in a single pass, so a
    // percent sign inside the note is not taken for a marker.
    return QString("Removed %1 downloaded 3D knot%2.%3")
        .arg(QString::number(counts.deleted), Plural(counts.deleted), note);
}

}  // namespace

Phrase Plain(const QString& english) {
    return Templated(english, {});
}

Phrase Joined(const Phrase& first, const QString& between, const Phrase& second) {
    // Both phrases must be set, as calling an empty one throws. They get the same language, so the
    // two halves cannot differ in it.
    return [=](const QString& language) { return first(language) + between + second(language); };
}

Phrase Starting(qsizetype done, qsizetype total) {
    return StartingLabel.With({{"done", done}, {"total", total}});
}

Phrase Progress(qsizetype done, qsizetype total, qsizetype failed) {
    // The failed count is passed in both cases; CompletedLabel has no place for it and leaves it
    // out.
    return (failed > 0 ? FailedLabel : CompletedLabel).With({{"done", done}, {"total", total}, {"failed", failed}});
}

Phrase Resume(qsizetype remaining) {
    return ResumeLabel.With({{"remaining", remaining}});
}

Phrase Cooldown(std::chrono::seconds remaining) {
    return InTime(remaining, "Download All will be available again in {totalHours} hours.",
                  "Download All will be available again in {minutes} minute. | "
                  "Download All will be available again in {minutes} minutes.");
}

Phrase ResumeSome(qsizetype remaining, qsizetype missing, std::chrono::seconds windowLeft) {
    const Phrase now = [=](const QString&) {
        // The plural form follows the missing count, not the remaining one: "3 of the 40" is
        // worded for 40.
        return LocaleText::Counted("Tap again to get {remaining} of the {missing} missing 3D knots.", missing,
                                   {{"remaining", remaining}, {"missing", missing}});
    };
    return Joined(now, "\n",
                  InTime(windowLeft, "Download All can fetch the others in {totalHours} hours.",
                         "Download All can fetch the others in {minutes} minute. | "
                         "Download All can fetch the others in {minutes} minutes."));
}

Phrase Stopping(qsizetype done, qsizetype total) {
    return Joined(Progress(done, total), "\n", Plain("Stopping… The downloads under way finish first."));
}

Phrase Stopped(qsizetype done, qsizetype total) {
    return Joined(Progress(done, total), "\n", Plain("Stopped."));
}

Phrase WaitingForConnection(qsizetype done, qsizetype total) {
    return Joined(Progress(done, total), "\n", Plain("Waiting for a connection…"));
}

Phrase EndedOffline(qsizetype done, qsizetype total) {
    return Joined(Progress(done, total), "\n", Plain("No connection. Tap again when you are online."));
}

Phrase RefreshStarting(qsizetype total) {
    return RefreshStartingLabel.With({{"done", 0}, {"total", total}});
}

Phrase RefreshEnded(qsizetype done, qsizetype total, qsizetype failed, qsizetype skipped) {
    // Filled when called, because the note about skipped knots is itself a text to be looked up.
    return [=](const QString& language) {
        Values values{{"done", done}, {"total", total}};
        // The positions shift with this value: with failures, {2} is the failed count and {3} the
        // note; without them, {2} is the note. The two wordings are numbered to match.
        if (failed > 0) values.emplace_back("failed", failed);
        // After failures the note continues an open bracket, as in "(1 failed, 2 skipped)";
        // otherwise it brings its own.
        const QString note = failed > 0 ? ", {skipped} skipped" : " ({skipped} skipped)";
        values.emplace_back("skippedText", skipped > 0 ? LocaleText::Template(note, {{"skipped", skipped}}) : "");
        return (failed > 0 ? RefreshFailedLabel : RefreshCompletedLabel).Fill(language, values);
    };
}

Phrase Calculating(qsizetype checkedCount, qsizetype total) {
    return CalculatingLabel.With({{"checkedCount", checkedCount}, {"total", total}});
}

QString SizeIn(const QString& language, double amount, int decimals, const QString& unit) {
    const QString amountText = LocaleText::Decimal(amount, decimals, language);
    // The unit is part of the key, so a language can translate it or place it differently from the
    // number.
    return LocaleText::Fill(LocaleText::For(language, "{amount} " + unit), {{"amount", amountText}});
}

Phrase TotalSize(qint64 bytes) {
    return [bytes](const QString& language) {
        constexpr double Kilo = 1024;
        // The limits are exclusive: 1024 bytes stay in B, 1536 become 1.5 KB, and 1048576 are
        // still 1024 KB. MB is the largest unit used here, so 3 GB are given as 3072 MB.
        const QString size = bytes > Kilo * Kilo ? SizeIn(language, bytes / Kilo / Kilo, 2, "MB")
                             : bytes > Kilo      ? SizeIn(language, bytes / Kilo, 1, "KB")
                                                 : SizeIn(language, double(bytes), 0, "B");
        return TotalSizeLabel.Fill(language, {{"sizeText", size}});
    };
}

Phrase RemoveQuestion(int count, std::chrono::seconds windowLeft) {
    Phrase question = [count](const QString&) {
        if (IsTranslated(RemoveDownloadedUnit))
            return LocaleText::Template(RemoveDownloadedUnit, {{"downloadedCount", count}});
        return QString("Remove %1 Downloaded 3D Knot%2?").arg(QString::number(count), Plural(count));
    };
    // Removing locks nothing: only the wait after the last Download All, which stays as it is, is worth a word.
    if (windowLeft.count() <= 0) return question;
    return Joined(question, "\n",
                  InTime(windowLeft,
                         "Download All cannot fetch them again for {totalHours} hours, but each knot can still be "
                         "downloaded on its own.",
                         "Download All cannot fetch them again for {minutes} minute, but each knot can still be "
                         "downloaded on its own. | Download All cannot fetch them again for {minutes} minutes, but "
                         "each knot can still be downloaded on its own."));
}

Phrase Removed(const RemovalCounts& counts) {
    Phrase removed = [counts](const QString&) { return RemovedText(counts); };
    // With nothing deleted, the first sentence would say that no models were found or that all
    // were kept, so the failure stands alone.
    if (counts.failed == 0) return removed;
    const Phrase failure =
        Templated("Some 3D knots could not be removed ({failedCount}). Try again.", {{"failedCount", counts.failed}});
    return counts.deleted == 0 ? failure : Joined(removed, "\n", failure);
}

}  // namespace tovrel::panel_texts
