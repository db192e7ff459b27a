#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace tovrel {

class manua_download;

/// A button that downloads the models of the rows that a list holds now, by pressing their download buttons in turn.
/// A ring over it fills meanwhile, and ends green only if all of them have arrived.
class DownloadActiveKnots : public Component {
public:
    static constexpr Color SuccessColor{0, 1, 0};
    static constexpr Color FailureColor = Color::Bytes(229, 72, 58);

    Ref<ScrollView> scrollRect;
    Ref<Button> triggerButton;
    /// The button's picture; its own image when not set.
    Ref<Image> triggerImage;
    /// The picture while every row has its model.
    Sprite completedSprite;
    int batchSize = 1;

    void TriggerAllActiveDownloads();
    /// Looks at the rows again on the next frame.
    void OnFilterChanged();
    void UpdateButtonSpriteIfAllDownloaded() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    std::vector<manua_download*> Rows() const;
    QStringList MissingIds() const;
    /// Null if the knot needs no download or its row has gone.
    manua_download* PressRowOf(const QString& knotId) const;
    Routine BatchDownloadCoroutine();
    Routine WorkThrough(QStringList pending);
    Routine CheckCompletedNextFrame();
    Routine WatchDownloadState();
    void CreateProgressBar();
    void ShowRing(float fill, Color color) const;

    Sprite defaultSprite_;
    Ref<Image> progressBarImage_;
    RoutineHandle batchCoroutine_;
    RoutineHandle watchCoroutine_;
};

}  // namespace tovrel
