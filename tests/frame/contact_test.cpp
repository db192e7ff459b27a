
/*
 * Checks the contact page, its mail and web links, and the breadcrumb file on small scenes. Opened
 * links are recorded by the fake device, so nothing leaves the test.
 */
#include "frame/breadcrumb.h"
#include "frame/contact/contact_us_layout.h"
#include "frame/contact/email_sender.h"
#include "frame/contact/outside_links.h"
#include "frame/small_scene.h"
#include "support/file_faults.h"

namespace tovrel {
namespace {

using Contact = SmallScene;

TEST_F(Contact, NoTextCanBreakTheMailLink) {
    email_sender mailer;
    // Each of these characters has a meaning in a link. An unescaped "&" would end the body and
    // turn "cc=x" into a field of its own; "é" becomes its two UTF-8 bytes, %C3%A9.
    mailer.OpenEmail({"Tovrel: a+b", "é&cc=x?\n"});
    EXPECT_EQ(device.openedUrls.takeLast(),
              "mailto:support@example.org?subject=Tovrel%3A%20a%2Bb&body=%C3%A9%26cc%3Dx%3F%0A");

    mailer.currentLanguage = "fr";
    EXPECT_TRUE(mailer.GetBugReportText("1.0", "Phone", "OS")
                    .body.startsWith("Informations système :\n- Tovrel 1.0\n- Phone\n- OS\n\n"));
}

TEST_F(Contact, OnlyWebLinksAreOpened) {
    open_website link;
    // A link needs the scheme http or https, in either case, followed by "//", so "http:x" is
    // refused too. Only the empty one logs the message about a missing URL.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "/bin/sh", "http:x",
                            "https://example.org/a?b", "HTTP://example.org"}) {
        link.url = url;
        link.OpenWebsite();
    }
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://example.org/a?b", "HTTP://example.org"));
    EXPECT_EQ(log.Take("No URL set in open_website script."), 1);
}

TEST_F(Contact, ThePageMakesRoomForItsTextsAndForFingers) {
    const auto build = [](SceneObject& ui) {
        SceneObject& content = ui.AddChild("content", Box::Top(0));
        AddLabel(content, "txt-title", "Contact", 40, Color::White());
        AddWords(AddButton(content, "button", Color::White()).Object(), "Write");
        AddWords(content, "Hello");
        content.Add<ContactUsLayout>();
    };
    // At 432 by 960 pixels one unit is 0.4 pixels, so the button's 120 units are 48 pixels high.
    // Its width is the canvas's 1080 less 60 on each side.
    Run(build, {432, 960});
    const SceneObject& button = Stage::At("UI/content/button");
    EXPECT_EQ(button.box.position.y, -148);
    EXPECT_NEAR(button.Width(), 960, 0.01);
    EXPECT_NEAR(button.Height(), 120, 0.01);

    Label& caption = *button.GetInChildren<Label>();
    caption.text = QString("A long caption. ").repeated(30);
    stage->Frames();
    EXPECT_TRUE(caption.Fits());
    // With y pointing up, the label below the button must end under the button's lower edge even
    // after the caption has made the button grow.
    EXPECT_LT(Stage::At("UI/content/label").ScreenRect().max.y, button.ScreenRect().min.y);
}

TEST_F(SmallScene, BreadcrumbsOfTwoRunsShareAFileAndNeverFail) {
    Run([](SceneObject&) { Breadcrumb::Drop("built"); });
    stage->Restart();
    const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\\.[0-9]{3}Z ";
    // The header is written ahead of the first crumb of a run. MatchesRegex compares the whole
    // file, and `[^\n]+` cannot run on into the next line, so two runs must give exactly these
    // four lines.
    const std::string run = stamp + "Session start app=[^\n]+ device=[^\n]+ os=[^\n]+\n" + stamp + "built\n";
    EXPECT_THAT(Files::ReadText(Breadcrumb::PathFile()).toStdString(), testing::MatchesRegex(run + run));

    const qint64 size = Files::Size(Breadcrumb::PathFile());
    // From here to the end of the test writing fails. Drop must neither throw nor leave part of a
    // line behind.
    const FileFaults fault(1);
    Breadcrumb::Drop("lost");
    EXPECT_EQ(Files::Size(Breadcrumb::PathFile()), size);
}

}  // namespace
}  // namespace tovrel
