/*
 * Keeps a history of viewed knots in a file, newest first, and shows it as a strip of cards.
 * Adding a knot reloads the file, changes the list in memory and saves it; refreshing reloads it
 * and rebuilds the cards. The cards take their details from the current catalogue, with the saved
 * image address as a fallback.
 */
#include "collections/recently_viewed.h"

#include "catalogue/rows/learned_card.h"
#include "catalogue/rows/row_parts.h"
#include "engine/io/files.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

struct RecentlyViewedWrapper {
    KnotList recentlyViewed;

    TOVREL_JSON_FIELDS(recentlyViewed)
};

// Matches "CardBorder" and "BG" but not "bg2", since the short form has to be the whole name.
bool IsDecoration(const QString& name) {
    const QString lower = name.toLower();
    return lower.contains("border") || lower.contains("background") || lower == "bg";
}

}  // namespace

void recentlyviewed::LoadRecentlyViewed() {
    file_.Load([this](const QString& json) {
        recentlyViewedKnots_ = FromJsonText<RecentlyViewedWrapper>(json).recentlyViewed;
        // Entries whose id is not a plain file name are dropped here, and leave the file as well
        // with the next save.
        std::erase_if(recentlyViewedKnots_, [](const KnotData& knot) { return !Paths::IsPlainFileName(knot.id); });
    });
}

void recentlyviewed::SaveRecentlyViewed() const {
    // The file warns of a failure; losing a line of history is not worth a message to the user.
    file_.Save(ToJsonText(RecentlyViewedWrapper{recentlyViewedKnots_}));
}

void recentlyviewed::AddToRecentlyViewed(KnotData knot) {
    if (knot.id.isEmpty()) return;
    LoadRecentlyViewed();
    const QString address = knotListManager->ResolveCurrentKnot(knot).imageUrl;
    // A knot keeps the address it came with when the catalogue has none.
    if (!address.isEmpty()) knot.imageUrl = address;

    // Removing the knot first moves it to the front instead of listing it twice. With a limit of 3
    // and A, B, C saved, viewing B gives B, A, C, while viewing D gives D, A, B.
    RemoveKnot(recentlyViewedKnots_, knot.id);
    recentlyViewedKnots_.insert(recentlyViewedKnots_.begin(), std::move(knot));
    if (std::ssize(recentlyViewedKnots_) > maxRecentlyViewed) recentlyViewedKnots_.resize(maxRecentlyViewed);
    SaveRecentlyViewed();
}

void recentlyviewed::RefreshRecentlyViewedUI() {
    LoadRecentlyViewed();
    PopulateRecentlyViewedUI();
}

void recentlyviewed::PopulateRecentlyViewedUI() {
    if (!IsActiveAndEnabled()) return;
    LearnMissingAddresses();
    contentParent->DestroyChildren();
    for (const KnotData& saved : recentlyViewedKnots_) AddCard(saved);
    SetActive(section, !recentlyViewedKnots_.empty());
    // Comes after the cards are added, because the stepper counts them to scale the position and
    // set its arrows.
    stepper->ScrollToIndex(0);
}

void recentlyviewed::LearnMissingAddresses() {
    bool learned = false;
    for (KnotData& saved : recentlyViewedKnots_) {
        const KnotData* current = knotListManager->GetCurrentKnotById(saved.id);
        // An address already saved is never replaced here, so the file is written only when a gap
        // has been filled.
        if (!saved.imageUrl.isEmpty() || !current || current->imageUrl.isEmpty()) continue;
        saved.imageUrl = current->imageUrl;
        learned = true;
    }
    if (learned) SaveRecentlyViewed();
}

void recentlyviewed::AddCard(const KnotData& saved) const {
    const KnotData knot = knotListManager->ResolveCurrentKnot(saved);
    SceneObject& card = knotPrefab->Clone(*contentParent);
    SetRowText(card, "KnotText", knot.name);
    SetRowText(card, "knotID", saved.id);
    SetRowText(card, RowPart::Description, LocaleText::JoinList(knot.types));
    SetRowText(card, RowPart::Abok, knot.abok);
    KnotLearnedCard::Bind(card, saved.id);
    if (Image* picture = FindThumbnailImage(card)) {
        knotListManager->thumbnails.BindThumbnail(*picture, knot.imageUrl.isEmpty() ? saved.imageUrl : knot.imageUrl);
    }
}

// The known paths are tried in order, and the first that has an image wins. Otherwise the largest
// image by area is taken, leaving out the row's own and those that IsDecoration matches. Areas of
// 100, 400 and 400 give the first 400, as a tie does not replace it. An image with no area is
// never chosen this way, so the result can be null.
Image* recentlyviewed::FindThumbnailImage(const SceneObject& row) {
    for (const char* path : {"ImageMask/Image", "Mask/Image", "Thumbnail", "thumb", "Image"}) {
        if (auto* image = row.Find<Image>(path)) return image;
    }
    Image* largest = nullptr;
    float largestArea = 0;
    for (Image* image : row.GetAllInChildren<Image>(Inactive::Include)) {
        const SceneObject& object = image->Object();
        const float area = std::abs(object.Width() * object.Height());
        if (&object == &row || IsDecoration(object.name) || area <= largestArea) continue;
        largest = image;
        largestArea = area;
    }
    return largest;
}

}  // namespace tovrel
