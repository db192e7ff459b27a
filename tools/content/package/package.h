#pragma once

#include "content/package/manifest_source.h"
#include "content/package/output_folder.h"
#include "content/pictures/knot_pictures.h"

namespace tovrel::content {

/// Lays a build's results out as the app and the local host expect them: `packaged/`, `host/` and
/// `generated/content_manifest.cpp` in one folder.
class Package {
public:
    Package(const Sources& sources, const QString& folder, const QString& version);

    void AddPictures(const KnotSource& knot, const KnotPictures& pictures);
    /// Adds the texts, the named resources and the manifest, and removes what earlier builds left behind.
    void Finish();

private:
    void AddRopeFiles(const KnotSource& knot, const KnotPictures& pictures);
    void AddSheet(const QString& source, const QString& name, const SheetLayout& layout);
    void AddEdition(const QString& language, const Json& pages);
    void AddResources();

    const Sources& sources_;
    QString folder_;
    OutputFolder packaged_;
    OutputFolder host_;
    Manifest manifest_;
};

}  // namespace tovrel::content
