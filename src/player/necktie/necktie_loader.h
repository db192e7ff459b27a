#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "player/necktie/necktie_caption_view.h"
#include "player/necktie/necktie_captions.h"
#include "player/necktie/necktie_files.h"
#include "player/necktie/step_timeline.h"

namespace tovrel {

/// Teaches a necktie knot by pictures, step by step, with a caption for each step. Every scene reference is optional.
class necktieloader : public Component {
public:
    static inline const QString BowTieId = QStringLiteral("1b2c1cd2-dacc-4e67-b10c-e77d2a0acbd1");

    /// The view folders, in switching order.
    QStringList views{"Top", "Front"};
    QString stepTextJsonResource = "necktie_step_texts";
    NecktieReadOptions reading;
    StepTimeline::Pace pace;

    Ref<Image> displayImage;
    /// The picture is this large where its parent has the room.
    Vec2 necktieImageSize{400, 600};
    Ref<Label> stepLabel;
    Ref<SceneObject> loadingScreen;
    Ref<SceneObject> necktieControls;
    Ref<SceneObject> sprite3dControls;

    Ref<Button> playButton;
    Ref<Button> nextButton;
    Ref<Button> prevButton;
    Ref<Button> switchViewButton;
    Ref<Button> resetButton;
    Ref<Image> playButtonIcon;
    Sprite playIcon;
    Sprite pauseIcon;

    Ref<Slider> stepProgressSlider;
    /// The image on the slider's fill if not set.
    Ref<Image> stepProgressFillImage;
    Color playingProgressColor{0, 1, 0, 1};
    Color waitingProgressColor{1, 0.92156863F, 0.015686275F, 1};

    /// No picture of the knot could be read.
    Signal<> onLoadFailed;

    /// Whether the knot is taught by this player.
    bool IsNecktieKnot(const QString& knotId) const;
    /// Loads the knot in the view chosen last, or else in one that it has. Ends any earlier load.
    void LoadNecktie(const QString& knotId);
    /// Ends loading and playback, frees the pictures and gives the page back to the other controls.
    void Close();
    void SetLanguage(const QString& lang);

    /// Stops, or plays all steps from the start of the current one.
    void TogglePlay();
    /// These three play one step.
    void NextStep();
    void PrevStep();
    void Play();
    void StopPlay();
    void ResetToFirstStep();
    void SwitchView();

    bool IsLoading() const { return loadCoroutine_.IsRunning(); }
    const StepTimeline& Timeline() const { return timeline_; }
    const QString& CurrentView() const { return views.at(currentView_); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { StopPlay(); }

    Routine LoadAllFramesAsync();
    void ClearLoadedFrames();
    void PlayNeighbour(int direction, const QString& atTheEnd);
    void ShowNecktieControls(bool show) const;
    /// Brings picture, buttons and progress bar in line with the timeline.
    void DisplayCurrentFrame();
    void ShowProgress();
    void UpdateStepLabel();
    void Debug(const QString& line) const;

    QString currentKnotId_;
    qsizetype currentView_ = 0;
    QString currentLanguage_ = "en";
    std::vector<std::shared_ptr<Texture>> allFrames_;
    StepTimeline timeline_;
    NecktieCaptions captions_;
    std::optional<NecktieCaptionView> captionView_;
    int lastStepShown_ = -1;
    Vec2 originalImageAnchor_;
    RoutineHandle loadCoroutine_;
};

}  // namespace tovrel
