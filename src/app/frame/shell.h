#pragma once

#include "app/kit/kit.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "frame/contact/email_sender.h"
#include "frame/display/fullscreen.h"
#include "frame/navigation/back_feature.h"
#include "frame/navigation/home_page_switcher.h"
#include "frame/text/locale_display.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {

// Where an entry stands among the others, whichever floor adds it first.
enum class TabPlace { Home, Knots, Finder, Favorites, Downloads };
enum class GuidePlace { Finder, TaskSearch, Tarp, RopeTypes, Terminology, Faq, Tutorial };
enum class MenuPlace {
    Settings,
    Language,
    Downloads,
    RopeTypes,
    Terminology,
    Tutorial,
    Faq,
    ReleaseNotes,
    Links,
    Contact,
    About,
    Disclaimer,
    Quit,
};

/// The frame's components, on "Systems/Frame".
struct FrameServices {
    theme_change& theme;
    fontadjuster& textSize;
    UILanguageMapper& languages;
    LocaleDisplay& display;
    backfeature& navigation;
    email_sender& mailer;
    setfullscreen& fullscreen;
};

/// The home panel. Each slot is a column in a page that scrolls.
struct HomeSlots {
    SceneObject& panel;
    /// Enter a strip that scrolls sideways in its `otherScrollRects`.
    homepageswitcher& pager;
    /// Above the categories; hidden until it is filled.
    SceneObject& recent;
    SceneObject& categories;
    SceneObject& types;
    SceneObject& guides;
};

struct ScrollPage {
    SceneObject& page;
    ScrollView& scroll;
    /// A column that starts with the title.
    SceneObject& content;
    Label& title;
};

/// What every floor builds its pages into. The references are for building the scene: components keep Refs.
struct Shell : FrameServices {
    /// Always active. Give each component that must always run a child of it.
    SceneObject& systems;
    /// "UI/screencontainer", the safe area, and "screens" in it.
    SceneObject& container;
    SceneObject& screens;
    SceneObject& topBar;
    SceneObject& bottomBar;
    SceneObject& menu;
    /// Covers the whole screen, above the bars and the menu: for dialogs and pop-ups.
    SceneObject& overlays;
    /// Above even those: for toasts.
    SceneObject& notices;
    HomeSlots home;

    /// A hidden panel between the bars, under `screens`.
    SceneObject& AddPage(QString name) const;
    /// The same, directly under `container`.
    SceneObject& AddContainerPage(QString name) const;
    /// A page of text and cards that starts at its top whenever it is opened.
    ScrollPage AddScrollPage(QString name, const Words& title) const;

    /// Binds a click that opens `page` through the history.
    Button& Opens(Button& button, SceneObject& page) const;

    /// Opens `page`, and is lit while that is shown.
    Button& AddTab(TabPlace place, QString name, const QString& icon, const Words& caption, SceneObject& page) const;
    /// Closes the menu; bind what else it does, as in `Opens(AddMenuEntry(...), page)`.
    Button& AddMenuEntry(MenuPlace place, QString name, const QString& icon, const Words& caption) const;
    /// A card on the home pager's page of guides; bind what it does.
    Button& AddGuide(GuidePlace place, QString name, const QString& icon, const Words& title, const Words& hint) const;
};

/// The frame's components, the bars, the menu and the home pager, without any page to lead to.
Shell BuildShell();

}  // namespace tovrel
