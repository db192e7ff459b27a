/*
 * Drives the page history and its neighbours on a small canvas through Escape presses, drags and
 * direct calls. The fixture joins one backfeature to one SwipePanelOpener over the same three
 * pages, so a back press may close the side panel before it changes the page. Tests open pages
 * with OpenPanel, step back with the Escape key and compare the names of the active pages as one
 * string. The step tabs and the page-name trail need no pages and run on the plain scene.
 */
#include "frame/navigation/back_feature.h"
#include "frame/navigation/page_trail.h"
#include "frame/navigation/panel_toggles.h"
#include "frame/navigation/swipe_panel_opener.h"
#include "frame/navigation/tab_highlighter.h"
#include "frame/small_scene.h"

namespace tovrel {
namespace {

/// The pages "home", "a" and "b", with the side panel on "a".
class Navigation : public SmallScene {
protected:
    void SetUp() override {
        Run([this](SceneObject& ui) {
            SceneObject& pages = ui.AddChild("pages");
            back = ui.Add<backfeature>();
            back->homePanel = AddHidden(pages, "home");
            // Page a has two parts: it is the special panel of the back feature, and the page on
            // which the side panel may be swiped open.
            back->specialPanel = a = AddHidden(pages, "a");
            b = AddHidden(pages, "b");
            back->backButton = ui.AddChild("back");
            back->blockBackPanel = AddHidden(ui, "block");
            back->overrideBackButton = ui.AddChild("override").Add<Button>();

            back->swipePanelOpener = side = ui.Add<SwipePanelOpener>();
            side->panelToOpen = a->AddChild("lists");
            side->favoritesPage = side->swipeTargetPanel = a;
            side->topHeaderLabel = AddWords(ui, "");
            side->topHeaderLabel_favorites = AddWords(ui, "Favourites");
            side->topHeaderLabel_mylist = AddWords(ui, "My Lists");
            // The function reads the fixture's field at each call, so a test can change view later
            // without wiring the opener again.
            side->currentView = [this] { return view; };
        });
    }

    // Joins the active pages in child order, so two pages left open together show up as "a+b" and
    // none as an empty string.
    static QString Shown() {
        QStringList names;
        for (const SceneObject* page : Stage::At("UI/pages").Children()) {
            if (page->IsActive()) names << page->name;
        }
        return names.join('+');
    }

    QString Back() {
        stage->Key(Qt::Key_Escape);
        return Shown();
    }

    // The 0.4 seconds after the drag let the panel come to rest before its state is read. The
    // result is that state, not whether it changed, so the same helper tests swipes that open the
    // panel and swipes that close it.
    bool SwipeLeavesItOpen(Vec2 travel, double seconds = 0.2) {
        const Vec2 start{540, 1200};
        stage->Drag(start, start + travel, seconds);
        stage->Advance(0.4);
        return side->IsPanelActive();
    }

    Ref<backfeature> back;
    Ref<SwipePanelOpener> side;
    Ref<SceneObject> a, b;
    SwipePanelOpener::View view = SwipePanelOpener::View::Favorites;
};

TEST_F(Navigation, BackShowsThePreviousPanelAndThenHome) {
    EXPECT_FALSE(back->backButton->IsActive());
    // The second opening of b adds no entry. The history is home, a, b, and one press leads to a
    // rather than to b again.
    for (SceneObject* page : {a, b, b}) back->OpenPanel(page);
    EXPECT_EQ(Shown(), "b");
    EXPECT_EQ(Back(), "a");
    EXPECT_TRUE(back->backButton->IsActive());
    EXPECT_EQ(Back(), "home");
    EXPECT_FALSE(back->backButton->IsActive());
    EXPECT_EQ(Back(), "home");
}

TEST_F(Navigation, APageOpenedAgainTakesUpItsEarlierPlace) {
    // The second b returns to the place of the first and drops a from above it, which is why the
    // next press shows home and not a.
    for (SceneObject* page : {b, a, b}) back->OpenPanel(page);
    EXPECT_EQ(Back(), "home");

    for (SceneObject* page : {b.Get(), back->homePanel.Get()}) back->OpenPanel(page);
    EXPECT_FALSE(back->backButton->IsActive());
    EXPECT_EQ(Back(), "home") << "home shows no back arrow, so back leads nowhere";

    // After a back step the history still starts at home, so home opened from there is its bottom again.
    for (SceneObject* page : {a, b}) back->OpenPanel(page);
    EXPECT_EQ(Back(), "a");
    back->OpenPanel(back->homePanel);
    EXPECT_EQ(Back(), "home");
}

TEST_F(Navigation, EachPressPeelsOffOneLayer) {
    back->OpenPanel(a);
    int actions = 0;
    // The first action installs a second while it is running. Each must use up a press of its own,
    // so the new action may not be cleared when the first returns, nor run in the same press.
    back->SetSpecialBackBehavior([&] {
        ++actions;
        back->SetSpecialBackBehavior([&] { ++actions; });
    });
    side->OpenPanelFromButton();
    SceneObject& over = AddHidden(Stage::At("UI"), "over");
    SceneObject& under = AddHidden(Stage::At("UI"), "under");
    // The dialog activated last is the first to close: over goes before under, whatever the order
    // in which they were created.
    for (SceneObject* dialog : {&under, &over}) {
        dialog->Add<DismissOnBack>();
        dialog->SetActive(true);
    }
    const auto afterBack = [&] {
        // The press must come before the states are read, so its result is stored first. The
        // string gives over, under, the side panel, the count of actions and the page: "011 0 a"
        // means that only over has closed.
        const QString page = Back();
        return QString("%1%2%3 %4 ")
                   .arg(over.IsActive())
                   .arg(under.IsActive())
                   .arg(side->IsPanelActive())
                   .arg(actions) +
               page;
    };

    // While the blocking panel is active a press changes nothing at all, and it is not saved up
    // for later.
    back->blockBackPanel->SetActive(true);
    EXPECT_EQ(afterBack(), "111 0 a");
    back->blockBackPanel->SetActive(false);
    for (const char* expected : {"011 0 a", "001 0 a", "000 0 a", "000 1 a", "000 2 a", "000 2 home"}) {
        EXPECT_EQ(afterBack(), expected);
    }
}

TEST_F(Navigation, AnOverrideFiresOnceAndDoesNotSurviveAnOpening) {
    int clicks = 0;
    back->overrideBackButton->onClick.Connect([&] { ++clicks; });
    back->OpenPanel(a);
    back->SetNextBackButtonOverride();
    // Opening the page that is already shown keeps the override, so the next press clicks the
    // override button and a stays. Without it that press would lead to home.
    back->OpenPanel(a);
    EXPECT_EQ(Back(), "a");
    back->SetNextBackButtonOverride();
    // Opening a different page drops the override. The press then takes the normal step from b to
    // a, and the count of clicks stays at 1.
    back->OpenPanel(b);
    EXPECT_EQ(Back(), "a");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Navigation, BackWaitsForTheKeyboardButNotForEver) {
    back->OpenPanel(b);
    // The test never hides the keyboard again, so the step back can come only from the wait
    // running out. It is still pending after 15 more frames and done after another 10.
    device.keyboardVisible = true;
    Back();
    stage->Frames(15);
    EXPECT_EQ(Shown(), "b");
    EXPECT_TRUE(device.hideKeyboardInput);
    stage->Frames(10);
    EXPECT_EQ(Shown(), "home");
}

TEST_F(Navigation, TheSidePanelNeedsALongFastLevelSwipeOverTheFavourites) {
    EXPECT_FALSE(SwipeLeavesItOpen({-400, 0})) << "on the home page";
    back->OpenPanel(a);
    // At the default 0.2 seconds, 150 units to the left are too few and 151, tried below, are
    // enough. The swipe after this one is long enough sideways but climbs 600 for its 200, so it
    // does not count as level.
    EXPECT_FALSE(SwipeLeavesItOpen({-150, 0}));
    EXPECT_FALSE(SwipeLeavesItOpen({-200, 600}));
    view = SwipePanelOpener::View::Other;
    EXPECT_FALSE(SwipeLeavesItOpen({-400, 0}));
    view = SwipePanelOpener::View::Favorites;

    EXPECT_TRUE(SwipeLeavesItOpen({-151, 0}));
    EXPECT_EQ(side->panelToOpen->box.position.x, 0);
    EXPECT_EQ(side->topHeaderLabel->text, "My Lists");
    // Closing depends on speed too: 200 units in one second leave the panel open, while the same
    // way in half a second closes it.
    EXPECT_TRUE(SwipeLeavesItOpen({200, 0}, 1));
    EXPECT_FALSE(SwipeLeavesItOpen({200, 0}, 0.5));
    EXPECT_EQ(side->topHeaderLabel->text, "Favourites");

    side->OpenPanelFromButton();
    // Leaving page a closes the side panel, even though it was opened by the button and not by a
    // swipe.
    back->OpenPanel(b);
    EXPECT_FALSE(side->IsPanelActive());
}

TEST_F(SmallScene, StepTabsLeadOnlyBackToStepsThatWereVisited) {
    Ref<TabHighlighter> tabs;
    Run([&](SceneObject& ui) {
        tabs = ui.Add<TabHighlighter>();
        for (int i = 0; i < 4; ++i) {
            tabs->tabButtons.emplace_back(AddButton(ui, "tab", Color::White()));
            tabs->panels.emplace_back(AddHidden(ui, "step"));
        }
    });
    // Each string has one digit per tab. Going back to step 0 forgets steps 1 and 2, so the jump
    // to step 3 gives "1001" and not "1111".
    for (const auto& [step, usable] : {std::pair{0, "1000"}, {1, "1100"}, {2, "1110"}, {0, "1000"}, {3, "1001"}}) {
        // The frame runs after the whole loop, when exactly one panel is active, so the
        // highlighter does not meet a half-made change.
        for (int i = 0; i < 4; ++i) tabs->panels[i]->SetActive(i == step);
        stage->Frames();
        QString states;
        for (const Button* tab : tabs->tabButtons) states += tab->interactable ? '1' : '0';
        EXPECT_EQ(states, usable);
    }
}

TEST_F(SmallScene, TheTrailOfPageNamesGrowsAndShrinks) {
    Ref<BreadcrumbsSetter> trail;
    Run([&](SceneObject& ui) {
        trail = ui.Add<BreadcrumbsSetter>();
        trail->breadcrumbsText = AddWords(ui, "Home");
        trail->nextPageName = " Bends ";
    });
    trail->AddBreadcrumb();
    // With two names in the trail this call removes nothing. The blanks around the added name are
    // gone in the text.
    trail->GoToBreadcrumb(2);
    EXPECT_EQ(trail->breadcrumbsText->text, "Home > Bends");
    trail->GoBack();
    // The second step back finds only the first name left and keeps it.
    trail->GoBack();
    EXPECT_EQ(trail->breadcrumbsText->text, "Home");
    auto& reset = Stage::At("UI").Add<resetbreadcrumbs>();
    // A null entry is passed over, and the label after it is still cleared.
    reset.labelsToClear = {nullptr, trail->breadcrumbsText};
    reset.ClearTexts();
    EXPECT_EQ(trail->breadcrumbsText->text, "");
}

TEST_F(Navigation, PanelsCanBeSwappedOutsideTheHistory) {
    auto& controller = Stage::At("UI").Add<panel_controller>();
    controller.openPanels = {a, b, nullptr};
    controller.closePanels = {back->homePanel};
    controller.enableBackButtonToggle = true;
    // With the toggle on, the Escape press makes the controller close home and open a and b,
    // skipping the null entry. Both pages are then active, which the history alone would not
    // allow.
    EXPECT_EQ(Back(), "a+b");

    auto& swap = Stage::At("UI").Add<DisablePanels>();
    swap.objectToDisable1 = a;
    swap.objectToEnable = back->homePanel;
    // Only the two named objects change. Page b stays open, and home comes first in the result
    // because it is the first child.
    swap.reopen();
    EXPECT_EQ(Shown(), "home+b");
}

}  // namespace
}  // namespace tovrel
