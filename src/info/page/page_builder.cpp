/*
 * Turns one record into the sections of the page. `AddBlock` appends at the end of a container, so
 * the order of the calls in `BuildKnotInfoPage` is the order on the page; use cases and similar
 * knots go to containers of their own. Optional sections test their template and data first, since
 * the clone is used without a further test after that. Pictures are handed to routines on the page
 * and arrive later.
 */
#include "info/page/page_builder.h"

#include "catalogue/load_knot_list.h"
#include "catalogue/rows/row_parts.h"
#include "engine/io/http.h"
#include "frame/contact/outside_links.h"
#include "frame/text/locale_text.h"
#include "info/notes/information_sections.h"
#include "info/page/load_knotinfo.h"
#include "info/page/page_blocks.h"

namespace tovrel {
namespace {

// The template holds its cards under the names "cardprefab1" to "cardprefab4". Of six variations
// the first four are shown; with two, the third and fourth card are switched off.
constexpr std::size_t VariationSlots = 4;
constexpr Color UseCaseHeadingColor = Color::Hex(0x93883F);

// Holds plain references, so it must not outlive the call that made it. A routine that needs the
// record later has to be given the shared pointer or copies of the values.
class PageBuilder {
public:
    PageBuilder(load_knotinfo& page, const KnotInfoData& record) : page_(page), record_(record) {}

    void AddIntroduction() const {
        page_.KnotName->text = record_.name;
        page_.abokText->text = "ABOK #" + record_.abok;
        if (const SceneObject* block = Add(page_.knotDescriptionPrefab)) {
            if (auto* label = block->GetInChildren<Label>()) label->text = record_.description;
        }
        Add(page_.buttonSectionPrefab);
        AddDivider();
        AddCaptioned(page_.otherNamePrefab, LocaleText::JoinList(record_.otherNames));
        AddCaptioned(page_.typePrefab, LocaleText::JoinList(record_.types));
        AddDivider();
    }

    void AddNotableFeatures() const {
        if (!page_.notableFeaturePrefab || record_.notableFeatures.isEmpty()) return;
        // One template serves for both: the first clone becomes the heading and keeps the
        // template's own text, and the clones after it become the bullet rows.
        StyleAsHeading(*Add(page_.notableFeaturePrefab), NativeGold);
        AddBulletRows(*page_.notableFeaturePrefab, *page_.contentParent, record_.notableFeatures);
        AddDivider();
    }

    void AddVariations() const {
        if (!page_.variationCardPrefab || record_.variations.empty()) return;
        const SceneObject& holder = *Add(page_.variationCardPrefab);
        for (std::size_t index = 0; index < VariationSlots; ++index) {
            // The names count from 1 and the list from 0, so the variation at index 0 goes to
            // "cardprefab1".
            SceneObject* slot = holder.Find(QString("cardprefab%1").arg(index + 1));
            const bool used = index < record_.variations.size();
            SetActive(slot, used);
            if (slot && used) FillVariation(*slot, record_.variations[index]);
        }
        AddDivider();
    }

    void AddSafetyAndLinks() const {
        // The divider belongs to the text. Without the text there is none, so that two dividers
        // don't follow each other.
        if (AddCaptioned(page_.safetyAndSecurityPrefab, record_.safetyAndSecurity)) AddDivider();
        // Records may come from a server, so a link that is not a web address counts as none. What has no address
        // is not shown at all, and neither is a row of links without one.
        const QString blog = WebAddress(record_.blogArticle), video = WebAddress(record_.videoTutorial);
        if (!page_.buttonlinkPrefab || (blog.isEmpty() && video.isEmpty())) return;
        const SceneObject& links = *Add(page_.buttonlinkPrefab);
        // The links are told apart by their position in the template: the first child opens the
        // article, the second the video. Changing their order there would swap the addresses. With
        // a video alone, the first child is hidden and the second stays.
        if (links.ChildCount() > 0) SetLink(links.Child(0), blog);
        if (links.ChildCount() > 1) SetLink(links.Child(1), video);
        AddDivider();
    }

    void AddCategories() const { AddCaptioned(page_.categoryPrefab, LocaleText::JoinList(record_.category)); }

    void AddUseCases() const {
        if (!page_.useCasePrefab) return;
        SceneObject& container = *page_.useCaseContainer;
        // Each group adds a heading, its bullet rows and a line. An empty list of groups adds
        // nothing.
        for (const UseCase& group : record_.useCases) {
            Label* heading = StyleAsHeading(*AddBlock(page_.useCasePrefab, container), UseCaseHeadingColor);
            // The bold tags are added where the label reads rich text. Elsewhere they would appear
            // as characters in the heading.
            if (heading) heading->text = heading->richText ? "<b>" + group.category + "</b>" : group.category;
            AddBulletRows(*page_.useCasePrefab, container, group.uses);
            AddBlock(page_.HorizontalLinePrefab, container);
        }
    }

    void AddSimilarKnots() const {
        if (!page_.similarKnotPrefab) return;
        SceneObject& container = *page_.similarKnotContainer;
        for (const SimilarKnot& knot : record_.similarRelatedKnots) {
            SceneObject& card = *AddBlock(page_.similarKnotPrefab, container);
            // The parts are found by their path inside the card, so these strings have to match
            // the names in the template.
            SetRowText(card, "KnotIcon/Knot-Title", knot.name);
            SetRowText(card, "KnotIcon/btn-id", knot.id);
            SetRowText(card, "Content/AdvantagesTexts", BulletLines(knot.advantages));
            SetRowText(card, "Content/DownsidesTexts", BulletLines(knot.disadvantages));
            LoadImageToImageComponent(knot.imageUrl, card.Find<Image>("KnotIcon/Image"));
            AddBlock(page_.HorizontalLinePrefab, container);
        }
    }

private:
    SceneObject* Add(const SceneObject* blockTemplate) const { return AddBlock(blockTemplate, *page_.contentParent); }
    void AddDivider() const { Add(page_.HorizontalLinePrefab); }

    /// False when there is nothing to show, or nothing to show it in.
    bool AddCaptioned(const SceneObject* blockTemplate, const QString& text) const {
        // The text is tested before cloning, because a clone without text would leave its caption
        // standing alone. A missing template gives null from `AddBlock` and ends in the same
        // result.
        SceneObject* block = text.isEmpty() ? nullptr : Add(blockTemplate);
        if (block) SetRowText(*block, "content", text);
        return block != nullptr;
    }

    void FillVariation(SceneObject& slot, const Variation& variation) const {
        SetRowText(slot, "Border/Knot Title",
                   variation.name.isEmpty() ? LocaleText::Display("No Name") : variation.name);
        SetRowText(slot, RowPart::Id, variation.id);
        LoadImageToImageComponent(variation.imageUrl, slot.Find<Image>("Thumbnail"));
    }

    // Spaces around the address are removed before the test, and the trimmed form is the one that
    // the link opens. An empty result means that there is no link.
    static QString WebAddress(const QString& link) {
        const QString address = link.trimmed();
        return IsWebUrl(address) ? address : QString();
    }

    static void SetLink(SceneObject& object, const QString& address) {
        object.SetActive(!address.isEmpty());
        // An empty address is written too, so that the link does not keep one from the template.
        if (auto* link = object.Get<open_website>()) link->url = address;
    }

    void LoadImageToImageComponent(const QString& address, Image* image) const {
        if (!image) return;
        // An image without a sprite would paint a plain rectangle.
        image->SetEnabled(!address.isEmpty());
        if (address.isEmpty() || !page_.knotListManager) return;
        // The routine is started on the page, not held by the builder, which is gone by the time
        // the picture arrives.
        page_.Start(page_.knotListManager->thumbnails.LoadImage(address, image));
    }

    load_knotinfo& page_;
    const KnotInfoData& record_;
};

}  // namespace

// Nothing here removes older blocks, so the page has to be emptied before; a second call on a
// filled page would add every section again. `record` must not be null. It goes to `Attach` as a
// shared pointer, so that the notes can hold on to it after this call.
void BuildKnotInfoPage(load_knotinfo& page, const std::shared_ptr<const KnotInfoData>& record) {
    const PageBuilder builder(page, *record);
    builder.AddIntroduction();
    builder.AddNotableFeatures();
    KnotInformationSections::AddComparison(page, *record);
    builder.AddVariations();
    builder.AddSafetyAndLinks();
    builder.AddCategories();
    builder.AddUseCases();
    builder.AddSimilarKnots();
    KnotInformationSections::Attach(page, record);
}

}  // namespace tovrel
