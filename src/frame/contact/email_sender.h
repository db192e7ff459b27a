#pragma once

#include "engine/scene/component.h"
#include "frame/addresses.h"
#include "frame/contact/mail_texts.h"

namespace tovrel {

/// Opens the mail app with a prepared message to the maker.
class email_sender : public Component {
public:
    /// Written by the language switcher.
    QString currentLanguage = "en";
    const QString emailTo = Addresses::Current().support;

    void SendBugReport() const;
    void SendSuggestKnot() const { OpenEmail(GetSuggestKnotText()); }
    void SendFeedback() const { OpenEmail(GetFeedbackText()); }

    Mail GetBugReportText(const QString& version, const QString& device, const QString& system) const {
        return BugReportMail(currentLanguage, version, device, system);
    }
    Mail GetSuggestKnotText() const { return SuggestKnotMail(currentLanguage); }
    Mail GetFeedbackText() const { return FeedbackMail(currentLanguage); }

    void OpenEmail(const Mail& mail) const;
    /// Percent-encodes all that could end a part of the link; a blank becomes "%20", never "+".
    static QString EscapeURL(const QString& text);
};

}  // namespace tovrel
