/*
 * Shows one rope type in an answer panel that is used again for each entry, and switches between
 * it and the overview. `Show` overwrites the texts, picture and links of the entry before; `Hide`
 * just swaps the two panels and leaves the content. The links don't open an entry themselves but
 * emit `LinkTapped` with its id, and `relatedLinks_` keeps them by id until the next `Show`.
 */
#include "info/rope_types/rope_answer.h"

#include "frame/text/locale_text.h"
#include "info/page/page_blocks.h"
#include "info/rope_types/rope_types_catalogue.h"

namespace tovrel {

void RopeAnswer::Show(const RopeType& entry, const RopeType* cameFrom) {
    scene_.overview->SetActive(false);
    scene_.answer->SetActive(true);
    scene_.answerPanel->name = "Answer-" + entry.id;
    // The way back names the entry that the player came from. Without one, a null `cameFrom`, it
    // names the overview.
    SetCaption(scene_.backToOverview->Object(),
               cameFrom ? LocaleText::Template(scene_.backToSourceFormat, {{"0", cameFrom->Localized().shortName}})
                        : LocaleText::Display(scene_.backToOverviewLabel));
    ShowTexts(entry.Localized());
    scene_.answerIllustration->sprite = entry.image;
    ShowLinks(RopeTypesCatalogue::RelatedEntries(scene_.entries, entry));
    scene_.findOnline->Object().SetActive(RopeTypesScene::IsAllowedOnlineUrl(entry.onlineUrl));
}

void RopeAnswer::Hide() const {
    scene_.answer->SetActive(false);
    scene_.overview->SetActive(true);
}

void RopeAnswer::ShowTexts(const RopeType& translated) const {
    // An entry with a brand shows the brand above its short name. One without shows its title and
    // identity, and the brand label is hidden so that it leaves no empty line.
    const bool branded = !translated.brand.isEmpty();
    scene_.answerBrand->text = translated.brand;
    scene_.answerBrand->Object().SetActive(branded);
    scene_.answerHeading->text = branded ? translated.shortName : translated.title;
    scene_.answerIdentity->text = branded ? QString() : translated.identity;
    scene_.answerIdentity->Object().SetActive(!branded);
    scene_.answerCue->text = translated.clue;
    scene_.answerDescription->text = translated.description;
    scene_.answerBenefit->text = translated.benefit;
    scene_.answerDownsides->text = translated.downsides;
    scene_.answerUses->text = translated.uses;
}

void RopeAnswer::ShowLinks(const RopeTypes& related) {
    // The exchange empties `relatedLinks_` before the loop, so the new links start from an empty
    // map. Each old link is hidden first and is out of sight whenever its destruction takes
    // effect.
    for (SceneObject* link : std::exchange(relatedLinks_, {})) {
        link->SetActive(false);
        link->Destroy();
    }
    SceneObject& intro = scene_.relatedIntro->Object();
    intro.SetActive(!related.empty());

    // `AddBlock` puts a clone at the end, so each is moved up behind the introduction: with that
    // at place 5, the links take 6, 7 and 8 in the order of `related`.
    int place = intro.SiblingIndex();
    for (const RopeType& entry : related) {
        SceneObject& link = *AddBlock(scene_.relatedLinkTemplate, *scene_.answerContent);
        link.name = "Related-" + entry.id;
        link.SetSiblingIndex(++place);
        SetCaption(link, entry.Localized().title);
        // The id is copied into the handler, because `entry` refers to a list that may be gone
        // when the button is tapped.
        link.Get<Button>()->onClick.Connect([this, id = entry.id] { LinkTapped.Emit(id); });
        relatedLinks_[entry.id] = link;
    }
}

SceneObject* RopeAnswer::LinkTo(const QString& id) const {
    // Null for an id that has no link in the present answer.
    return relatedLinks_.value(id);
}

}  // namespace tovrel
