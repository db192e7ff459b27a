/*
 * Builds the frame's reading pages and then the menu entries that have no page: the outside links,
 * rating and quitting. Such an entry carries the component that does its work on its own object,
 * and its click is bound to that.
 */
#include "app/frame/frame_pages.h"

#include "frame/contact/outside_links.h"

namespace tovrel {
namespace {

/// The shop, the blog and the like are offered once they have real addresses.
void AddOutsideEntries(const Shell& shell) {
    const Addresses& addresses = Addresses::Current();
    // The return type is spelled out because a plain lambda would drop the reference and try to
    // return a copy.
    const auto add = [&](const QString& key, const QString& icon) -> Button& {
        return shell.AddMenuEntry(MenuPlace::Links, "btn-" + key, icon, Words::Key("menu", key));
    };
    const auto addLink = [&](const QString& key, const QString& icon, const QString& url) {
        // Leaves before the entry is made, so a placeholder address adds nothing to the menu.
        if (Addresses::IsPlaceholder(url)) return;
        Button& entry = add(key, icon);
        auto& link = entry.Object().Add<open_website>();
        link.url = url;
        entry.onClick.Bind(link, "OpenWebsite", &open_website::OpenWebsite);
    };
    addLink("knottyingblog", "article", addresses.blog);
    addLink("youtube", "ondemand_video", addresses.videoChannel);
    addLink("shop", "storefront", addresses.shop);

    // This ends the whole function, so an entry added further down would depend on the store's
    // address too.
    if (Addresses::IsPlaceholder(addresses.androidStore)) return;
    Button& rate = add("rate", "star");
    rate.onClick.Bind(rate.Object().Add<openappstore>(), "OpenStore", &openappstore::OpenStore);
}

}  // namespace

void BuildFramePages(const Shell& shell) {
    BuildTerminologyPage(shell);
    BuildTutorial(shell);
    BuildContactPage(shell);
    BuildAboutPage(shell);
    BuildDisclaimerPage(shell);
    // The calls' order doesn't set the menu's; `MenuPlace` does. These entries share one place and
    // so keep the order in which they are added.
    AddOutsideEntries(shell);

    Button& quit = shell.AddMenuEntry(MenuPlace::Quit, "btn-quit", "exit_to_app", Words::Key("menu", "quit"));
    quit.onClick.Bind(quit.Object().Add<exit>(), "ExitApp", &exit::ExitApp);
}

}  // namespace tovrel
