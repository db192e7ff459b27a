#include "downloads/panel/panel_texts.h"

#include "engine/io/text.h"
#include "frame/text/locale_text.h"

namespace tovrel::panel_texts {
namespace {

using Values = std::vector<LocaleText::Value>;

const QString RemoveDownloadedUnit = "Remove {downloadedCount} downloaded 3D knots?";
const QString RemovedDownloadedUnit = "Removed {deletedCount} downloaded 3D knots.{keptMessage}";

/// An English template for the text store, and the three languages that have their own, filled by position.
struct Wording {
    const char* english;
    const char* es;
    const char* fr;
    const char* de;

    QString Fill(const QString& language, const Values& values) const {
        QString text = language == u"es" ? es : language == u"fr" ? fr : language == u"de" ? de : "";
        if (text.isEmpty()) return LocaleText::Template(english, values);
        for (std::size_t i = 0; i < values.size(); ++i) text.replace(u'{' + QString::number(i) + u'}', values[i].text);
        return text;
    }

    Phrase With(const Values& values) const {
        return [wording = *this, values](const QString& language) { return wording.Fill(language, values); };
    }
};

constexpr Wording StartingLabel{"Downloading: {done}/{total}", "Descargando: {0}/{1}", "Téléchargement : {0}/{1}",
                                "Lade herunter: {0}/{1}"};
constexpr Wording CompletedLabel{"Downloaded: {done}/{total}", "Descargados: {0}/{1}", "Téléchargés : {0}/{1}",
                                 "Heruntergeladen: {0}/{1}"};
constexpr Wording FailedLabel{"Downloaded: {done}/{total} ({failed} failed)", "Descargados: {0}/{1} ({2} fallaron)",
                              "Téléchargés : {0}/{1} ({2} échecs)", "Heruntergeladen: {0}/{1} ({2} fehlgeschlagen)"};
constexpr Wording ResumeLabel{"Download stopped before finishing. Tap again to get the remaining {remaining}.",
                              "La descarga se detuvo. Toca de nuevo para obtener los {0} restantes.",
                              "Le téléchargement s’est arrêté. Touchez à nouveau pour obtenir les {0} restants.",
                              "Der Download wurde unterbrochen. Tippe erneut, um die restlichen {0} zu laden."};
constexpr Wording RefreshStartingLabel{"Refreshing updates: {done}/{total}", "Actualizando actualizaciones: {0}/{1}",
                                       "Mise à jour en cours : {0}/{1}", "Aktualisiere Updates: {0}/{1}"};
constexpr Wording RefreshCompletedLabel{"Updated: {done}/{total}{skippedText}", "Actualizados: {0}/{1}{2}",
                                        "Mis a jour : {0}/{1}{2}", "Aktualisiert: {0}/{1}{2}"};
constexpr Wording RefreshFailedLabel{"Updated: {done}/{total} ({failed} failed{skippedText})",
                                     "Actualizados: {0}/{1} ({2} fallaron{3})", "Mis a jour : {0}/{1} ({2} echecs{3})",
                                     "Aktualisiert: {0}/{1} ({2} fehlgeschlagen{3})"};
constexpr Wording CalculatingLabel{"Calculating... ({checkedCount}/{total})", "Calculando... ({0}/{1})",
                                   "Calcul en cours... ({0}/{1})", "Berechne... ({0}/{1})"};
constexpr Wording TotalSizeLabel{"Total size: {sizeText}", "Tamaño total: {0}", "Taille totale : {0}",
                                 "Gesamtgröße: {0}"};

Phrase Templated(const QString& english, const Values& values) {
    return [english, values](const QString&) { return LocaleText::Template(english, values); };
}

bool IsTranslated(const QString& english) {
    return LocaleText::Display(english) != english;
}

QString Plural(int count) {
    return count == 1 ? "" : "s";
}

QString RemovedText(const RemovalCounts& counts) {
    const Values kept{{"keptCount", counts.kept}};
    if (counts.deleted == 0) {
        return counts.kept == 0 ? LocaleText::Display("No downloaded 3D knots found.")
                                : LocaleText::Template("Kept all {keptCount} selected 3D knots.", kept);
    }
    const QString note =
        counts.kept == 0 ? "" : LocaleText::Template(" Kept {keptCount} used by Favourites or Custom Lists.", kept);
    if (IsTranslated(RemovedDownloadedUnit)) {
        return LocaleText::Template(RemovedDownloadedUnit, {{"deletedCount", counts.deleted}, {"keptMessage", note}});
    }
    return QString("Removed %1 downloaded 3D knot%2.%3")
        .arg(QString::number(counts.deleted), Plural(counts.deleted), note);
}

}  // namespace

Phrase Plain(const QString& english) {
    return Templated(english, {});
}

Phrase Joined(const Phrase& first, const QString& between, const Phrase& second) {
    return [=](const QString& language) { return first(language) + between + second(language); };
}

Phrase Starting(qsizetype done, qsizetype total) {
    return StartingLabel.With({{"done", done}, {"total", total}});
}

Phrase Progress(qsizetype done, qsizetype total, qsizetype failed) {
    return (failed > 0 ? FailedLabel : CompletedLabel).With({{"done", done}, {"total", total}, {"failed", failed}});
}

Phrase Resume(qsizetype remaining) {
    return ResumeLabel.With({{"remaining", remaining}});
}

Phrase Cooldown(std::chrono::seconds remaining) {
    using namespace std::chrono;
    if (const auto totalHours = ceil<hours>(remaining).count(); totalHours >= 2) {
        return Templated("Download All will be available again in {totalHours} hours.", {{"totalHours", totalHours}});
    }
    const auto totalMinutes = std::max(floor<minutes>(remaining), minutes(1)).count();
    return Templated("Download All will be available again in {minutes} minutes.", {{"minutes", totalMinutes}});
}

Phrase RefreshStarting(qsizetype total) {
    return RefreshStartingLabel.With({{"done", 0}, {"total", total}});
}

Phrase RefreshEnded(qsizetype done, qsizetype total, qsizetype failed, qsizetype skipped) {
    return [=](const QString& language) {
        Values values{{"done", done}, {"total", total}};
        if (failed > 0) values.emplace_back("failed", failed);
        const QString note = failed > 0 ? ", {skipped} skipped" : " ({skipped} skipped)";
        values.emplace_back("skippedText", skipped > 0 ? LocaleText::Template(note, {{"skipped", skipped}}) : "");
        return (failed > 0 ? RefreshFailedLabel : RefreshCompletedLabel).Fill(language, values);
    };
}

Phrase Calculating(qsizetype checkedCount, qsizetype total) {
    return CalculatingLabel.With({{"checkedCount", checkedCount}, {"total", total}});
}

Phrase TotalSize(qint64 bytes) {
    constexpr double Kilo = 1024;
    const QString size = bytes > Kilo * Kilo ? FormatFixed(bytes / Kilo / Kilo, 2) + " MB"
                         : bytes > Kilo      ? FormatFixed(bytes / Kilo, 1) + " KB"
                                             : QString::number(bytes) + " B";
    return TotalSizeLabel.With({{"sizeText", size}});
}

Phrase RemoveQuestion(int count) {
    const Phrase question = [count](const QString&) {
        if (IsTranslated(RemoveDownloadedUnit))
            return LocaleText::Template(RemoveDownloadedUnit, {{"downloadedCount", count}});
        return QString("Remove %1 Downloaded 3D Knot%2?").arg(QString::number(count), Plural(count));
    };
    return Joined(question, "\n", Plain("Note : The Download All 3D Knots button will be disabled for 24 hours"));
}

Phrase Removed(const RemovalCounts& counts) {
    Phrase removed = [counts](const QString&) { return RemovedText(counts); };
    if (counts.failed == 0) return removed;
    const Phrase failure =
        Templated("Some 3D knots could not be removed ({failedCount}). Try again.", {{"failedCount", counts.failed}});
    return counts.deleted == 0 ? failure : Joined(removed, "\n", failure);
}

}  // namespace tovrel::panel_texts
