/*
 * Puts the display language onto the labels. Apply sets current_ first, because the font choice
 * and the fallbacks depend on it, then switches fonts, translates the listed targets and the
 * phrase labels, and starts a repeating font sweep for Japanese and Chinese. The fallback list is
 * global state: OnCreate keeps a copy of it, and SetFallbacks and OnDestroy both go back to that
 * copy.
 */
#include "frame/text/locale_display.h"

#include <algorithm>

#include "frame/everything.h"
#include "frame/text/app_languages.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

constexpr double SweepSeconds = 0.5;

}  // namespace

void LocaleDisplay::OnCreate() {
    Instance = this;
    tmpOriginalFallbacks_ = FontFallbacks::families;
}

void LocaleDisplay::OnDestroy() {
    FontFallbacks::families = tmpOriginalFallbacks_;
}

void LocaleDisplay::Apply(const QString& language) {
    current_ = AppLanguages::Resolve(language);
    SwitchFonts(Everything<Label>());
    SetFallbacks();
    for (Target& target : targets) Translate(target);
    for (PhraseLabel* phrase : Everything<PhraseLabel>()) phrase->Translate(current_);

    sweep_.Stop();
    if (current_ == "jp" || current_ == "zh") sweep_ = Start(Sweep());
}

Font LocaleDisplay::Resolve(const Font& font) {
    return Instance ? Instance->FontFor(font) : font;
}

Font LocaleDisplay::FontFor(const Font& font) const {
    // A font that is listed twice has the later role.
    const auto role = std::find_if(roles.rbegin(), roles.rend(), [&](const FontRole& listed) {
        return listed.text == font || listed.japanese == font || listed.chinese == font;
    });
    // A font without a role passes through. As every font of a role is matched, a label already in
    // the Japanese font finds its role again and returns to `text` under "en".
    if (role == roles.rend()) return font;
    if (current_ == u"jp") return role->japanese.value_or(role->text);
    if (current_ == u"zh") return role->chinese.value_or(role->text);
    return role->text;
}

void LocaleDisplay::SwitchFonts(const std::vector<Label*>& labels) const {
    for (Label* label : labels) label->font = FontFor(label->font);
}

void LocaleDisplay::SetFallbacks() const {
    // Starting from the kept list stops families from piling up: after "jp" and then "zh", only
    // the Chinese family stands in front.
    FontFallbacks::families = tmpOriginalFallbacks_;
    if (current_ == "jp") FontFallbacks::families.prepend(tmpJapanese);
    if (current_ == "zh") FontFallbacks::families.prepend(tmpChinese);
}

void LocaleDisplay::Translate(Target& target) const {
    if (!target.label) return;
    const auto entry = LocaleText::SceneEntry(current_, target.id);
    QString& text = target.label->text;
    // An empty `applied` or `entry` matches nothing, so a text written by other code is left as it
    // is.
    const bool ours = text == target.authored || text == target.applied || (entry && text == entry->english);
    if (!ours) return;

    target.applied = entry ? std::optional(entry->translation) : std::nullopt;
    text = target.applied.value_or(target.authored);
}

// Catches the labels that are made after Apply.
Routine LocaleDisplay::Sweep() const {
    while (true) {
        co_await RealSeconds(SweepSeconds);
        SwitchFonts(Scene::FindAll<Label>(Inactive::Skip));
    }
}

void PhraseLabel::Translate(const QString& language) {
    Label* label = Object().Get<Label>();
    if (!label || (label->text != addedEnglish_ && label->text != addedApplied_)) return;
    addedApplied_ = label->text = LocaleText::For(language, addedEnglish_);
}

}  // namespace tovrel
