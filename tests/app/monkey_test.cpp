/*
 * Sends long runs of random input to the app and stops at the first failure. A Monkey draws its
 * actions, targets and choices from one generator, so adding or reordering a draw changes what a
 * seed does from there on. The test calls Act, notes the page reached and reads the log after each
 * action; at fixed intervals it also takes a screenshot or restarts the app.
 */
#include <random>

#include "engine/ui/ui.h"
#include "settings/language/language_switcher.h"
#include "support/app_test.h"

namespace tovrel {
namespace {

/// Works the app as nobody would. The same seed gives the same actions, as far as the network's timing allows.
class Monkey {
public:
    Monkey(Stage& stage, unsigned seed) : stage_(stage), random_(seed) {}

    void Act() {
        // The limits are running totals out of 1000: taps on controls get 480 rolls, blind taps
        // the next 120, and the last five, 995 to 999, change the language.
        const int roll = Below(1000);
        if (roll < 480) return stage_.Tap(OnSomeControl());
        if (roll < 600) return stage_.Tap(Anywhere());
        if (roll < 740) return Drag();
        // Below(13) is 0 to 12, so the wheel turns by -6 to 6, zero included.
        if (roll < 780) return stage_.Wheel(Anywhere(), static_cast<float>(Below(13) - 6));
        if (roll < 870) return stage_.Key(Qt::Key_Escape);
        if (roll < 970) return Type();
        if (roll < 985) return InterruptAPress();
        if (roll < 995) return stage_.Advance(1);
        RunningApp::The<languageSwitcher>().OnLanguageButtonClicked(OneOf(Languages));
    }

private:
    static inline const QStringList Languages{"en", "es", "fr", "de", "it", "pl", "pt", "sv", "ru", "ph", "jp", "zh"};
    static inline const QStringList Texts{"a", "bow", " ", "1010", "é", "結び", "<b>", "{0}", "../", "%1", "😀"};
    static inline const QList<Qt::Key> Keys{Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Up,
                                            Qt::Key_Home,   Qt::Key_A,         Qt::Key_V,    Qt::Key_R};

    // Gives 0 to limit - 1. The limit must be above zero, so OneOf needs a list with entries.
    int Below(qsizetype limit) { return static_cast<int>(random_() % limit); }

    template <class List>
    typename List::value_type OneOf(const List& list) {
        return list[Below(std::ssize(list))];
    }

    Vec2 Anywhere() {
        return {static_cast<float>(Below(Screen::Width())), static_cast<float>(Below(Screen::Height()))};
    }

    /// Blind taps would hardly ever get past the first small button.
    Vec2 OnSomeControl() {
        const std::vector<Control*> controls = Scene::FindAll<Control>(Inactive::Skip);
        for (int attempt = 0; attempt < 20; ++attempt) {
            const SceneObject& object = OneOf(controls)->Object();
            // The hit test turns down a control whose centre is covered by something else or lies
            // off the screen.
            const SceneObject* hit = EventRouter::HitTest(object.ScreenRect().Center());
            // Three in four picks from the two bars are refused, so the monkey stays longer on a
            // page.
            const bool leavesThePage =
                object.Parent()->name == "pnl-bottomnavbar" || object.Parent()->name == "pnl-topbar";
            if (hit && hit->IsWithin(object) && (!leavesThePage || Below(4) == 0)) return object.ScreenRect().Center();
        }
        return Anywhere();
    }

    void Drag() {
        stage_.Press(Below(2) == 0 ? OnSomeControl() : Anywhere());
        // A quarter of the drags hold still for 0.3 s before they move.
        if (Below(4) == 0) stage_.Advance(0.3);
        stage_.SlideTo(Anywhere(), 0.1);
        stage_.Release();
    }

    void Type() {
        if (Below(2) == 0) return stage_.Type(OneOf(Texts));
        const Qt::Key key = OneOf(Keys);
        stage_.Key(key, Below(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
    }

    void InterruptAPress() {
        stage_.Press(OnSomeControl());
        stage_.SlideTo(Anywhere(), 0.07);
        if (Below(2) == 0) stage_.Key(Qt::Key_Escape);
        // The focus goes while the press is still held, so the release comes to an app that has
        // lost it.
        stage_.GetEngine().SetFocused(false);
        stage_.Release();
        stage_.GetEngine().SetFocused(true);
    }

    Stage& stage_;
    std::mt19937 random_;
};

class AMonkey : public AppTest, public testing::WithParamInterface<unsigned> {};

// Eight runs make 20,000 actions, and share the machine's cores.
TEST_P(AMonkey, BreaksNothing) {
    constexpr int Actions = 2500;
    const TestHost host(BuildPath("host"));
    // Even seeds run against the local host, odd ones without it.
    if (GetParam() % 2 == 0) UseHost(host);
    skipFirstStartPopUps = false;
    Monkey monkey(Launch({}, {324, 720}), GetParam());

    QSet<QString> pages;
    // Stopping at the first failure ties the message to the action after which it appeared.
    for (int action = 1; action <= Actions && !HasFailure(); ++action) {
        monkey.Act();
        pages << CurrentPage();
        if (action % 25 == 0) stage->Screenshot();
        if (action % 1000 == 0) Restart();
        // Downloads fail while offline, and say so.
        log.Take("Failed to download");
        for (const QString& error : log.Lines(Log::Level::Error)) {
            ADD_FAILURE() << "Action " << action << " on " << CurrentPage().toStdString() << ": "
                          << error.toStdString();
        }
    }
    EXPECT_EQ(log.Take("cannot start a routine"), 0);
    EXPECT_GE(pages.size(), 10) << "it got stuck";
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeded, AMonkey, testing::Range(1U, 9U));

}  // namespace
}  // namespace tovrel
