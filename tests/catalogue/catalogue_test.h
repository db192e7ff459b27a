/*
 * The common ground of the catalogue tests: a fixture that starts the app on a simulated stage,
 * acts on it as a user would and reads the result back from the live scene. Rows, Title and Titles
 * turn what is on screen into plain values to compare, while Tap, Search and SwitchLanguage let
 * frames pass so that the effects have landed. The app must be launched before these helpers are
 * used.
 */
#pragma once

#include "catalogue/load_knot_list.h"
#include "catalogue/rows/row_parts.h"
#include "settings/language/language_switcher.h"
#include "support/app_test.h"
#include "support/other_catalogue.h"

namespace tovrel {

class CatalogueTest : public AppTest {
protected:
    /// The download manager asks for the catalogue too, and complains when it is not to be had.
    ~CatalogueTest() override { log.Take("Failed to fetch knot list: "); }

    static load_knotList& Catalogue() { return The<load_knotList>(); }
    // A hidden toast reads as empty text, whatever its label still holds.
    static QString Toast() { return Catalogue().toast.toastPanel->IsActive() ? Catalogue().toast.toastText->text : ""; }
    static SceneObject& OnPage(const char* page, const QString& name) {
        return *Ref<SceneObject>(Stage::At(QString("UI/screencontainer/screens/") + page).FindDescendant(name));
    }

    /// The active rows of `container`, from the top of the screen down.
    static std::vector<SceneObject*> Rows(const SceneObject& container = *Catalogue().view.contentParent) {
        std::vector<SceneObject*> rows = container.Children();
        std::erase_if(rows, [](const SceneObject* row) { return !row->IsActiveInHierarchy(); });
        // The order of the children need not be the order on screen, so the top edges decide,
        // negated to put the highest first.
        std::ranges::sort(rows, {}, [](const SceneObject* row) { return -row->ScreenRect().max.y; });
        return rows;
    }
    static QString Title(const SceneObject* row) { return row->Find<Label>(RowPart::Title)->text; }
    static QStringList Titles(const SceneObject& container = *Catalogue().view.contentParent) {
        QStringList titles;
        for (const SceneObject* row : Rows(container)) titles.append(Title(row));
        return titles;
    }

    void Tap(const SceneObject& object) {
        stage->ScrollIntoView(object);
        stage->Tap(object);
        stage->Advance(0.35);
    }
    void Search(const QString& text) {
        Catalogue().searchInput->SetText({});
        stage->Tap(Catalogue().searchInput->Object());
        stage->Type(text);
        stage->Frames(2);
    }
    void SwitchLanguage(const QString& language) {
        The<languageSwitcher>().SwitchLanguage(language, false);
        EXPECT_TRUE(stage->RunUntil([] { return !The<languageSwitcher>().IsSwitching(); }));
        stage->Advance(0.5);
    }
    void OpenList() {
        Launch();
        TapTab("btn-completeList");
    }
    // The editions are spoilt and the cache filled before the launch, which is when the app picks
    // its source.
    void OpenListOf(const KnotList& knots) {
        DamageEditions(device);
        SeedCatalogueCache(knots);
        OpenList();
    }
};

}  // namespace tovrel
