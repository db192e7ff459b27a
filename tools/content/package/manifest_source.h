#pragma once

#include "content/pictures/sheet_layout.h"
#include "content/source/sources.h"

namespace tovrel::content {

/// What the program is told of the files that a build has packaged.
struct Manifest {
    struct Edition {
        QString language;
        QString digest;
    };
    struct Thumbnail {
        QString address;
        QString stem;
        QString digest;
    };
    struct Bundle {
        QString knotId;
        quint32 crc;
    };

    QString version;
    std::vector<Edition> editions;
    std::vector<Thumbnail> thumbnails;
    std::vector<Bundle> bundles;
    std::vector<SheetLayout> sheets;
};

/// The C++ definitions for model/content_manifest.h.
QByteArray ManifestSource(const Sources& sources, const Manifest& manifest);

}  // namespace tovrel::content
