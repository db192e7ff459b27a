#pragma once

#include <QStringList>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "settings/preview/preview_template.h"
#include "settings/widgets/settings_surface.h"

namespace tovrel {

class CameraController;
class FixedSheetBendPreview;
class IndependentRopeColorPicker;
class SettingsGesturePreview;
class fontadjuster;
class load_3dKnot;
class setfullscreen;

/// What the scene gives the settings page. All of it is required unless it is marked optional.
struct SettingsReferences {
    template <class T>
    using List = std::vector<Ref<T>>;

    struct ToggleRow {
        Ref<SceneObject> row;
        Ref<Label> text;
    };

    /// An information button and the heading that it stands beside.
    struct InfoLink {
        Ref<Button> info;
        Ref<Label> title;
    };

    static constexpr int PairCount = 3, SizeCount = 3, ColourCount = 2, PreviewCount = 4;
    /// Children of the panel: the root of all that is described here, and the image with the page's background colour.
    static constexpr const char* ContentName = "SettingsRedesign";
    static constexpr const char* BackgroundName = "pnl-settings (1)";
    /// The tick on a colour card.
    static constexpr const char* TickName = "ActiveCheck";

    /// Active while the page is open.
    Ref<SceneObject> settingsPanel;
    Ref<ScrollView> scroll;
    Ref<SceneObject> content;
    /// Optional; kept transparent.
    Ref<Image> viewportImage;
    Ref<Image> closeImage;

    Ref<IndependentRopeColorPicker> picker;
    Ref<load_3dKnot> knotPlayer;
    Ref<CameraController> knotCamera;
    Ref<fontadjuster> textSizing;
    Ref<setfullscreen> fullscreenController;

    Ref<Button> infoButtonTemplate;
    Sprite infoIconSprite, editorPanelSprite, editorCardSprite, editorSwatchSprite;
    std::optional<Font> sizeChoiceFont;
    std::shared_ptr<PreviewTemplate> sheetBendPrefab, sensitivityPreviewPrefab;
    /// The index of a clip of `sensitivityPreviewPrefab`.
    std::optional<int> sensitivityPreviewClip;

    // The rows
    Ref<Toggle> lightModeToggle, loopToggle, fullscreenToggle;
    std::vector<ToggleRow> nativeRows;
    /// Hidden while the pair editor is open.
    List<SceneObject> rootOnly;
    Ref<SceneObject> sensitivityBody;
    Ref<Label> sensitivityLabel, sensitivityIndicator;
    Ref<Slider> swipeSlider, rotationSlider;
    Ref<Button> SensitivityButton;
    /// Optional.
    Ref<Button> loopInfo, ropeInfo;
    /// Optional.
    Ref<Label> ropeTitle;
    std::vector<InfoLink> infoLinks;

    // The colour cards and their editor, whose preview is the last
    List<Button> PairButtons = List<Button>(PairCount);
    List<SettingsSurface> cardFrames = List<SettingsSurface>(PairCount);
    List<Image> pairBorders = List<Image>(PairCount);
    /// Optional.
    Ref<SceneObject> pairRow;
    List<FixedSheetBendPreview> previewRenderers = List<FixedSheetBendPreview>(PreviewCount);
    List<TextureView> previewTargets = List<TextureView>(PreviewCount);
    Ref<SceneObject> editor;
    Ref<Label> editorTitle;
    /// Optional, but the first needs the other two.
    Ref<SceneObject> editorTop, previewBox, colourRow;
    List<Button> ColourButtons = List<Button>(ColourCount);
    List<SettingsSurface> colourFrames = List<SettingsSurface>(ColourCount);
    List<Image> colourBorders = List<Image>(ColourCount);
    List<Image> swatches = List<Image>(ColourCount);
    /// Each is optional.
    List<Label> colourLabels = List<Label>(ColourCount);
    Ref<Slider> hueSlider, saturationSlider, brightnessSlider;
    Ref<TextureView> hueTrack, satTrack, valueTrack;
    Ref<Button> DoneButton, CancelButton;

    // The text sizes
    List<Button> SizeButtons = List<Button>(SizeCount);
    List<SettingsSurface> sizeFrames = List<SettingsSurface>(SizeCount);
    List<Image> sizeBorders = List<Image>(SizeCount);

    // What the theme paints
    List<Image> surfaces, actionFaces, infoArtwork, selectionBadges;
    List<SettingsSurface> infoRings, containers;
    /// Optional.
    Ref<SettingsSurface> previewFrame;

    // The pop-ups
    Ref<SceneObject> helpPopup, helpPanel;
    Ref<Label> helpTitle, helpText;
    Ref<Button> helpTryButton;
    Ref<SceneObject> tryModal, tryPanel, tryBody, tryControls, tryFace;
    Ref<Slider> demoSwipe, demoRotation;
    Ref<Button> swipeModeButton, rotationModeButton;
    Ref<SettingsGesturePreview> gesturePreview;

    /// Names everything that is missing or lacks a part; empty when the scene is complete.
    QStringList MissingConfiguration() const;

    /// The object at a path below the top-level object that holds the panel, or null.
    SceneObject* FindInApp(const char* path) const;
    /// The player's button whose label gives the editor's colour labels their colour, or null.
    SceneObject* NativeWideButton() const;
};

}  // namespace tovrel
