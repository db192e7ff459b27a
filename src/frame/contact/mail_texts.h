#pragma once

#include <QString>

namespace tovrel {

struct Mail {
    QString subject;
    QString body;
};

/// The prepared mails. French, Spanish and German are written out; any other `language` goes through LocaleText.
Mail BugReportMail(const QString& language, const QString& version, const QString& device, const QString& system);
Mail SuggestKnotMail(const QString& language);
Mail FeedbackMail(const QString& language);

}  // namespace tovrel
