/*
 * Switches the language in the whole app through the flag buttons and the switcher, then checks
 * that the parts which keep a language of their own agree. The first test also counts the requests
 * at a local host, as the packaged edition must be enough. The second makes sure that a reload of
 * the catalogue in another language does not disturb a filtered and scrolled list.
 */
#include "catalogue/load_knot_list.h"
#include "downloads/manua_download.h"
#include "frame/contact/email_sender.h"
#include "frame/text/new_ui_copy.h"
#include "settings/language/language_switcher.h"
#include "support/app_test.h"

namespace tovrel {
namespace {

class LanguagePageTest : public AppTest {
protected:
    void TapFlag(const QString& code) {
        stage->Tap(*Stage::At("UI/screencontainer/screens/pnl-language").FindDescendant("btn-" + code));
    }

    static QStringList ListedIds() {
        QStringList ids;
        for (const KnotData& knot : The<load_knotList>().view.VisibleKnots()) ids << knot.id;
        // Sorted, so that the comparison is about which knots are listed and not about their
        // order.
        ids.sort();
        return ids;
    }
};

TEST_F(LanguagePageTest, AFlagSwitchesEveryPageFromThePackagedEditionAlone) {
    const TestHost host(BuildPath("host"));
    UseHost(host);
    Launch();
    TapMenuEntry("btn-language");
    TapFlag("de");
    // The second flag is tapped without waiting for the first switch to end, and the last one must
    // win everywhere.
    TapFlag("jp");
    stage->Advance(1);

    EXPECT_EQ(host.Count("/api/translations"), 0);
    // The second pass runs after a restart, so it checks that the choice was remembered.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(The<languageSwitcher>().countryCodeText->text, "JP");
        EXPECT_EQ(The<load_knotList>().CurrentLanguage(), "jp");
        EXPECT_EQ(The<manua_download>().currentLanguage, "jp");
        EXPECT_EQ(The<email_sender>().currentLanguage, "jp");
        EXPECT_EQ(Stage::At("UI/pnl-menu/btn-settings/Text").Get<Label>()->text,
                  NewUICopy::Get("jp", "menu", "settings", {}));
        Restart();
    }
}

TEST_F(LanguagePageTest, AScrolledAndFilteredListKeepsItsKnotsAndItsPlace) {
    Launch();
    auto& list = The<load_knotList>();
    stage->Tap(*Stage::At("UI/screencontainer/screens/pnl-home").FindDescendant(u"btn-beginner"));
    list.OnSortButtonClicked(static_cast<int>(KnotSortMode::Oldest));
    stage->Advance(0.5);
    list.view.knotScrollRect->SetVerticalPosition(0.5F);
    stage->Frames();
    const QStringList ids = ListedIds();
    const float offset = list.view.contentParent->box.position.y;
    // Without these two conditions the test could pass emptily, with no knot filtered out or a
    // list still at its top.
    ASSERT_LT(ids.size(), std::ssize(list.AllKnots()));
    ASSERT_GT(offset, 50);

    The<languageSwitcher>().OnLanguageButtonClicked("jp");
    stage->Advance(1);
    EXPECT_TRUE(list.CurrentLanguage() == "jp" && list.HasCurrentLanguageCatalogue());
    EXPECT_EQ(ListedIds(), ids);
    EXPECT_NEAR(list.view.contentParent->box.position.y, offset, 1);
}

}  // namespace
}  // namespace tovrel
