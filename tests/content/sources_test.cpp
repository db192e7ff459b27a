/*
 * Tests how the texts and knots of a content folder are read, checked, translated and merged, and
 * how a necktie recipe is parsed. Most tests write files into a temporary folder and build Sources
 * from it; the constructor does the checking and throws, so a changed file counts only once
 * Sources is built again. Completeness is a separate, later demand, because a folder with gaps in
 * its translations still loads.
 */
#include "content/content_fixture.h"
#include "content/necktie/moves.h"
#include "content/package/interface_documents.h"
#include "content/source/translation.h"

namespace tovrel::content {
namespace {

TEST(Sources, ReadsEscapesAndLists) {
    // The doubled backslashes are C++ escapes, so the file holds \n, \s, \| and \\. The \s keeps a
    // space at the end of a value, where it would otherwise be lost. The two spaces in the section
    // name count as one, and the blank item between two bars is dropped.
    const TextFile file("f", "# note\r\ntext: a: b\\nc\\s\r\n[page  one]\nlist: x \\| y | | z\\\\\n");
    EXPECT_EQ(file.Require("text").Text(), "a: b\nc ");
    EXPECT_EQ(file.Find("page one", "list")->List(), QStringList({"x | y", "z\\"}));
}

TEST(Sources, RefusesAFaultWithItsFileAndLine) {
    const QString loopId = ContentFolder::LoopId;
    // Each row replaces or adds one file and gives a part of the expected message. Lines count
    // from 1, and a missing entry has no line to name. When bend takes the id of loop, the
    // complaint is about loop, although bend is the file that was changed.
    const struct {
        QString path;
        QString text;
        std::string message;
    } faults[] = {
        {"knots/loop/en.txt", "name: A\nno colon here", "loop/en.txt:2: expected"},
        {"knots/loop/en.txt", "name: A\nname: B", "loop/en.txt:2: \"name\" is already given on line 1"},
        {"knots/loop/en.txt", "name: A\nsummary: B", "loop/en.txt: \"description\" is missing"},
        {"knots/loop/de.txt", "nmae: A", "de.txt:1: \"nmae\" is no text of a knot"},
        {"knots/loop/de.txt", "use.sailing: A", "de.txt:1: \"use.sailing\" names a category"},
        {"knots/loop/knot", "id: abc\nnumber: 005", "knot:1: \"id\" must be a lower-case GUID"},
        {"knots/bend/knot", "id: " + loopId + "\nnumber: 002", "loop/knot:1: \"id\" is already taken by bend"},
        {"knots/loop/knot", "id: " + loopId + "\nnumber: 002", "knot:2: \"number\" is already taken by bend"},
        {"knots/loop/knot", "id: " + loopId + "\nnumber: 005\nsimilar: ghost", "knot:3: \"similar\" names \"ghost\""},
        {"knots/loop/knot", "id: " + loopId + "\nnumber: 005\ntypes: camping", "knot:3: \"types\" names \"camping\""},
        {"interface/de/groups.txt", "[types]\nhitch: A | B", "groups.txt:2: \"hitch\" is not among the English types"},
        {"interface/de/groups.txt", "[types]\nbend: A | B\n[categories]\ncamping: A | C", "has the name of another"},
        {"interface/de/frame.txt", "[phrases]\ncount: {fertig} von {total}", "frame.txt:2: \"count\" has the holes"},
        {"interface/en/info.txt", "[phrase]\nok: OK", "info.txt:2: \"ok\" stands in the unknown section"},
        {"interface/en/info.txt", "[page menu]\nabout: Other", "info.txt:2: \"about\" has another text"},
    };
    for (const auto& fault : faults) {
        // A folder for each row keeps the fault of one row from answering for the next.
        const ContentFolder folder;
        folder.Write(fault.path, fault.text);
        EXPECT_THAT([&] { Sources{folder.Root()}; }, FailsWith(fault.message));
    }
}

TEST(Sources, ACountedPhraseHasOneTextOrTheFormsOfItsLanguage) {
    const ContentFolder folder;
    // English gives two forms, Russian three, and German a single text that serves for every
    // count.
    folder.Write("interface/en/info.txt", "[phrases]\nleft: {n} minute left | {n} minutes left");
    folder.Write("interface/ru/info.txt", "[phrases]\nleft: {n} минута | {n} минуты | {n} минут");
    folder.Write("interface/de/info.txt", "[phrases]\nleft: noch {n} Min.");
    EXPECT_NO_THROW(Sources{folder.Root()});

    // Two forms are neither one text for all counts nor the full set for Polish.
    folder.Write("interface/pl/info.txt", "[phrases]\nleft: {n} minuta | {n} minut");
    EXPECT_THAT([&] { Sources{folder.Root()}; }, FailsWith("pl/info.txt:2: \"left\" has 2 forms of a count"));
    // Polish is put right first, so the three English forms are the only fault left.
    folder.Write("interface/pl/info.txt", "[phrases]\nleft: {n} min");
    folder.Write("interface/en/info.txt", "[phrases]\nleft: {n} left | {n} left | {n} left");
    EXPECT_THAT([&] { Sources{folder.Root()}; }, FailsWith("needs the English forms"));
}

TEST(Sources, TranslationsFallBackOnEnglishAndAPhraseHasOneTranslation) {
    const ContentFolder folder;
    folder.Write("interface/en/info.txt", "[phrases]\ncamp: Camping\nsame: {done} of {total}\n[page menu]\nfaq: FAQ");
    folder.Write("interface/de/info.txt", "[phrases]\ncamp: Campen\n[page menu]\nfaq: Fragen");
    folder.Write("interface/de/groups.txt", "[categories]\ncamping: Zelten | Im Lager.");
    const Sources sources(folder.Root());

    EXPECT_EQ(PageDocument(sources.Interface(), "de")["menu"], Json({{"about", "About"}, {"faq", "Fragen"}}));
    // The English text "Camping" is both a phrase and a category, with different German texts. The
    // document is keyed by the English text and can hold only one, and the category's wins.
    EXPECT_EQ(LocaleDocument(sources.Interface(), "de")["runtime"]["Camping"], "Zelten");
    EXPECT_EQ(MissingTexts(sources, "de").count("{done} of {total}"), 1);
}

TEST(Sources, AreCompleteOnceEveryWorksheetIsMergedAndEveryKnotHasADiagram) {
    const ContentFolder folder;
    // Sources is built anew at each call, so the check sees what was written since the last one.
    const auto check = [&] { RequireComplete(Sources(folder.Root())); };
    folder.Write("knots/loop/de.txt", "name: Schlaufe");
    EXPECT_THAT(check, FailsWith("knots/loop/de.txt lacks summary, description"));

    const QString worksheet = folder.Beside("worksheet");
    // Leaving out the first language relies on English standing first in the list.
    for (const QString& language : Languages.sliced(1)) {
        // The worksheet is merged as generated, with nothing filled in by hand, and that must
        // already count as complete.
        WriteIfChanged(worksheet, MissingTexts(Sources(folder.Root()), language).toUtf8());
        MergeWorksheet(folder.Root(), worksheet);
    }
    EXPECT_THAT(check, FailsWith("loop has no diagram"));

    // An empty file is enough here, since only the presence of a diagram is demanded.
    folder.Write("knots/loop/diagram", "");
    folder.Write("knots/bend/diagram", "");
    EXPECT_NO_THROW(check());
    // The merge fills gaps and must leave the name that was already translated.
    EXPECT_EQ(Sources(folder.Root()).Find("loop")->texts.Entry("de", {}, "name").Text(), "Schlaufe");

    // A worksheet names its target file after the equals signs, so the merge must refuse the
    // English source.
    WriteIfChanged(worksheet, "=== knots/loop/en.txt\nname: Overwritten");
    EXPECT_THAT([&] { MergeWorksheet(folder.Root(), worksheet); }, FailsWith("is no translation file"));
}

TEST(TieRecipe, NamesEachStepAndRefusesWhatCannotBeTied) {
    const auto parse = [](const QString& moves) { return TieRecipe::Parse(TextFile("knot", "moves: " + moves)); };
    // Six moves give eight captions, so the number of steps must not be taken from the number of
    // moves.
    EXPECT_EQ(parse("Lo Ci Lo Ri Co T").CaptionKeys().join(' '),
              "start-seam-out cross-under up-in-front down-through-loop-left in-front-right up-through-loop through "
              "tighten");
    // Among these are an unknown move Rx, two L moves in a row and an ending without T.
    for (const char* moves : {"Li Rx Li Co T", "Li Ri Lo Ri Co T", "Li Lo Ri Co T", "Ro Li Co T", "Li Ro Li Co"}) {
        EXPECT_THAT([&] { parse(moves); }, FailsWith("knot:1")) << moves;
    }
}

}  // namespace
}  // namespace tovrel::content
