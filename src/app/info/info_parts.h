#pragma once

#include "app/frame/shell.h"
#include "catalogue/load_knot_list.h"
#include "info/page/load_knotinfo.h"

// The builders behind BuildInfoPages.

namespace tovrel {

struct PlayerPage;

/// Leads from a card to its knot in the player.
class KnotOpener : public Component {
public:
    Ref<load_knotList> knotList;
    Ref<SceneObject> informationPanel;
    std::function<void(const KnotData&)> open;

    /// `knotId` is a card's label.
    void OpenKnot(const Label* knotId) const { Open(knotId->text); }
    void OpenInformation(const QString& knotId) const;

private:
    bool Open(const QString& knotId) const;
};

/// A knot's picture in a well. The picture is a sibling of the well, and takes `box` as that does.
Image& AddKnotPicture(SceneObject& parent, QString name, const Box& box);

/// A block of one label, which StyleAsHeading can turn into a heading on a dark plate.
SceneObject& AddTextBlock(SceneObject& parent, QString name, const Words& words = Words::Plain());

/// The panel, hidden, with the player's buttons that belong to it.
SceneObject& BuildInfoPanel(const PlayerPage& player, load_knotinfo& info);
void BuildInfoTemplates(load_knotinfo& info, KnotOpener& opener);
SceneObject& BuildNotesTemplate();
SceneObject& BuildNoteShareTemplate();

void BuildTaskSearchPage(const Shell& shell, load_knotinfo& info, KnotOpener& opener);
void BuildRopeTypesPage(const Shell& shell);
void BuildTarpPage(const Shell& shell, load_knotList& knotList);
void BuildFaqPage(const Shell& shell);

}  // namespace tovrel
