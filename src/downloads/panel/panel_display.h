#pragma once

#include "downloads/panel/panel_parts.h"
#include "downloads/panel/panel_texts.h"

namespace tovrel {

/// The download manager's bar and its two lines of text.
class PanelDisplay {
public:
    explicit PanelDisplay(const DownloadPanelParts& parts) : parts_(parts) {}

    /// Shows the bar at done / total, and the message.
    void ShowProgress(qsizetype done, qsizetype total, Phrase message);
    void ShowMessage(Phrase message);
    void HideBar() const;
    void HideMessage();
    void SetTotalSizeText(Phrase text);
    /// Says both lines again if the language has changed.
    void FollowLanguage();

private:
    void Write(Label* label, const Phrase& phrase) const;

    const DownloadPanelParts& parts_;
    Phrase message_;
    Phrase totalSize_;
    QString language_;
};

}  // namespace tovrel
