#pragma once

#include <QHash>

#include "collections/cards/multi_delete.h"
#include "collections/cards/slot_preview.h"

namespace tovrel {

/// The question asked before a list is deleted, which names it: the user may have lists of like names.
QString DeleteListQuestion(const QString& listName);

/// The My Lists view: one card for each list, with a preview of its knots.
class ListCards {
public:
    /// With a scroll view around "btn-rcnt1" its preview is a strip; otherwise it is a SlotPreview.
    Ref<SceneObject> customListPrefab;
    Ref<SceneObject> mylistcontentParent;
    /// Shown while there is no list.
    Ref<SceneObject> noListsHint;
    SlotPreviewStyle slotStyle;

    // With the name of the card's list.
    Signal<const QString&> SeeAllTapped;
    Signal<const QString&> EditTapped;
    Signal<const QString&> DeleteConfirmed;

    void Populate(load_knotList& catalogue, MultiDelete& multiDelete);

private:
    void BindActions(SceneObject& card, const QString& listName, MultiDelete& multiDelete) const;
    bool BindCustomListPreviewScrollView(SceneObject& card, const CustomKnotList& list, load_knotList& catalogue);
    std::function<void(int)> Remember(const QString& listName);

    /// Where each list's preview was left, by the list's name.
    QHash<QString, int> myListPreviewStartIndices_;
};

}  // namespace tovrel
