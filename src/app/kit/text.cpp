/*
 * Gives labels their text, font, sizes and colour. A Words value carries a text plus marks for its
 * translation, and StyleText passes it to Show, which picks the treatment from those marks.
 * AddText creates a label and sends it down the same path. Centered and FitLines return the label
 * they change, so that calls can be nested.
 */
#include "app/kit/text.h"

#include "engine/scene/scene.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/text/locale_display.h"
#include "frame/text/locale_text.h"
#include "frame/text/new_ui_copy.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

void ShowKey(Label& label, const Words& words) {
    const QString english = NewUICopy::Get("en", words.page, words.key, words.text);
    // The mapper may be null. The label then keeps the text set here and is not linked.
    auto* mapper = Scene::Find<UILanguageMapper>();
    label.text = Scene::Current().IsRunning() ? UILanguageMapper::Text(words.page, words.key, english) : english;
    label.Object().Add<NewUILabel>().Bind(mapper, &label, words.page, words.key, english);
    if (mapper) mapper->Link(words.page, words.key, label);
}

void Show(Label& label, const Words& words) {
    // A key outranks the phrase mark. Without either, the label gets its text and no translating
    // component.
    if (!words.key.isEmpty()) return ShowKey(label, words);
    label.text = words.text;
    if (words.phrase) label.Object().Add<PhraseLabel>(words.text).Translate(LocaleText::Language());
}

}  // namespace

Words Words::Phrase(QString english) {
    // Starting from Plain leaves `phrase` false until it is set here; the constructor for literals
    // sets it itself.
    Words words = Plain(std::move(english));
    words.phrase = true;
    return words;
}

Words Words::Key(QString page, QString key, QString fallback) {
    Words words = Plain(std::move(fallback));
    words.page = std::move(page);
    words.key = std::move(key);
    return words;
}

Words Words::Plain(QString text) {
    Words words;
    words.text = std::move(text);
    return words;
}

Label& AddText(SceneObject& parent, QString name, const Words& words, TextStyle style, ThemeColor color) {
    return StyleText(parent.AddChild(std::move(name)).Add<Label>(), words, style, color);
}

Label& StyleText(Label& label, const Words& words, TextStyle style, ThemeColor color) {
    label.font = LocaleDisplay::Resolve({.weight = style.weight});
    label.fontSize = label.maxSize = style.size;
    // The floor for shrinking is two thirds of the style's size: 30 may go down to 20.
    label.minSize = std::round(style.size * 2 / 3);
    label.lineSpacing = style.weight == Font::Regular ? 1.12F : 1;
    SetThemeColor(label, color);
    Show(label, words);

    // What exists before the scene begins is sized then, after its builder has finished with it.
    const auto* sizes = Scene::Current().IsRunning() ? Scene::Find<fontadjuster>() : nullptr;
    if (sizes) sizes->RegisterText(&label);
    return label;
}

Label& Centered(Label& label) {
    label.align = Align::Center;
    return label;
}

Label& FitLines(Label& label, int lines) {
    label.bestFit = true;
    label.maxLines = lines;
    return label;
}

}  // namespace tovrel
