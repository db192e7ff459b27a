#include "catalogue/search/knot_order.h"

#include <gtest/gtest.h>

#include "catalogue/lists/learned_knots.h"
#include "support/fake_device.h"
#include "support/printers.h"

namespace tovrel {
namespace {

TEST(KnotOrder, CatalogueNumbersComeBeforeAnythingElseInBothDirections) {
    KnotList knots;
    for (const char* number : {"A12", "100", "5", "", "+7", "005", " 7", "99999999999999999999"}) {
        knots.push_back({.id = number, .internalId = number});
    }
    SortKnots(knots, KnotSortMode::Newest, {});
    EXPECT_EQ(KnotIds(knots).join('|'), "005|5| 7|100||+7|99999999999999999999|A12");
    SortKnots(knots, KnotSortMode::Oldest, {});
    EXPECT_EQ(KnotIds(knots).join('|'), "100| 7|5|005|A12|99999999999999999999|+7|");
}

TEST(KnotOrder, EachModeHasItsOrder) {
    const FakeDevice device;
    LearnedKnots::ResetStatics();
    LearnedKnots::Toggle("c");
    const QHash<QString, qint64> sizes{{"b", 10}, {"d", 30}};
    const InstalledModels models{[&](const QString& id) { return sizes.contains(id); },
                                 [&](const QString& id) { return sizes.value(id); }};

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

}  // namespace
}  // namespace tovrel
