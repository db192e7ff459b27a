#pragma once

#include <QStringList>

#include "content/rope/diagram.h"

namespace tovrel::rope {

/// One line of a diagram, taken word by word. Whatever is not as expected throws DiagramError.
class Statement {
public:
    Statement(const QString& text, QString fileName, int line);

    int Line() const { return line_; }
    bool AtEnd() const { return words_.isEmpty(); }
    QString Peek() const { return words_.value(0); }

    /// Takes the next word if it is `word`.
    bool Takes(const QString& word);
    QString Word(const QString& expected);
    double Number(const QString& expected, double least, double most);
    /// `label` followed by a number.
    double Labelled(const QString& label, double least, double most);
    Point Position();
    /// A word such as "left", or a position; of length 1.
    Point Direction();
    Stretch Marks();
    bool IsOver();

    [[noreturn]] void Fail(const QString& reason) const;

private:
    [[noreturn]] void Unexpected(const QString& expected, const QString& found) const;

    QStringList words_;
    QString fileName_;
    int line_;
};

}  // namespace tovrel::rope
