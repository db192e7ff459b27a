/*
 * Builds the contact page: a title, three buttons that each start a different mail through the
 * shell's `email_sender`, and a greeting. The objects are only created here; their placing is left
 * to another layout, so their names and nesting matter more than usual.
 */
#include "app/frame/frame_pages.h"

namespace tovrel {
namespace {

// The key is both name and text: "button1" makes the object "btn-button1" and looks up "button1"
// in the "contactus" table. The whole card is the button.
Button& AddMailButton(SceneObject& content, const QString& key, const QString& icon) {
    SceneObject& card = AddSurface(content, "btn-" + key, Palette::Card).Object();
    Centered(AddText(card, "Text", Words::Key("contactus", key), Style::Strong));
    AddIcon(card, "icon", icon, Palette::Accent).Object().box = Box::At(Align::Left, {56, 56}, {Space::Gutter, 0});
    return MakeButton(card);
}

}  // namespace

void BuildContactPage(const Shell& shell) {
    SceneObject& page = shell.AddPage("pnl-Contactus");
    // The text table finds the content by its path, and gives it the ContactUsLayout that places all of this.
    SceneObject& content = *AddScroller(page.AddChild("page-HomePage"), "Scroll View").content;
    // The scroller's own column would otherwise compete with that layout over the same children.
    content.Get<ColumnLayout>()->SetEnabled(false);

    AddText(content, "txt-title", Words::Key("contactus", "title"), Style::Title);
    email_sender& mailer = shell.mailer;
    AddMailButton(content, "button1", "bug_report").onClick.Bind(mailer, "SendBugReport", &email_sender::SendBugReport);
    AddMailButton(content, "button2", "lightbulb")
        .onClick.Bind(mailer, "SendSuggestKnot", &email_sender::SendSuggestKnot);
    AddMailButton(content, "button3", "forum").onClick.Bind(mailer, "SendFeedback", &email_sender::SendFeedback);
    AddText(content, "txt-greeting", Words::Key("contactus", "text"), Style::Body, Palette::Muted);

    shell.Opens(shell.AddMenuEntry(MenuPlace::Contact, "btn-contactus", "mail", Words::Key("menu", "contactus")), page);
}

}  // namespace tovrel
