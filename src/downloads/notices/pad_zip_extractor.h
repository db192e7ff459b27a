#pragma once

#include "engine/scene/component.h"

namespace tovrel {

/// Unpacks the asset pack that the store delivers after installation, at every start until it has succeeded once.
class PADZipExtractor : public Component {
public:
    QString assetPackName = QStringLiteral("fastfollow_my_streamingassets");

private:
    void OnStart() override;
    Routine ExtractZipFromPAD(QString extractPath);
};

}  // namespace tovrel
