/*
 * Decides whether a query word is filler by two tests: a cheap one on length and script, then a
 * lookup in word sets kept per language. The sets are built once, on first use, and shared by all
 * later calls.
 */
#include "catalogue/search/filler_words.h"

#include <QHash>
#include <QSet>

namespace tovrel {
namespace {

using Words = QSet<QString>;

// In the form that the search compares: lower case, without accents ("à" is "a", "für" is "fur").
const QHash<QString, Words>& FillerWords() {
    // The keys must match the language codes that callers pass, such as "jp" and "ph". A word not
    // stored in its normalised form would never be found.
    static const QHash<QString, Words> words{
        {"en", {"an", "and", "as", "at", "by", "for", "in", "of", "on", "or", "the", "to", "with"}},
        {"de",
         {"am",    "an",    "auf", "aus", "bei", "das", "dem",  "den", "der", "des", "die", "ein", "eine", "einem",
          "einen", "einer", "fur", "im",  "in",  "mit", "oder", "um",  "und", "vom", "von", "zu",  "zum",  "zur"}},
        {"es",
         {"al", "con", "de", "del", "el", "en", "la", "las", "los", "o", "para", "por", "un", "una", "unas", "unos",
          "y"}},
        {"fr", {"au", "aux", "avec", "d",   "dans", "de",  "des",  "du",  "en", "et",
                "l",  "la",  "le",   "les", "ou",   "par", "pour", "sur", "un", "une"}},
        {"it", {"al", "alla", "con", "da", "dei", "del", "della", "delle", "di",  "gli",
                "il", "in",   "la",  "le", "lo",  "per", "su",    "un",    "una", "uno"}},
        {"pt",
         {"ao", "as", "com", "da", "das", "de", "do", "dos", "em", "na", "nas", "no", "nos", "os", "ou", "para", "por",
          "um", "uma"}},
        {"pl", {"dla", "do", "lub", "na", "od", "po", "przez", "we", "ze"}},
        {"sv", {"av", "den", "det", "en", "ett", "for", "med", "och", "om", "pa", "till"}},
        {"ph", {"ang", "at", "kay", "mga", "na", "ng", "ni", "para", "sa", "si"}},
        {"ru", {"во", "для", "до", "за", "из", "или", "ко", "на", "об", "от", "по", "со"}},
        {"jp", {"の", "と", "を", "に", "で", "は", "が", "や", "へ"}},
        {"zh", {"的", "和", "与", "或", "及", "之"}},
    };
    return words;
}

// These scripts can write a whole word with one character, so length alone says nothing there.
bool IsWordOfItsOwn(QChar unit) {
    switch (unit.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul: return true;
        default: return false;
    }
}

}  // namespace

bool IsFillerWord(QStringView word, const QString& language) {
    // Single letters such as "a" or "и" end here and need no entry in the table. A digit is not a
    // letter, so "8" goes on to the lookup and stays a search word.
    if (word.size() == 1 && word[0].isLetter() && !IsWordOfItsOwn(word[0])) return true;
    const QString text = word.toString();
    // English is checked for every language, so "the" is filler in a German query, while "die" is
    // filler only in German. A language without a set yields an empty one. The particle "の" passes
    // the first test and is caught here, under "jp".
    return FillerWords().value("en").contains(text) || FillerWords().value(language).contains(text);
}

}  // namespace tovrel
