/*
 * Reads one line of a diagram as a queue of words. Each reader takes its words from the front for
 * good, so callers must ask in the order the words are written, and use Peek or Takes where the
 * next word decides what follows. Input that does not fit ends in Fail, which throws with the file
 * name and line number, so no reader returns a fallback.
 */
#include "content/rope/statement.h"

#include "content/rope/diagram_error.h"

namespace tovrel::rope {

// Everything from the first '#' on is dropped, even inside a word. A blank line or a mere remark
// leaves no words, so AtEnd holds at once.
Statement::Statement(const QString& text, QString fileName, int line)
    : words_(text.section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts)),
      fileName_(std::move(fileName)),
      line_(line) {}

bool Statement::Takes(const QString& word) {
    if (Peek() != word) return false;
    words_.removeFirst();
    return true;
}

QString Statement::Word(const QString& expected) {
    if (AtEnd()) Fail(QString("expected %1 at the end of the line").arg(expected));
    return words_.takeFirst();
}

double Statement::Number(const QString& expected, double least, double most) {
    const QString word = Word(expected);
    bool valid = false;
    const double value = word.toDouble(&valid);
    if (!valid || !(value >= least && value <= most)) {
        Unexpected(QString("%1 from %2 to %3").arg(expected).arg(least).arg(most), word);
    }
    return value;
}

double Statement::Labelled(const QString& label, double least, double most) {
    if (const QString word = Word('"' + label + '"'); word != label) Unexpected('"' + label + '"', word);
    return Number("a number", least, most);
}

Point Statement::Position() {
    constexpr double Farthest = 200;
    const QString expected = "a position x,y or x,y,z";
    const QString word = Word(expected);
    const QStringList parts = word.split(',');
    if (parts.size() != 2 && parts.size() != 3) Unexpected(expected, word);
    const auto coordinate = [&](int index) {
        bool valid = false;
        // Only a missing third part falls back to "0": "1,2" gives 1, 2, 0, while the empty part
        // in "1,,2" fails.
        const double value = parts.value(index, "0").toDouble(&valid);
        if (!valid || !(std::abs(value) <= Farthest)) Unexpected(expected, word);
        return value;
    };
    return {coordinate(0), coordinate(1), coordinate(2)};
}

Point Statement::Direction() {
    static const std::map<QString, Point> named{{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}},
                                                {"down", {0, -1}}, {"front", Front},  {"back", -Front}};
    if (Peek().contains(',')) return Unit(Position());
    const QString word = Word("a direction");
    if (!named.contains(word)) Unexpected("left, right, up, down, front, back or x,y,z", word);
    return named.at(word);
}

Stretch Statement::Marks() {
    const QStringList marks = Word("a mark").split("..");
    // A single mark has nothing to split, so first and last are the same word and the stretch
    // starts and ends there.
    return {marks.first(), marks.last()};
}

bool Statement::IsOver() {
    const QString word = Word("over or under");
    if (word != "over" && word != "under") Unexpected("over or under", word);
    return word == "over";
}

void Statement::Fail(const QString& reason) const {
    throw DiagramError(fileName_, line_, reason);
}

void Statement::Unexpected(const QString& expected, const QString& found) const {
    // Filling both places in one call keeps a "%1" typed in the diagram from being taken for a
    // placeholder.
    Fail(QString("expected %1, found \"%2\"").arg(expected, found));
}

}  // namespace tovrel::rope
