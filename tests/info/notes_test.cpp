/*
 * Tests personal notes at two levels: the file on disk, and the notes section of the running app.
 * The file tests break a save at chosen steps or damage the file by hand, then read it back to see
 * which text survived. The app tests type, save, leave and return as a user would, and follow the
 * difference between a saved note and a draft. The last two cover the question asked before a note
 * is shared.
 */
#include "engine/io/guid.h"
#include "info/info_test.h"
#include "info/notes/information_sections.h"
#include "info/notes/note_share_prompt.h"
#include "player/share/sharing.h"
#include "support/file_faults.h"

namespace tovrel {
namespace {

class NoteFileTest : public testing::Test {
protected:
    NoteFile NewNote() const { return {folder.path(), NewGuid()}; }

    QTemporaryDir folder;
};

TEST_F(NoteFileTest, AFailureAtAnyStepOfASaveLeavesTheEarlierNote) {
    for (const bool damaged : {false, true}) {
        // The failing step moves on by one until a save gets through, so each step is tried
        // without knowing how many there are. Every failed round must still read "old"; the first
        // success must read "new" and ends the loop.
        for (int step = 1;; ++step) {
            // A new note for each round keeps files left by the last failure out of the next one.
            const NoteFile file = NewNote();
            file.Save("old", false);
            // The second save leaves a backup that also says "old". The damaged rounds depend on
            // it, since their main file is then overwritten.
            file.Save("old", false);
            if (damaged) Files::WriteText(file.Path(), "{");

            bool saved = true;
            try {
                // The faults end with this block, so the reading afterwards works on an
                // undisturbed disk.
                const FileFaults faults(step);
                file.Save("new", damaged);
            } catch (const FileError&) {
                saved = false;
            }
            EXPECT_EQ(file.Read().text, saved ? "new" : "old") << "step " << step;
            if (!saved) continue;
            // A save that succeeded at step 1 or 2 would mean that hardly any failure had been
            // tried.
            EXPECT_GT(step, 2);
            break;
        }
    }
}

TEST_F(NoteFileTest, ADamagedNoteIsRecoveredAndKept) {
    const NoteFile file = NewNote();
    file.Save("first", false);
    Files::WriteText(file.Path(), R"({"text": null})");
    // A null text counts as unreadable, and one save has left no backup to fall back on, so the
    // reading throws.
    EXPECT_THROW(file.Read(), FileError);

    Files::WriteText(file.Path() + ".backup", R"({"text": "backup"})");
    EXPECT_TRUE(file.Read().recovered);
    // Saving over a recovered note keeps the backup as it is, because it holds the last good text.
    // The unreadable file is set aside under a name of its own instead of being replaced.
    file.Save("new", true);
    EXPECT_EQ(Files::ReadText(file.Path() + ".backup"), R"({"text": "backup"})");
    EXPECT_EQ(Files::ReadText(Files::List(folder.path(), "*.unreadable-*").value(0)), R"({"text": null})");
}

TEST_F(NoteFileTest, EverySpellingOfAGuidIsOneFileAndNothingElseIsAny) {
    const QString id = NewGuid();
    // Capitals and missing hyphens lead to the same file as the usual spelling, so one note cannot
    // end up in two files.
    EXPECT_EQ(NoteFile(folder.path(), id.toUpper().remove('-')).Path(), folder.filePath(id + ".json"));
    EXPECT_THROW(NoteFile(folder.path(), "../note"), FileError);
}

class NotesTest : public InfoTest {
protected:
    void SetUp() override {
        Launch();
        OpenDetails("Bowline");
    }

    static KnotInformationSections& Sections() { return The<KnotInformationSections>(); }
    static PersonalNotesView& Notes() { return *Ref(Sections().Notes()); }

    // The tap on the preview opens the editor, which then receives the typed text.
    void Write(const QString& text) {
        Tap(*Notes().preview);
        stage->Type(text);
    }

    // On the way it checks that a draft for one knot does not open the editor on another.
    void LeaveAndReturn() {
        OpenDetails("Reef Knot");
        EXPECT_FALSE(Notes().editor->IsActive());
        OpenDetails("Bowline");
    }
};

TEST_F(NotesTest, ANoteSurvivesARestart) {
    Write("Tail inside");
    Tap(*Notes().save);
    Restart();
    OpenDetails("Bowline");
    EXPECT_EQ(Notes().previewLabel->text, "Tail inside");
}

TEST_F(NotesTest, ADraftWhoseFirstSaveFailedStaysUntilItIsSaved) {
    // The note at the foot of the screen, where the editor opens with its buttons at the edge; they are tapped
    // there, as a finger would, without scrolling first.
    ScrollView& page = *Notes().preview->Object().GetInParents<ScrollView>();
    const float aboveEdge = Notes().preview->Object().RectIn(page.Viewport()).min.y - page.Viewport().LocalRect().min.y;
    // Moves the page down until the bottom of the preview is 40 units above the edge: if it was
    // 300 above, the content moves by 260.
    page.content->box.position.y -= aboveEdge - 40;
    stage->Frames(2);
    stage->Tap(Notes().preview->Object());
    stage->Frames(3);
    stage->Type("Tail inside");
    {
        // Only moves of personal note files fail, and only inside this block, so the later save
        // can succeed.
        const FileFaults faults("move", "personal-notes");
        stage->Tap(Notes().save->Object());
        stage->Frames(3);
    }
    EXPECT_TRUE(Says("Could not save"));
    EXPECT_GE(Notes().status->Object().ScreenRect().min.y, page.Viewport().ScreenRect().min.y)
        << "the failure is said where the user has just tapped";
    Notes().input->SetCaret(4);

    LeaveAndReturn();
    // The second round shows that a restored draft, with its caret, is kept again and not used up
    // by the first return.
    LeaveAndReturn();
    EXPECT_EQ(Notes().input->Text(), "Tail inside");
    EXPECT_EQ(Notes().input->Caret(), 4);
    Tap(*Notes().save);
    EXPECT_EQ(Sections().TryGetSavedNote(Sections().KnotId()), "Tail inside");
}

TEST_F(NotesTest, ADraftOutlastsAReadErrorButNotCancel) {
    Write("Draft");
    // With an unreadable note the editor stays shut, but the draft is held back rather than lost:
    // it returns once the file is deleted. Only Cancel discards it.
    Files::WriteText(Sections().NotePath(), "damaged");
    LeaveAndReturn();
    Tap(*Notes().preview);
    EXPECT_TRUE(Says("Could not read your note"));
    EXPECT_FALSE(Notes().editor->IsActive());

    Files::Delete(Sections().NotePath());
    LeaveAndReturn();
    EXPECT_EQ(Notes().input->Text(), "Draft");
    Tap(*Notes().cancel);
    LeaveAndReturn();
    EXPECT_FALSE(Notes().editor->IsActive());
}

TEST_F(NotesTest, SharingAsksWhetherToIncludeTheNote) {
    Write("My secret");
    Tap(*Notes().save);
    // The parameter picks the button of the prompt to press, so all three answers take the same
    // path. The prompt must be gone after each.
    const auto share = [&](Ref<Button> KnotNoteSharePrompt::*answer) {
        Tap(*The<sharing>().shareButton);
        Tap(*(The<KnotNoteSharePrompt>().*answer));
        EXPECT_TRUE(stage->RunUntil([] { return !The<sharing>().IsBusy(); }));
        EXPECT_EQ(Scene::Find<KnotNoteSharePrompt>(), nullptr);
    };
    device.showShareSheet = nullptr;
    share(&KnotNoteSharePrompt::closeButton);
    share(&KnotNoteSharePrompt::withoutNoteButton);
    share(&KnotNoteSharePrompt::includeButton);
    // Closing the prompt shares nothing, so three rounds give two shares: the first without the
    // note, the second with the note at its end.
    ASSERT_EQ(device.shares.size(), 2);
    EXPECT_FALSE(device.shares[0].text.contains("My secret"));
    EXPECT_TRUE(device.shares[1].text.endsWith("My personal note:\nMy secret"));
}

TEST_F(NotesTest, BackAbandonsTheQuestionOnceAndStaysOnThePage) {
    const QString page = CurrentPage();
    std::vector<std::optional<bool>> answers;
    KnotNoteSharePrompt::Show(Info(), Sections(), [&](std::optional<bool> answer) { answers.push_back(answer); });
    stage->Key(Qt::Key_Escape);
    EXPECT_EQ(Scene::Find<KnotNoteSharePrompt>(), nullptr);
    EXPECT_TRUE(Info().contentParent->IsActiveInHierarchy()) << "the information page is still open";
    EXPECT_EQ(CurrentPage(), page);
    // Taking down the stage must not answer a second time, so the list holds exactly one empty
    // answer. It happens here, while the list that the callback writes to still exists.
    stage.reset();
    EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));
}

}  // namespace
}  // namespace tovrel
