#pragma once

#include "app/kit/look.h"
#include "engine/ui/label.h"

namespace tovrel {

/// A label's text and the way it is translated. List phrases and pages in content/interface/en/.
struct Words {
    /// A literal is an English phrase.
    Words(const char* english) : phrase(true), text(english) {}
    Words() = default;

    /// For a phrase that is not a literal. Code may write another text into the label, which then stays.
    static Words Phrase(QString english);
    /// A page and key, whose English text comes from the content. The label always shows that text.
    static Words Key(QString page, QString key, QString fallback = {});
    /// Not translated: a name, a number, or a text that a component writes.
    static Words Plain(QString text = {});

    bool IsEmpty() const { return text.isEmpty() && key.isEmpty(); }

    bool phrase = false;
    QString text;
    QString page;
    QString key;
};

/// A wrapping label that follows the theme, the text size and the language, as its clones do.
Label& AddText(SceneObject& parent, QString name, const Words& words, TextStyle style = Style::Body,
               ThemeColor color = Palette::Text);
/// Does the same for a label that exists already.
Label& StyleText(Label& label, const Words& words, TextStyle style = Style::Body, ThemeColor color = Palette::Text);

// These change a label and hand it back. Use them while the scene is built.

Label& Centered(Label& label);
/// Shrinks the text, by up to a third, to keep it to so many lines, and then cuts it short.
Label& FitLines(Label& label, int lines = 1);

}  // namespace tovrel
