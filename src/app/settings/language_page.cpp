/*
 * Builds the page on which the user picks the interface language, its menu entry, and the
 * languageSwitcher that both serve. Each row of the Languages table becomes an entry in the
 * switcher's list and a card whose click passes the language's code to the switcher. Connect comes
 * last and gives the switcher the other parts of the app, most of which it looks up in the scene,
 * so those must have been built before.
 */
#include "app/settings/settings_pages.h"
#include "catalogue/load_knot_list.h"
#include "catalogue/page/headings.h"
#include "collections/favorites_page.h"
#include "collections/recently_viewed.h"
#include "downloads/manua_download.h"
#include "info/page/load_knotinfo.h"
#include "settings/language/language_switcher.h"

namespace tovrel {
namespace {

// The code is the key that ties a language together: it names the card and the flag image, goes to
// the click handler and is compared with CurrentLanguage. The country is only passed on in
// LanguageInfo. The codes are the app's own and not all ISO 639: Japanese is "jp" here, where the
// standard has "ja".
struct Language {
    const char* code;
    const char* country;
    /// In that language, so that whoever reads it can find it.
    const char* name;
};

// The cards are added in this order. A new row also needs a flag image at art/flags/ followed by
// its code.
constexpr Language Languages[] = {
    {"en", "EN", "English"},  {"es", "ES", "Español"},  {"fr", "FR", "Français"},  {"de", "DE", "Deutsch"},
    {"it", "IT", "Italiano"}, {"pl", "PL", "Polski"},   {"pt", "PT", "Português"}, {"sv", "SE", "Svenska"},
    {"ru", "RU", "Русский"},  {"ph", "PH", "Filipino"}, {"jp", "JP", "日本語"},    {"zh", "CN", "简体中文"},
};

/// Shows `mark` while `code` is the interface language.
class ChosenLanguageMark : public Component {
public:
    QString code;
    Ref<SceneObject> mark;

private:
    void OnLateUpdate() override { mark->SetActive(languageSwitcher::CurrentLanguage() == code); }
};

// Flags are drawn 3 to 2 whatever the sprite's own shape: a width of 108 gives a height of 72, and
// 66 gives 44.
Image& AddFlag(SceneObject& parent, const Sprite& sprite, float width) {
    Image& flag = Outline(AddPicture(parent, "flag", sprite), Palette::Line, 2);
    flag.fit = Image::Fit::Stretch;
    flag.cornerRadius = width / 10;
    FixSize(flag.Object(), width, width * 2 / 3);
    return flag;
}

void AddLanguageCard(SceneObject& grid, languageSwitcher& switcher, const Language& language) {
    const QString code = language.code;
    // The reference is used only within this call, before the next card appends to the list and
    // may move its elements.
    const LanguageInfo& info = switcher.languages.emplace_back(
        LanguageInfo{code, language.country, Sprite::FromResource("art/flags/" + code)});

    SceneObject& card = AddRow(grid, "btn-" + code, Space::Gap, Insets::Symmetric(32, 56));
    Paint(card, Palette::Card, Space::Radius);
    AddFlag(card, info.flagSprite, 108);
    Grow(FitLines(AddText(card, "Text", Words::Plain(language.name), Style::Strong)).Object());
    MakeButton(card).onClick.Bind(switcher, "OnLanguageButtonClicked", &languageSwitcher::OnLanguageButtonClicked,
                                  code);

    SceneObject& mark = Float(Outline(AddSurface(card, "chosen", Color::Clear()), Palette::Accent, 6).Object());
    AddIcon(mark, "tick", "check_circle", Palette::Accent).Object().box =
        Box::At(Align::TopRight, {44, 44}, {-18, -18});
    // The component belongs to the card and not to the mark, as it has to keep running while the
    // mark is inactive.
    auto& chosen = card.Add<ChosenLanguageMark>();
    chosen.code = code;
    chosen.mark = mark;
}

void AddMenuEntry(const Shell& shell, languageSwitcher& switcher, SceneObject& page) {
    Button& button = shell.AddMenuEntry(MenuPlace::Language, "btn-language", "translate", "Language");
    SceneObject& entry = shell.Opens(button, page).Object();
    Grow(*entry.Find("Text"));
    switcher.loadingPage2 = AddSpinner(entry, "loading", 44).Object();
    SceneObject& current = AddRow(entry, "current", Space::Tight);
    switcher.countryCodeText = AddText(current, "txt-country", Words::Plain(), Style::Small, Palette::Muted);
    switcher.countryCodeText->wrap = false;
    switcher.flagImage = AddFlag(current, {}, 66);
}

void Connect(const Shell& shell, languageSwitcher& switcher) {
    switcher.uiLanguageMapper = shell.languages;
    switcher.emailSenderInstance = shell.mailer;
    // The lookups run once, so a component that joins the scene later is not picked up.
    switcher.knotListLoader = Scene::Find<load_knotList>();
    switcher.recentlyViewedScript = Scene::Find<recentlyviewed>();
    switcher.favoritesPageInstance = Scene::Find<favorites_page>();
    switcher.titleDescriptions = Scene::Find<titledescriptions>();
    switcher.manualDownloadInstance = Scene::Find<manua_download>();
    switcher.knotInfoLoader = Scene::Find<load_knotinfo>();
    // Hands over the function and not its present result, so each call gives the language of that
    // moment. The loader is dereferenced here, so it must be in the scene.
    switcher.knotInfoLoader->switcherLanguage = &languageSwitcher::CurrentLanguage;
}

}  // namespace

void BuildLanguagePage(const Shell& shell) {
    auto& switcher = shell.systems.AddChild("Language").Add<languageSwitcher>();
    const ScrollPage page = shell.AddScrollPage("pnl-language", "Language");
    SceneObject& spinner = AddSpinner(page.title.Object(), "loading").Object();
    spinner.box = Box::At(Align::Right, {64, 64});
    switcher.loadingPage = spinner;

    SceneObject& grid = page.content.AddChild("flags");
    auto& flow = grid.Add<FlowLayout>();
    flow.columns = 2;
    flow.spacing = {Space::Gap, Space::Gap};
    for (const Language& language : Languages) AddLanguageCard(grid, switcher, language);

    AddMenuEntry(shell, switcher, page.page);
    Connect(shell, switcher);
}

}  // namespace tovrel
