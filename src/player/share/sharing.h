#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "model/knot_info_data.h"

namespace tovrel {

/// What sharing needs of the knot information page. Only `currentKnotData` is required.
struct SharedKnotSource {
    /// True to include the note, false to leave it out, none if the question was closed.
    using NoteAnswer = std::function<void(std::optional<bool>)>;

    /// The record on show, or null. A different object counts as a different knot.
    std::function<std::shared_ptr<const KnotInfoData>()> currentKnotData;
    std::function<std::optional<QString>(const QString& knotId)> tryGetSavedNote;
    std::function<QString(const QString& key, const QString& fallback)> shareCopy;
    /// Asks whether to include the note, and answers once. False, and no answer, if the question cannot be shown.
    std::function<bool(NoteAnswer)> showNotePrompt;
    /// Closes the open question, which then answers with none.
    std::function<void()> dismissNotePrompt;
};

/// Shares a knot as text with an animated GIF made from its sprite sheet. Without a GIF nothing is shared.
class sharing : public Component {
public:
    Ref<Button> shareButton;
    SharedKnotSource knotInfo;
    int sharedGifMaxWidth = 640;
    int sharedGifMaxFrames = 48;
    int sharedGifFrameDelayCentiseconds = 32;
    int sharedGifFinalPauseCentiseconds = 200;
    /// Drawn behind the knot, in the image's colour. If not set, the "Image" of the canvas "Canvas" is taken.
    Ref<Image> sharedGifBackground;
    QString playStoreUrl;
    QString appStoreUrl;
    /// No GIF could be made.
    Signal<> onFailed;

    void ShareKnot();
    /// From the tap until the share sheet opens, or the attempt ends.
    bool IsBusy() const { return shareBusy_; }
    QString BuildMessage(const KnotInfoData& data, const QString& savedNote) const;

private:
    using Record = std::shared_ptr<const KnotInfoData>;

    void OnStart() override;
    void OnDisable() override;

    void AskAboutNote(const Record& data, const QString& note);
    Routine ShareKnotCoroutine(Record data, QString savedNote);
    Async<std::optional<QString>> TryCreateSpriteGif(QString knotId);
    void SetBusy(bool busy);

    bool shareBusy_ = false;
    bool notePromptOpen_ = false;
};

}  // namespace tovrel
