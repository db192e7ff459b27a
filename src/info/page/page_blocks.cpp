/*
 * Clones the page's templates into a container and dresses blocks as headings or bullet rows.
 * `AddBlock` does the copying and the other functions change the clone, so that a template can
 * serve again for the next block.
 */
#include "info/page/page_blocks.h"

#include "engine/ui/ui.h"
#include "frame/appearance/theme_color.h"

namespace tovrel {
namespace {

const QString Bullet = QStringLiteral("• ");

void ShowPlate(const SceneObject& block) {
    const SceneObject* plate = block.Find("plate");
    if (!plate) return;
    plate->Get<Image>()->SetEnabled(true);
    plate->Get<ColumnLayout>()->padding = Insets::Symmetric(36, 10);
    auto& column = *block.Get<ColumnLayout>();
    // A column that filled the width would stretch the plate across the page instead of leaving it
    // as wide as its heading.
    column.fillAcross = false;
    column.align = Align::Center;
}

}  // namespace

SceneObject* AddBlock(const SceneObject* blockTemplate, SceneObject& container) {
    if (!blockTemplate) return nullptr;
    SceneObject& block = blockTemplate->Clone(container);
    // A template may be switched off in the scene, and its clone would then stay hidden.
    block.SetActive(true);
    return &block;
}

Label* StyleAsHeading(const SceneObject& block, Color color) {
    auto* label = block.GetInChildren<Label>();
    if (!label) return nullptr;
    label->font.weight = Font::Bold;
    label->align = Align::Center;
    SetThemeColor(*label, color);
    ShowPlate(block);
    return label;
}

void AddBulletRows(const SceneObject& rowTemplate, SceneObject& container, const QStringList& texts) {
    for (const QString& text : texts) {
        if (auto* label = AddBlock(&rowTemplate, container)->GetInChildren<Label>()) {
            label->text = Bullet + text;
            label->align = Align::TopLeft;
        }
    }
}

QString BulletLines(const QStringList& texts) {
    // The separator brings the bullet of every line but the first, which needs its own: "a" and
    // "b" give "• a", a line break, "• b". An empty list gives an empty text, not a lone bullet.
    return texts.isEmpty() ? QString() : Bullet + texts.join('\n' + Bullet);
}

}  // namespace tovrel
