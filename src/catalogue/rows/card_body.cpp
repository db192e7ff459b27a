/*
 * Stacks a card's title, status row and description below one another, measured as depths from the
 * card's top edge. Convert runs once per card: it finds the labels, ties the card's parts to its
 * top or bottom edge and stores the title's box as the template of the column. Layout can then run
 * as often as needed, as it starts from that stored box and not from the title's current place.
 */
#include "catalogue/rows/card_body.h"

#include "catalogue/rows/row_parts.h"
#include "engine/scene/scene.h"
#include "frame/appearance/font_adjuster.h"

namespace tovrel {
namespace {

constexpr const char* CheckName = "icon-learned";
constexpr float LeastTitleHeight = 48;
constexpr float LeastStatusHeight = 30;
constexpr int StatusFontSize = 27;
constexpr float SmallGap = 6;

/// Moves the vertical anchors without moving the box in a parent that is `parentHeight` high.
void AnchorVertically(Box& box, float lower, float upper, float parentHeight) {
    // An edge lies at anchor * height + offset, so the offset takes up what the anchor gives away.
    // With a parent 200 high, an anchor going from 0.5 to 0 adds 100 to the offset: 0.5 * 200 + 10
    // and 0 * 200 + 110 are both 110.
    const Vec2 min = box.OffsetMin() + Vec2{0, (box.anchorMin.y - lower) * parentHeight};
    const Vec2 max = box.OffsetMax() + Vec2{0, (box.anchorMax.y - upper) * parentHeight};
    box.anchorMin.y = lower;
    box.anchorMax.y = upper;
    box.SetOffsets(min, max);
}

void AnchorToEdges(SceneObject& card, float authoredHeight) {
    const auto anchor = [&](std::initializer_list<const char*> paths, float lower, float upper) {
        for (const char* path : paths) {
            if (SceneObject* part = card.Find(path)) AnchorVertically(part->box, lower, upper, authoredHeight);
        }
    };
    using namespace RowPart;
    // The foot follows the bottom edge, the info buttons follow the top, and the background
    // stretches between the two. Parts that a card lacks are skipped.
    anchor({AbokCaption, Abok, FavoriteButton, ListButton, DownloadButton, RemoveButton}, 0, 0);
    anchor({"btn-info", "btn-KnotInfo (1)"}, 1, 1);
    anchor({Background}, 0, 1);
}

void WrapFromTopLeft(Label& label) {
    label.align = Align::TopLeft;
    label.wrap = true;
    label.bestFit = false;
}

void StyleStatus(Label& status, const Label& title) {
    WrapFromTopLeft(status);
    status.font = title.font;
    status.fontSize = StatusFontSize;
    status.truncate = false;
    status.hitTestable = false;
    // Registered with its base size, so that the text size setting reaches this label too.
    if (auto* textSize = Scene::Find<fontadjuster>()) textSize->RegisterText(&status, StatusFontSize);
}

/// How far below the card's top edge the description must end.
float FooterDepth(const SceneObject& card) {
    const SceneObject* abok = card.Find(RowPart::Abok);
    // Ends 8 above the top of the Abok label, or 70 above the card's bottom if there is none. With
    // the card's top at 150 and the label's top at -80, the depth is 150 + 80 - 8 = 222.
    return abok ? card.LocalRect().max.y - abok->RectIn(card).max.y - 8 : card.Height() - 70;
}

}  // namespace

std::optional<CardBody> CardBody::Convert(SceneObject& card, SceneObject& statusRow, float authoredHeight) {
    CardBody body;
    body.titleText_ = card.Find<Label>(RowPart::Title);
    body.descriptionText_ = card.Find<Label>(RowPart::Description);
    body.statusText_ = statusRow.GetInChildren<Label>(Inactive::Include);
    // Checked before the first change, so a card that cannot be converted keeps its design.
    if (!body.titleText_ || !body.descriptionText_ || !body.statusText_) return std::nullopt;

    body.statusRow_ = statusRow;
    body.titleBox_ = body.titleText_->Object().box;
    // Changes the stored copy; the title itself moves when Layout places it.
    AnchorVertically(body.titleBox_, 1, 1, authoredHeight);
    AnchorToEdges(card, authoredHeight);

    for (Image* image : statusRow.GetAllInChildren<Image>(Inactive::Include)) {
        // Of the row's images the check mark alone stays enabled.
        image->SetEnabled(image->Object().name == CheckName);
    }
    body.statusCheck_ = statusRow.Find<Image>(CheckName);
    if (body.statusCheck_) {
        body.statusCheck_->fit = Image::Fit::Contain;
        body.statusCheck_->hitTestable = false;
    }
    StyleStatus(*body.statusText_, *body.titleText_);
    body.titleText_->bestFit = false;
    WrapFromTopLeft(*body.descriptionText_);
    return body;
}

void CardBody::SetStatus(const QString& text, Color textColor, Color checkColor) const {
    statusText_->text = text;
    statusText_->color = textColor;
    if (statusCheck_) statusCheck_->color = checkColor;
}

void CardBody::Layout(SceneObject& card) const {
    // The box is anchored to the top edge and offsets grow upwards, so a top offset of -20 means a
    // depth of 20.
    float depth = -titleBox_.OffsetMax().y;
    // A label's preferred height depends on its width, so it is placed before it is measured.
    Place(titleText_->Object(), depth, LeastTitleHeight);
    const float titleHeight = std::max(titleText_->PreferredHeight(), LeastTitleHeight);
    Place(titleText_->Object(), depth, titleHeight);
    depth += titleHeight;

    // A hidden status row takes no room, and the description moves up. With the title ending at
    // 68, a row 30 high starts at 74 and ends at 104.
    if (statusRow_->IsActive()) depth += SmallGap + PlaceStatus(depth + SmallGap);
    depth += std::max(descriptionText_->fontSize * 0.55F, 18.0F);
    // Takes what is left above the footer, but at least 1, so that long titles cannot give a
    // negative height. From depth 126 to a footer at 222 that is 96.
    Place(descriptionText_->Object(), depth, std::max(FooterDepth(card) - depth, 1.0F));
}

void CardBody::Place(SceneObject& part, float depth, float height) const {
    part.box = titleBox_;
    part.box.pivot = Align::TopLeft;
    // Depth 20 and height 48 give a bottom offset of -68 and a top offset of -20; left and right
    // stay the title's.
    part.box.SetOffsets({titleBox_.OffsetMin().x, -depth - height}, {titleBox_.OffsetMax().x, -depth});
}

float CardBody::PlaceStatus(float depth) const {
    const float checkSize = statusText_->fontSize;
    Place(*statusRow_, depth, LeastStatusHeight);
    // When the label sits on the row object itself, filling its box would undo the placing just
    // done. Otherwise the text is inset to clear the check mark, which must happen before
    // measuring because it narrows the label.
    if (SceneObject& text = statusText_->Object(); &text != statusRow_) {
        text.box = Box::Fill({.left = statusCheck_ ? checkSize + SmallGap : 0});
    }
    const float height = std::max(statusText_->PreferredHeight(), LeastStatusHeight);
    Place(*statusRow_, depth, height);
    if (statusCheck_) statusCheck_->Object().box = Box::At(Align::Left, {checkSize, checkSize});
    return height;
}

}  // namespace tovrel
