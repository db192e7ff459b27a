/*
 * Builds a mail link from a prepared text in the current language and hands it to the device.
 */
#include "frame/contact/email_sender.h"

#include "engine/io/text.h"
#include "engine/platform/device.h"

namespace tovrel {

void email_sender::SendBugReport() const {
    const DeviceInfo& info = Device::Current().Info();
    OpenEmail(GetBugReportText(info.appVersion, info.model, info.operatingSystem));
}

void email_sender::OpenEmail(const Mail& mail) const {
    // Subject and body are escaped separately, before joining: a bare "&" in a device name would
    // otherwise end the body early.
    const QString query = "?subject=" + EscapeURL(mail.subject) + "&body=" + EscapeURL(mail.body);
    Device::Current().OpenUrl("mailto:" + emailTo + query);
}

QString email_sender::EscapeURL(const QString& text) {
    return EscapeUrl(text);
}

}  // namespace tovrel
