/*
 * Checks the text side of the catalogue without the app: parsing and comparing knot lists, adding
 * the release's own knots, deciding when a cache is due, and accepting an edition. Where files or
 * preferences are needed, a FakeDevice stands in for the storage. The edition test starts from one
 * sound text and damages it in a single place at a time, so each refusal can be laid to one cause.
 */
#include <gtest/gtest.h>

#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/loading/catalogue_cache.h"
#include "catalogue/loading/release_catalogue.h"
#include "engine/io/binary.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/io/preferences.h"
#include "support/fake_device.h"
#include "support/printers.h"

namespace tovrel {
namespace {

TEST(CatalogueText, DropsRecordsThatAreNullOrCouldNameAnotherFile) {
    // Two of the five records survive, and the unknown field of "a" does it no harm. A missing
    // description stays null and an empty one does not, so the two can still be told apart after
    // parsing.
    const KnotList knots = ParseKnotList(R"([null, {"id":"../favorites"}, {"name":"no id"}, {"id":"a", "more":1},
                                             {"id":"b", "shortDescription":""}])");
    ASSERT_EQ(KnotIds(knots).join(' '), "a b");
    EXPECT_TRUE(knots[0].shortDescription.isNull());
    EXPECT_FALSE(knots[1].shortDescription.isNull());

    EXPECT_TRUE(IsValidKnotListJson("[]"));
    for (const char* text : {" ", "null", "{}", "<html>", "[1]"}) EXPECT_FALSE(IsValidKnotListJson(text)) << text;
}

TEST(CatalogueText, ChangesOnlyWhenItsMeaningDoes) {
    const QString old = R"([{"id":"a","name":"Reef"}])";
    // Empty new text counts as no change, as do other blanks and another order of keys. A lost
    // field or text that is not JSON counts as a change.
    const std::pair<const char*, bool> cases[]{
        {"", false}, {R"([ {"name":"Reef", "id":"a"} ])", false}, {R"([{"id":"a"}])", true}, {"<html>", true}};
    for (const auto& [text, changed] : cases) EXPECT_EQ(HasJsonChanged(old, text), changed) << text;
}

TEST(CatalogueText, TheReleaseAddsWhatIsMissingInEnglishIfNeedBe) {
    const FakeDevice device;
    Files::WriteText(PackagedPath("Resources/TovrelReleaseCatalogue.json"),
                     R"({"languages":{"en":[{"id":"a"},{"id":"english"}],"es":[{"id":"spanish"}]}})");
    // The list already holds "a", so the entry of the same id is not added again. There is no "sv"
    // group, so Swedish gets the English one.
    for (const auto& [language, ids] : {std::pair{"es", "a spanish"}, {"sv", "a english"}}) {
        KnotList knots{{.id = "a"}};
        ReleaseKnotCatalogue::Include(knots, language);
        EXPECT_EQ(KnotIds(knots).join(' '), ids);
    }
}

TEST(CatalogueText, TheCacheIsDueAfterADayOrWithoutASoundTimestamp) {
    const FakeDevice device;
    const CatalogueCache cache("es");
    // With caching off, the file alone decides: it is fetched when absent and left alone once it
    // exists.
    EXPECT_TRUE(cache.ShouldFetchFromNetwork({.enableCaching = false}));
    Files::WriteText(DataPath("knotsstore_es.json"), "[]");
    EXPECT_FALSE(cache.ShouldFetchFromNetwork({.enableCaching = false}));

    const auto ago = [](int minutes) {
        return QDateTime::currentDateTime().addSecs(-60 * minutes).toString(Qt::ISODate);
    };
    // A day has 1440 minutes, so 1434 is still fresh and 1446 is due. The negative age gives a
    // timestamp in the future, which is not due.
    const std::pair<QString, bool> cases[]{
        {"", true}, {"soon", true}, {ago(1434), false}, {ago(1446), true}, {ago(-9000), false}};
    for (const auto& [timestamp, due] : cases) {
        Preferences::SetString("KnotListCacheTimestamp_es", timestamp);
        EXPECT_EQ(cache.ShouldFetchFromNetwork({}), due) << timestamp.toStdString();
    }
}

TEST(Edition, IsRefusedUnlessEveryCheckHolds) {
    const QString sound = R"({"schema":1,"language":"en","labels":{"menu":{}},"catalogue":[
        {"id":"00000000-0000-4000-8000-000000000001","name":"Reef","description":"Binds."},
        {"id":"00000000-0000-4000-8000-000000000002","name":"Uni","description":"Fishes."}]})";
    const auto parse = [](const QString& text, int knotCount = 2) {
        // The hash is taken from the damaged file itself, so it matches and the refusal has to
        // come from the content or the count.
        const QByteArray file = Gzip(text.toUtf8());
        return BundledKnotText::Parse(file, "en", {Sha256Hex(file), knotCount});
    };
    ASSERT_TRUE(parse(sound));
    EXPECT_EQ(parse(sound)->LabelsJson, R"({"menu":{}})");
    EXPECT_TRUE(parse(sound)->Details.value(parse(sound)->KnotIds[1]).contains("Uni"));

    const std::pair<const char*, const char*> damages[]{
        {R"("schema":1)", R"("schema":2)"},
        {R"("en")", R"("EN")"},
        {R"({"menu":{}})", "{}"},
        {"002", "001"},
        {"002", "xyz"},
        {"Binds.", " "},
        {"Uni", ""},
        {"]}", "]"},
    };
    for (const auto& [from, to] : damages) EXPECT_FALSE(parse(QString(sound).replace(from, to))) << from << " " << to;
    EXPECT_FALSE(parse(sound, 3));
    // Blanks after the end leave the JSON valid, but 16 << 20 of them make 16,777,216 characters,
    // so here the size is what is refused.
    EXPECT_FALSE(parse(sound + QString(16 << 20, ' ')));
    EXPECT_FALSE(BundledKnotText::Parse(Gzip(sound.toUtf8()), "en", {Sha256Hex("another file"), 2}));
}

}  // namespace
}  // namespace tovrel
