/*
 * Keeps the trail as a list of steps, cuts or extends that list, and rewrites the whole label from
 * it after a change.
 */
#include "frame/navigation/page_trail.h"

namespace tovrel {

void BreadcrumbsSetter::OnStart() {
    if (breadcrumbsText && !breadcrumbsText->text.isEmpty()) breadcrumbSteps_ << breadcrumbsText->text;
    Refresh();
}

void BreadcrumbsSetter::AddBreadcrumb() {
    breadcrumbSteps_ << nextPageName.trimmed();
    Refresh();
}

void BreadcrumbsSetter::GoBack() {
    // With three steps this passes 1 and two remain; with one step it passes -1, which
    // GoToBreadcrumb ignores.
    GoToBreadcrumb(static_cast<int>(breadcrumbSteps_.size()) - 2);
}

void BreadcrumbsSetter::GoToBreadcrumb(int index) {
    if (index < 0 || index >= breadcrumbSteps_.size()) return;
    breadcrumbSteps_.resize(index + 1);
    Refresh();
}

void BreadcrumbsSetter::Refresh() const {
    if (breadcrumbsText) breadcrumbsText->text = breadcrumbSteps_.join(" > ");
}

void resetbreadcrumbs::ClearTexts() const {
    for (Label* label : labelsToClear) {
        if (label) label->text.clear();
    }
}

}  // namespace tovrel
