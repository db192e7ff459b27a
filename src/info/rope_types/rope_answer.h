#pragma once

#include <QHash>

#include "info/rope_types/rope_types_scene.h"

namespace tovrel {

/// Shows one entry in full, in place of the overview.
class RopeAnswer {
public:
    explicit RopeAnswer(const RopeTypesScene& scene) : scene_(scene) {}

    /// With the id of the related entry.
    Signal<const QString&> LinkTapped;

    /// `cameFrom` is the entry that the back button leads to; null for the overview.
    void Show(const RopeType& entry, const RopeType* cameFrom);
    void Hide() const;
    /// Null unless the entry on show links to `id`.
    SceneObject* LinkTo(const QString& id) const;

private:
    void ShowTexts(const RopeType& translated) const;
    void ShowLinks(const RopeTypes& related);

    const RopeTypesScene& scene_;
    QHash<QString, Ref<SceneObject>> relatedLinks_;
};

}  // namespace tovrel
