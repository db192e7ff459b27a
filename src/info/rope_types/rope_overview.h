#pragma once

#include "info/rope_types/rope_filter.h"
#include "info/rope_types/rope_types_scene.h"

namespace tovrel {

/// The grid of tiles, and the controls that show how it is filtered.
class RopeOverview {
public:
    explicit RopeOverview(const RopeTypesScene& scene) : scene_(scene) {}

    /// With the id of the entry.
    Signal<const QString&> TileTapped;

    /// Replaces the tiles with those of `entries`, which is what `filter` lets pass.
    void Render(const RopeTypes& entries, const RopeFilter& filter);
    /// Sizes the tiles, if they, the body's size or the text size have changed.
    void LayOut();

    const QStringList& VisibleIds() const { return visibleIds_; }
    SceneObject* TileOf(const QString& id) const;

private:
    void AddTile(const RopeType& entry);
    void ShowChoices(const RopeFilter& filter) const;

    const RopeTypesScene& scene_;
    QStringList visibleIds_;
    QHash<QString, Ref<SceneObject>> tiles_;
    Vec2 lastBodySize_;
    int lastDelta_ = 0;
};

}  // namespace tovrel
