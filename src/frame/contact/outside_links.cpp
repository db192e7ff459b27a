/*
 * Carries out button actions that leave the app: opening a link, opening the store page and
 * quitting. A missing address ends in a logged warning.
 */
#include "frame/contact/outside_links.h"

#include "engine/base/log.h"
#include "engine/io/http.h"
#include "engine/platform/device.h"

namespace tovrel {

void open_website::OpenWebsite() const {
    if (url.isEmpty()) return Log::Warning("No URL set in open_website script.");
    // The check and the opening both use the trimmed text, so a stray blank around a link does no
    // harm.
    if (!IsWebUrl(url.trimmed())) return Log::Warning("open_website: refused a link that is not http or https.");
    Device::Current().OpenUrl(url.trimmed());
}

void openappstore::OpenStore() const {
    if (androidUrl.isEmpty()) return Log::Warning("Android URL is not set.");
    Device::Current().OpenUrl(androidUrl);
}

void exit::ExitApp() const {
    Device::Current().Quit();
}

}  // namespace tovrel
