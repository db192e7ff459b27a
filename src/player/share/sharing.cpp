/*
 * Shares the knot on show as a message with an animated GIF. A tap enters ShareKnot, which either
 * asks about a saved note first or starts the coroutine at once. The coroutine waits for the GIF,
 * made in a task from copied settings, and calls the device's share function only if there is one.
 * The busy flag is held while the question is open and while the GIF is made, and a tap in that
 * time is ignored.
 */
#include "player/share/sharing.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "frame/text/locale_text.h"
#include "player/share/knot_gif.h"

namespace tovrel {
namespace {

Image* FindSceneBackground() {
    for (const Canvas* canvas : Scene::FindAll<Canvas>()) {
        Image* image = canvas->Object().Find<Image>("Image");
        // The sprite is required here too, so an image without a picture is passed over and the
        // search goes on with the next canvas.
        if (canvas->Object().name == "Canvas" && image && image->sprite) return image;
    }
    return nullptr;
}

QImage ReadBackgroundSprite(const Sprite& sprite) {
    return sprite.Rasterise({RoundToInt(sprite.Size().x), RoundToInt(sprite.Size().y)});
}

}  // namespace

void sharing::ShareKnot() {
    const Record data = knotInfo.currentKnotData ? knotInfo.currentKnotData() : nullptr;
    if (shareBusy_ || !data) return;
    if (const auto note = knotInfo.tryGetSavedNote ? knotInfo.tryGetSavedNote(data->id) : std::nullopt) {
        AskAboutNote(data, *note);
    } else {
        Start(ShareKnotCoroutine(data, {}));
    }
}

QString sharing::BuildMessage(const KnotInfoData& data, const QString& savedNote) const {
    QString message = data.name + "\n\n" + data.description + "\n";
    if (!data.blogArticle.isEmpty()) {
        message +=
            LocaleText::Template("\nBlog Article: {data.blogArticle}\n", {{"data.blogArticle", data.blogArticle}});
    }
    if (!data.videoTutorial.isEmpty()) {
        message += LocaleText::Template("\nVideo tutorial: {data.videoTutorial}\n",
                                        {{"data.videoTutorial", data.videoTutorial}});
    }
    message += LocaleText::Template(
        "\nCheck it out on The Marrowby 3D Knot Tying App - Tovrel!\n\nGet the app:\n\nAndroid: {playStoreUrl}\n\niOS: {appStoreUrl}",
        {{"playStoreUrl", playStoreUrl}, {"appStoreUrl", appStoreUrl}});
    // A note that the user chose to leave out arrives as an empty string, so it takes the same
    // path as no note at all.
    if (!IsBlank(savedNote)) {
        const QString heading = LocaleText::Display("My personal note");
        message +=
            "\n\n" + (knotInfo.shareCopy ? knotInfo.shareCopy("sharedNote", heading) : heading) + ":\n" + savedNote;
    }
    return message;
}

void sharing::OnStart() {
    if (shareButton) shareButton->onClick.Connect(*this, [this] { ShareKnot(); });
}

void sharing::OnDisable() {
    // The question goes first: closing it answers with none, which resets the flags and starts no
    // routine. Stopping the routines before that would work on a prompt that is still open.
    if (notePromptOpen_ && knotInfo.dismissNotePrompt) knotInfo.dismissNotePrompt();
    StopAllRoutines();
    // A stopped coroutine does not reach its own SetBusy(false), so the button would stay disabled
    // without this call.
    SetBusy(false);
}

void sharing::AskAboutNote(const Record& data, const QString& note) {
    // The answer can come long after this call returns, so the callback owns copies of the record
    // and the note and holds the component by a Ref that it checks first.
    const auto answered = [self = Ref<sharing>(this), data, note](std::optional<bool> includeNote) {
        if (!self) return;
        self->notePromptOpen_ = false;
        self->SetBusy(false);
        // The page may have moved to another knot while the question was open. The records are
        // compared by pointer, so only the very object that was asked about is shared; a closed
        // question shares nothing.
        if (includeNote && self->knotInfo.currentKnotData() == data) {
            self->Start(self->ShareKnotCoroutine(data, *includeNote ? note : QString()));
        }
    };
    notePromptOpen_ = knotInfo.showNotePrompt && knotInfo.showNotePrompt(answered);
    // A question that could not be shown gives false, which leaves the button usable.
    SetBusy(notePromptOpen_);
}

// The parameters are taken by value because the coroutine goes on after its caller's arguments are
// gone.
Routine sharing::ShareKnotCoroutine(Record data, QString savedNote) {
    SetBusy(true);
    const std::optional<QString> gifPath = co_await TryCreateSpriteGif(data->id);
    SetBusy(false);
    if (gifPath) {
        Device::Current().Share(
            {LocaleText::Display("Check out this knot!"), BuildMessage(*data, savedNote), *gifPath});
    } else {
        Log::Warning("Cannot share a branded GIF. Check the knot sprite sheet and Shared Gif Background reference.");
        onFailed.Emit();
    }
}

Async<std::optional<QString>> sharing::TryCreateSpriteGif(QString knotId) {
    // The image that is found is kept in the member, so later exports do not search the scene
    // again.
    if (!sharedGifBackground) sharedGifBackground = FindSceneBackground();
    if (!sharedGifBackground || !sharedGifBackground->sprite) {
        Log::Warning("Assign Canvas > Image to Shared Gif Background before exporting.");
        co_return std::nullopt;
    }
    // Everything taken from the scene is read here, before the task starts. The background is
    // already rasterised by then, and a delay of 0 has become 1.
    const SpriteGifEncoder::Options options{.maxWidth = sharedGifMaxWidth,
                                            .delayCentiseconds = std::clamp(sharedGifFrameDelayCentiseconds, 1, 100),
                                            .background = ReadBackgroundSprite(sharedGifBackground->sprite),
                                            .backgroundTint = sharedGifBackground->color,
                                            .finalPauseCentiseconds = sharedGifFinalPauseCentiseconds};
    // The lambda captures copies and not the component, so the task does not depend on its members
    // while it runs.
    auto writing =
        RunTask([knotId, maxFrames = sharedGifMaxFrames, options] { return WriteKnotGif(knotId, maxFrames, options); });
    try {
        co_return co_await writing;
    } catch (const std::exception& error) {
        Log::Error("[Share] " + ErrorText(error));
        co_return std::nullopt;
    }
}

void sharing::SetBusy(bool busy) {
    shareBusy_ = busy;
    if (shareButton) shareButton->interactable = !busy;
}

}  // namespace tovrel
