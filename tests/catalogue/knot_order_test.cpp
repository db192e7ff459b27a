/*
 * Checks SortKnots in each mode by comparing the joined ids of the sorted list with a written-out
 * order. The first test covers catalogue numbers, the second gives one small list to the other
 * modes, and the third sorts names by the rules of several languages. Learned marks and the
 * interface language are static state, so the tests reset them around their use.
 */
#include "catalogue/search/knot_order.h"

#include <gtest/gtest.h>

#include "catalogue/lists/learned_knots.h"
#include "frame/text/locale_text.h"
#include "support/fake_device.h"
#include "support/printers.h"

namespace tovrel {
namespace {

TEST(KnotOrder, CatalogueNumbersComeBeforeAnythingElseInBothDirections) {
    KnotList knots;
    for (const char* number : {"A12", "100", "5", "", "+7", "005", " 7", "99999999999999999999"}) {
        knots.push_back({.id = number, .internalId = number});
    }
    SortKnots(knots, KnotSortMode::Oldest, {});
    // Leading zeros and blanks still make a number, and 005 comes before its equal 5. A sign, a
    // letter, an empty text or a value too large does not, so these follow as text; the empty one
    // shows as the gap in "100||+7". The other direction turns each group round but keeps the
    // numbers in front.
    EXPECT_EQ(KnotIds(knots).join('|'), "005|5| 7|100||+7|99999999999999999999|A12");
    SortKnots(knots, KnotSortMode::Newest, {});
    EXPECT_EQ(KnotIds(knots).join('|'), "100| 7|5|005|A12|99999999999999999999|+7|");
}

TEST(KnotOrder, EachModeHasItsOrder) {
    const FakeDevice device;
    LearnedKnots::ResetStatics();
    LearnedKnots::Toggle("c");
    const QHash<QString, qint64> sizes{{"b", 10}, {"d", 30}};
    const InstalledModels models{[&](const QString& id) { return sizes.contains(id); },
                                 [&](const QString& id) { return sizes.value(id); }};

    // By name the order is anchor, Blood, clove, Dropper, which settles ties. For Type, "c" has
    // none and leads, then "b" and "d" share Bends whatever the case, then Hitches. For Size, 30
    // comes before 10, and knots without a model follow by name.
    const std::pair<KnotSortMode, const char*> cases[]{
        {KnotSortMode::AlphabeticalAZ, "abcd"}, {KnotSortMode::AlphabeticalZA, "dcba"},
        {KnotSortMode::Type, "cbda"},           {KnotSortMode::Downloaded3D, "bdac"},
        {KnotSortMode::Size, "dbac"},           {KnotSortMode::LearnedFirst, "cabd"},
    };
    for (const auto& [mode, order] : cases) {
        KnotList knots{{.id = "d", .name = "Dropper", .types = {"bends"}},
                       {.id = "a", .name = "anchor", .types = {"Hitches"}},
                       {.id = "c", .name = "clove"},
                       {.id = "b", .name = "Blood", .types = {"Bends", "Zed"}}};
        SortKnots(knots, mode, models);
        EXPECT_EQ(KnotIds(knots).join(""), order);
    }
}

TEST(KnotOrder, NamesFollowTheAlphabetOfTheInterface) {
    const FakeDevice device;
    // Order by code point would fail here: it puts Ё before Б and Ü after Z. Swedish, on the other
    // hand, does want Å after Z.
    const std::tuple<const char*, QStringList, const char*> cases[]{
        {"fr", {"Nœud Zeppelin", "Nœud étrangleur", "Nœud de chaise"}, "Nœud de chaise|Nœud étrangleur|Nœud Zeppelin"},
        {"de", {"Zimmermannsknoten", "Überhandknoten", "achtknoten"}, "achtknoten|Überhandknoten|Zimmermannsknoten"},
        {"sv", {"Åttaknop", "Zeppelinknop", "Ankarstek"}, "Ankarstek|Zeppelinknop|Åttaknop"},
        {"pl", {"Łańcuszek", "Lina", "Mocny"}, "Lina|Łańcuszek|Mocny"},
        {"ru", {"Штык", "Ёлочка", "Беседочный"}, "Беседочный|Ёлочка|Штык"},
    };
    for (const auto& [language, names, order] : cases) {
        LocaleText::SetLanguage(language);
        KnotList knots;
        // Name, type and id are the same text, so one expected order serves both modes.
        for (const QString& name : names) knots.push_back({.id = name, .name = name, .types = {name}});
        for (const KnotSortMode mode : {KnotSortMode::AlphabeticalAZ, KnotSortMode::Type}) {
            SortKnots(knots, mode, {});
            EXPECT_EQ(KnotIds(knots).join('|'), order) << language;
        }
        SortKnots(knots, KnotSortMode::AlphabeticalZA, {});
        // Turned round, the descending list must equal the ascending one.
        std::ranges::reverse(knots);
        EXPECT_EQ(KnotIds(knots).join('|'), order) << language;
    }
    LocaleText::ResetStatics();
}

}  // namespace
}  // namespace tovrel
