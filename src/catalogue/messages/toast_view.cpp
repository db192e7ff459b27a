/*
 * Fills the app's toast panel with a message, brings it to the front and hides it again after a
 * delay. The public calls all end in Show, which restarts one timer coroutine on the host, so that
 * an earlier toast's countdown does not cut a newer one short.
 */
#include "catalogue/messages/toast_view.h"

#include "catalogue/messages/personal_list_message.h"
#include "engine/scene/scene_object.h"
#include "frame/text/locale_text.h"

namespace tovrel {

void ToastView::ShowToast(const QString& message, float seconds) {
    Show({}, message, {}, seconds);
}

void ToastView::ShowListToast(const QString& key, const QString& fallback, const QString& listName) {
    // A list confirmation stays for 3 seconds, other keys for 4.
    Show(key, fallback, listName, IsListConfirmation(key) ? 3 : 4);
}

void ToastView::ShowSaveFailed(const QString& listName) {
    ShowListToast("saveFailed", LocaleText::Display("Could not save changes to {0}. Please try again."),
                  listName.isEmpty() ? LocaleText::Display("Favourites") : listName);
}

void ToastView::Show(const QString& key, const QString& fallback, const QString& listName, float seconds) {
    if (!toastPanel || !toastText) return;
    toastText->Object().SetActive(true);
    toastText->SetEnabled(true);
    // GetOrAdd reuses the panel's message component, so repeated toasts do not stack up
    // components.
    auto& message = toastPanel->GetOrAdd<PersonalListMessage>();
    message.ConfigureToast(*toastText, referenceSurface, checkSprite);
    message.SetMessage(key, fallback, listName);
    toastPanel->SetActive(true);
    toastPanel->MoveToFront();
    message.BeginEntrance();
    host_.Restart(toastCoroutine_, HideAfter(seconds));
}

Routine ToastView::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    SetActive(toastPanel, false);
}

}  // namespace tovrel
