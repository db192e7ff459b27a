#pragma once

#include <vector>

#include <QStringList>

#include "engine/ui/label.h"

namespace tovrel {

/// Shows a trail of page names in a label: "Home > Climbing".
class BreadcrumbsSetter : public Component {
public:
    Ref<Label> breadcrumbsText;
    QString nextPageName = "New Page";

    void AddBreadcrumb();
    /// Keeps at least one step.
    void GoBack();
    /// Keeps the steps up to `index`.
    void GoToBreadcrumb(int index);

private:
    void OnStart() override;
    void Refresh() const;

    QStringList breadcrumbSteps_;
};

class resetbreadcrumbs : public Component {
public:
    std::vector<Ref<Label>> labelsToClear;

    void ClearTexts() const;
};

}  // namespace tovrel
