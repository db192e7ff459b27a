#pragma once

#include <map>

#include "catalogue/installed_models.h"
#include "catalogue/lists/list_store.h"
#include "catalogue/thumbnails/thumbnail_loader.h"

namespace tovrel {

/// Fills knot rows, on whichever page they are, and keeps their hearts, list marks and 3D icons true from then on.
///
/// A page with rows of its own kind calls PopulateKnotRow and then changes what differs: a text, or the listeners
/// of a button. What the scene has bound to a row's buttons is never touched.
class KnotRowBinder {
public:
    static constexpr Color FavoriteColor{1, 0, 0, 1};
    static constexpr Color ListedColor = Color::Bytes(202, 183, 56);

    KnotRowBinder(Component& host, KnotListStore& lists, ThumbnailLoader& thumbnails, const InstalledModels& models);

    /// The row template.
    Ref<SceneObject> knotPrefab;
    /// The 3D icons of a knot whose model is, and is not, on the device.
    Sprite availableSprite;
    Sprite notAvailableSprite;

    Signal<const KnotData&> RowTapped;
    Signal<const KnotData&> FavoriteTapped;
    Signal<const KnotData&> ListTapped;
    /// A list button of a row that adds to one list, with that list's name.
    Signal<const KnotData&, const QString&> ListToggleTapped;

    /// While set, the list buttons of the rows below `container` put their knot into the named list, or take it
    /// out, and are marked by whether that list holds it; elsewhere they open the panel of all lists, as ever.
    void AddToOneList(Ref<SceneObject> container, const QString& listName);
    void StopAddingToOneList() { AddToOneList({}, {}); }

    void PopulateKnotRow(SceneObject& row, const KnotData& knot);
    /// A filled clone of the template at the end of `container`.
    SceneObject& CreateKnotUIElement(const KnotData& knot, SceneObject& container);
    /// Replaces the children of `container` with rows, one a frame. A later run on the same container ends this one.
    Routine InstantiateKnotsToParent(KnotList knots, Ref<SceneObject> container);

    /// Recolours every row. A change of the favourites or lists does so by itself; call it when models come or go.
    void RefreshRows();

private:
    void Forward(SceneObject* button, std::function<void()> action) const;
    /// The list that the list button of `row` adds to, if it is one of the rows that add to a single list.
    const QString* TargetListOf(const SceneObject& row) const;
    void OnListButton(const SceneObject& row, const KnotData& knot) const;
    void RefreshFavoriteButtonColor(SceneObject& row, const QString& knotId) const;
    void RefreshMyListButtonColor(SceneObject& row, const QString& knotId) const;
    void RefreshKnotDownloadIconOnRow(SceneObject& row, const QString& knotId) const;
    void RefreshRow(SceneObject& row, const QString& knotId) const;

    Component& host_;
    const KnotListStore& lists_;
    ThumbnailLoader& thumbnails_;
    const InstalledModels& models_;
    std::map<Ref<SceneObject>, QString> knotIdByRow_;
    std::map<Ref<SceneObject>, int> latestRunByContainer_;
    Ref<SceneObject> targetContainer_;
    QString targetList_;
};

}  // namespace tovrel
