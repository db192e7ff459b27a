#pragma once

#include "engine/ui/ui.h"
#include "info/search/knot_search_info_cache.h"
#include "model/knot_data.h"

namespace tovrel {

class load_knotinfo;
class load_knotList;

/// Lists the knots whose tags match a task in the user's own words, each with its safety notes. It needs no network.
class OfflineKnotSearchAssistant : public Component {
public:
    struct Match {
        KnotData knot;
        std::optional<KnotInfoData> info;
        double score = 0;
        /// The tags that matched.
        QString evidence;
    };

    Ref<load_knotList> knotList;
    /// Without it the language is English, and cards cannot be tapped.
    Ref<load_knotinfo> knotInfo;
    Ref<InputField> goalInput;
    Ref<Button> searchButton;
    Ref<Label> explanation;
    /// Lays the cards out one below the other.
    Ref<SceneObject> resultsParent;
    /// A button with the labels "Label" (place and name), "Matched" and "Safety", and perhaps a picture "Thumbnail".
    Ref<SceneObject> cardTemplate;
    /// Held within 1 to 10.
    int maximumResults = 5;

    /// A card was tapped, and the information page has been asked for its knot. Time to show it.
    Signal<const QString&> onKnotChosen;

    /// Replaces the search in progress, and its cards.
    void Search();
    void AddResult(const Match& match);
    void SetMessage(const QString& message) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Why `query` cannot be searched for, in English; empty if it can.
    QString Objection(const QString& query) const;
    Routine SearchLocal(QString query);
    static Async<std::vector<Match>> FindMatches(KnotList knots, QString query);
    Routine ShowMatches(std::vector<Match> matches);
    void OpenKnot(const QString& knotId) const;

    RoutineHandle search_;
    /// Of the last search; empty before the first.
    QString language_;
    std::vector<Ref<SceneObject>> rows_;
    KnotSearchInfoCache detailCache_;
};

}  // namespace tovrel
