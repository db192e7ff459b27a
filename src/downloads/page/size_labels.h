#pragma once

#include <map>

#include <QHash>

#include "engine/ui/label.h"

namespace tovrel {

/// "1023 B", "1.0 KB", "1.00 MB" or "1.00 GB", in the numbers and units of the app's language.
QString FormatByteSize(qint64 bytes);
/// For a size, or for what FetchStatedSize gives in place of one.
QString SizeText(qint64 result);
/// The line that sums up the model folder.
QString DownloadedKnotsTotalSizeText();

/// Writes the sizes of models into labels: that of the file, or else what the host says.
class SizeLabels {
public:
    explicit SizeLabels(Component& host) : host_(host) {}

    /// An answer that arrives after the label has been given another knot is not shown.
    void Show(Label& label, const QString& knotId);
    /// Lets go of the labels; the host's answers are kept.
    void Clear() { downloadSizeUrlByText_.clear(); }

private:
    Routine UpdateFileSizeText(QString url, Ref<Label> label);

    Component& host_;
    std::map<Ref<Label>, QString> downloadSizeUrlByText_;
    QHash<QString, qint64> downloadSizeCache_;
};

}  // namespace tovrel
