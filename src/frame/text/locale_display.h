#pragma once

#include <optional>
#include <vector>

#include "engine/ui/label.h"

namespace tovrel {

/// Gives every label the display language's font, and translates the labels that the scene wrote in English.
class LocaleDisplay : public Component {
public:
    /// The fonts of one role. A language without its own keeps `text`.
    struct FontRole {
        Font text;
        std::optional<Font> japanese;
        std::optional<Font> chinese;
    };

    /// A label translated by its id, through the "scene" section.
    struct Target {
        Ref<Label> label;
        QString id;
        QString authored;
        std::optional<QString> applied;
    };

    static inline Ref<LocaleDisplay> Instance;

    std::vector<FontRole> roles;
    std::vector<Target> targets;
    /// The families that go to the head of the fallback list.
    QString tmpJapanese = FontFallbacks::Japanese;
    QString tmpChinese = FontFallbacks::Chinese;

    void Apply(const QString& language);
    /// The font of the same role in the display language; `font` itself when it has no role.
    static Font Resolve(const Font& font);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Font FontFor(const Font& font) const;
    void SwitchFonts(const std::vector<Label*>& labels) const;
    void SetFallbacks() const;
    void Translate(Target& target) const;
    Routine Sweep() const;

    QString current_ = "en";
    QStringList tmpOriginalFallbacks_;
    RoutineHandle sweep_;
};

/// Marks the label beside it as showing an English phrase, which LocaleDisplay translates. Clones carry the mark.
class PhraseLabel : public Component {
public:
    explicit PhraseLabel(QString english) : addedEnglish_(std::move(english)) {}

    /// Leaves the label alone if someone has written another text into it.
    void Translate(const QString& language);

private:
    QString addedEnglish_;
    std::optional<QString> addedApplied_;
};

}  // namespace tovrel
