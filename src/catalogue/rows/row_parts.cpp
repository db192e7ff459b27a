/*
 * Looks up a row's parts by path, so that a part the row lacks reads as empty text or is skipped.
 */
#include "catalogue/rows/row_parts.h"

#include "engine/ui/label.h"

namespace tovrel {

QString RowKnotId(const SceneObject& row) {
    const Label* id = row.Find<Label>(RowPart::Id);
    return id ? id->text : QString();
}

void SetRowText(SceneObject& row, const char* path, const QString& text) {
    if (Label* label = row.Find<Label>(path)) label->text = text;
}

SceneObject* FindRowByKnotId(const SceneObject& container, const QString& knotId) {
    // A child without an id label reads as an empty id, so an empty search would wrongly match it.
    if (knotId.isEmpty()) return nullptr;
    for (SceneObject* row : container.Children()) {
        if (row->IsActive() && RowKnotId(*row) == knotId) return row;
    }
    return nullptr;
}

}  // namespace tovrel
