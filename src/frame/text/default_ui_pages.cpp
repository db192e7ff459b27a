/*
 * Builds the default list of interface pages, each with a name and the keys of its text fields.
 * The list names the texts but holds none of them. Most keys are written out, while long runs that
 * differ only by a number come from Numbered, and Page turns either kind into fields.
 */
#include <QStringList>

#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

/// `stem` followed by 1, 2 and so on up to `last`.
QStringList Numbered(const QString& stem, int last) {
    QStringList keys;
    // Counts from 1 and includes `last`: "Header" with 4 gives "Header1" to "Header4", and a
    // `last` of 0 gives no keys.
    for (int number = 1; number <= last; ++number) keys << stem + QString::number(number);
    return keys;
}

UILanguagePage Page(QString name, const QStringList& keys) {
    UILanguagePage page{std::move(name)};
    // Fields keep the order of the keys, and a key given twice would make two fields.
    for (const QString& key : keys) page.fields.push_back({key});
    return page;
}

}  // namespace

// The list is built anew on each call, so a caller may change its own copy. Letter case varies
// between pages, as in "header" for "favorites" and "Header" for "3dDownload", so a key cannot be
// inferred from another page.
std::vector<UILanguagePage> DefaultUILanguagePages() {
    // Shared by "sort" and "sort2", so a key added here appears on both pages.
    const QStringList sortKeys{"oldest", "za", "az", "type", "newest"};
    return {
        Page("favorites", {"slide1", "slide2", "header", "topHeader"}),
        Page("settings",
             {"togglefullscreenmode", "HeaderSensitivity", "ButtonRopecolor3", "ButtonRopecolor1", "ButtonRopecolor2",
              "more2", "togglelefthanded", "More1", "HeaderSwipeControl", "HeaderRotationControl", "HeaderRopeColor",
              "HeaderFontSize", "less2", "less1", "toggletheme", "toggleanimationloop"}),
        Page("camping", {"popup", "header"}),
        Page("types", {"type5",  "type4",  "type3",    "type2",  "type9",    "heading", "type8",  "type7",
                       "type6",  "type1",  "type19",   "type18", "type17",   "type16",  "type15", "toptype3",
                       "type14", "type13", "toptype1", "type12", "toptype2", "type11",  "type10"}),
        Page("knotdisplay", {"3dfreeform", "playthrough", "speed"}),
        Page("mylist", {"header", "newlistbutton"}),
        Page("menu",
             {"knottyingblog", "youtube", "contactus", "settings", "shop", "about", "appversion", "apptutorials",
              "ropetypes", "3ddownload", "terminology", "rate", "releasenotes", "faq", "disclaimer"}),
        Page("knotinfo", {"lbl_about", "btn_videotutorial", "lbl_otherNames", "lbl_category", "lbl_variations",
                          "lbl_types", "btn_usecase", "lbl_notablefeatures", "btn_blogarticle", "btn_similar"}),
        Page("home",
             {"category2", "category3", "category4", "category5", "category1", "category1`", "category6", "category7",
              "category8", "category9", "label_rcntlyviewed", "category12", "category11", "category10"}),
        Page("contactus", {"button2", "button3", "text", "title", "button1"}),
        Page("nav", {"Categories", "PrivacyPolicy", "Tutorials", "Courses", "About", "Contact", "TermsOfService",
                     "Gallery", "FAQ", "Resources", "Home", "Community", "Knots"}),
        Page("Terminology",
             QStringList{"Title"} + Numbered("Header", 4) + Numbered("title", 35) + Numbered("Description", 35)),
        Page("3dDownload", {"Header", "Downloadbutton", "ListHeader"}),
        Page("sort", sortKeys),
        Page("ropetypes",
             QStringList{"Header1", "Header2", "title"} + Numbered("Title", 14) + Numbered("Description", 14)),
        Page("action", {"Cancel", "Filter", "Search", "Save"}),
        Page("sort2", sortKeys),
        Page("disclaimer", {"Title", "Text"}),
    };
}

}  // namespace tovrel
