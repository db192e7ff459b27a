/*
 * Runs the offline search from the typed task to the finished cards. Search clears the old
 * results, turns down queries it cannot handle, and starts a routine that scores the catalogue's
 * tags, sorts and trims the matches, then adds a card for each. The routine is spread over several
 * frames, and its handle is kept so that a new search or disabling the component stops it.
 * Detailed information is fetched only for the matches that survive the trimming.
 */
#include "info/search/search_assistant.h"

#include <algorithm>

#include <QRegularExpression>

#include "catalogue/load_knot_list.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/search/search_matcher.h"
#include "engine/base/log.h"
#include "engine/io/text.h"
#include "frame/text/locale_text.h"
#include "info/page/load_knotinfo.h"
#include "info/page/page_blocks.h"

namespace tovrel {
namespace {

using Match = OfflineKnotSearchAssistant::Match;

constexpr int LongestQuery = 300;
constexpr int MostResults = 10;
constexpr std::size_t KnotsPerFrame = 8;

// Higher scores come first, and equal scores are ordered by name without regard to case.
bool RanksAbove(const Match& a, const Match& b) {
    return a.score != b.score ? a.score > b.score : CompareIgnoreCase(a.knot.name, b.knot.name) < 0;
}

// The count is of the cards listed, not of every match found, because SearchLocal trims the list
// first.
QString Summary(std::size_t count) {
    if (count == 0) return LocaleText::Display("No close match in the saved tags. Try another keyword or phrase.");
    if (count == 1) {
        return LocaleText::Display(
            "Found 1 match. The card explains what matched. Check the knot details and safety notes for your intended "
            "use.");
    }
    return LocaleText::Template(
        "Found {count} matches. Each card explains what matched. Check the knot details and safety notes for your "
        "intended use.",
        {{"count", count}});
}

QString SafetyText(const std::optional<KnotInfoData>& info) {
    if (!info || IsBlank(info->safetyAndSecurity)) {
        return LocaleText::Display("\n\nSafety notes are not available in the saved information.");
    }
    // Tags are cut out and the words between them kept: "<b>Slips</b> when wet" becomes "Slips
    // when wet". The removal works on a copy, as it edits the string in place.
    static const QRegularExpression markup("<[^>]+>");
    return LocaleText::Display("\n\nSafety notes: ") + QString(info->safetyAndSecurity).remove(markup);
}

}  // namespace

void OfflineKnotSearchAssistant::OnEnable() {
    if (searchButton) searchButton->onClick.Connect(*this, [this] { Search(); });
    if (goalInput) goalInput->onSubmit.Connect(*this, [this](const QString&) { Search(); });

    // A task and its results in another language are of no use now: back to the invitation.
    if (language_.isEmpty() || language_ == LocaleText::Language()) return;
    if (goalInput) goalInput->SetTextWithoutNotify({});
    // With the goal emptied, this clears the old cards and ends at the objection that asks for a
    // description.
    Search();
}

void OfflineKnotSearchAssistant::OnDisable() {
    if (searchButton) searchButton->onClick.Disconnect(*this);
    if (goalInput) goalInput->onSubmit.Disconnect(*this);
    search_.Stop();
}

void OfflineKnotSearchAssistant::Search() {
    search_.Stop();
    language_ = LocaleText::Language();
    // The old cards go before any check below can return, so a refusal is not shown above the
    // results of an earlier query. Emptying the list also restarts the numbering of the cards at
    // 1.
    for (SceneObject* row : std::exchange(rows_, {})) {
        SetActive(row, false);
        if (row) row->Destroy();
    }
    if (!knotList || !goalInput || !resultsParent || !cardTemplate) {
        Log::Warning("Offline search UI references are missing.");
        return SetMessage(LocaleText::Display("Search is unavailable right now."));
    }
    const QString query = goalInput->Text().trimmed();
    if (const QString objection = Objection(query); !objection.isEmpty()) {
        return SetMessage(LocaleText::Display(objection));
    }
    search_ = Start(SearchLocal(query));
}

// Relies on Search having checked `knotList`. The first reason that applies wins, so an overlong
// query is refused before its words are examined. The caller translates the text.
QString OfflineKnotSearchAssistant::Objection(const QString& query) const {
    if (query.size() > LongestQuery) return "Try a shorter description (up to 300 characters).";
    if (KnotSearchMatcher::HasNegation(query)) {
        return "Try describing the task directly. This search cannot reliably interpret exclusions such as 'not' or "
               "'without'.";
    }
    if (KnotSearchMatcher::QueryWords(query).isEmpty()) {
        return "Describe what you want to find, for example: hang a hammock.";
    }
    if (knotList->AllKnots().empty()) {
        return "No knot catalog is available yet. Load the catalog before searching offline.";
    }
    return {};
}

// The query is taken by value because the routine outlives the call to Search, whose local string
// a reference would point to.
Routine OfflineKnotSearchAssistant::SearchLocal(QString query) {
    KnotList knots = knotList->AllKnots();
    SetMessage(LocaleText::Display("Searching saved knot information..."));
    // Gives the message a frame to appear before the scoring begins.
    co_await NextFrame();

    std::vector<Match> matches = co_await FindMatches(std::move(knots), query);
    std::ranges::stable_sort(matches, RanksAbove);
    // The limit is clamped first, so 0 becomes 1 and 25 becomes 10. Taking the smaller of it and
    // the size keeps resize from adding blank matches: 3 matches under a limit of 5 stay 3.
    matches.resize(std::min<std::size_t>(matches.size(), std::clamp(maximumResults, 1, MostResults)));
    co_await ShowMatches(std::move(matches));
}

Async<std::vector<Match>> OfflineKnotSearchAssistant::FindMatches(KnotList knots, QString query) {
    const QStringList words = KnotSearchMatcher::QueryWords(query);
    std::vector<Match> matches;
    for (std::size_t index = 0; index < knots.size(); ++index) {
        QString evidence;
        const double score = KnotSearchMatcher::Score(query, words, {}, knots[index].tags, evidence);
        // A negative score means no match; a score of zero is still listed.
        if (score >= 0) matches.push_back({knots[index], std::nullopt, score, evidence});
        // Pauses after every eighth knot, so a catalogue of 20 gives way twice, after the 8th and
        // the 16th.
        if ((index + 1) % KnotsPerFrame == 0) co_await NextFrame();
    }
    co_return matches;
}

Routine OfflineKnotSearchAssistant::ShowMatches(std::vector<Match> matches) {
    const QString language = knotInfo ? knotInfo->currentLanguage : QString("en");
    // A packaged edition leaves no cache files, so it is asked first.
    const auto edition = co_await BundledKnotText::Load(language);

    SetMessage(Summary(matches.size()));
    for (Match& match : matches) {
        if (edition) match.info = TryFromJsonText<KnotInfoData>(edition->Details.value(match.knot.id));
        // The cache is asked only when the edition gave no information for this knot. If it has
        // none either, the card still appears, saying that safety notes are not available.
        if (!match.info) match.info = detailCache_.Read(match.knot.id, language);
        AddResult(match);
    }
    // The layout is brought up to date before scrolling, so that the position applies to the new
    // cards. Stopping the movement keeps an earlier swipe from carrying the list away from there.
    UpdateLayout();
    if (auto* scroll = resultsParent->GetInParents<ScrollView>()) {
        scroll->StopMovement();
        scroll->SetVerticalPosition(1);
    }
}

void OfflineKnotSearchAssistant::AddResult(const Match& match) {
    SceneObject& card = *AddBlock(cardTemplate, *resultsParent);
    card.name = "Offline search result";
    // Must come before the caption is written, which takes the card's number from the size of this
    // list.
    rows_.emplace_back(card);

    // The labels are set apart by the layout, so the breaks that lead their texts are dropped.
    const auto write = [&](const char16_t* name, const QString& text) {
        card.FindDescendant(name)->Get<Label>()->text = text.trimmed();
    };
    write(u"Label", QString::number(rows_.size()) + ". " + KnotSearchMatcher::Clean(match.knot.name));
    write(u"Matched", LocaleText::Display("\n\nMatched: ") + match.evidence);
    write(u"Safety", SafetyText(match.info));
    if (const SceneObject* picture = card.FindDescendant(u"Thumbnail"); picture && knotList) {
        knotList->BindKnotThumbnail(*picture->Get<Image>(), match.knot);
        knotList->thumbnails.QueueThumbnailsAfterLayout();
    }

    Button& button = *card.Get<Button>();
    button.interactable = knotInfo != nullptr;
    // The id is copied into the handler, since the match is gone by the time the card is tapped.
    // OpenKnot uses `knotInfo` untested and relies on the button being disabled without it.
    button.onClick.Connect(*this, [this, knotId = match.knot.id] { OpenKnot(knotId); });
}

void OfflineKnotSearchAssistant::OpenKnot(const QString& knotId) const {
    // The page is asked for the knot before the signal goes out, so listeners can show it straight
    // away.
    knotInfo->RequestKnot(knotId);
    onKnotChosen.Emit(knotId);
}

void OfflineKnotSearchAssistant::SetMessage(const QString& message) const {
    if (!explanation) return;
    // Messages are shown as plain text, so angle brackets in them are not read as markup.
    explanation->richText = false;
    explanation->text = message;
}

}  // namespace tovrel
