#pragma once

#include <cstdint>
#include <span>

/// What the program knows of the content that it is shipped with. The content build writes the
/// definitions beside the packaged files, so the two always agree. Texts are UTF-8, and a digest is
/// a SHA-256 in lower-case hexadecimal.
namespace tovrel {

struct BundledTextManifest {
    struct Entry {
        const char* language;
        const char* digest;  ///< Of the compressed edition file.
    };

    /// One entry for each language that the app offers, English first.
    static const std::span<const Entry> Hashes;
    /// How many knots every edition holds.
    static const int KnotCount;
};

struct BundledThumbnailManifest {
    struct Entry {
        const char* address;  ///< As catalogue records carry it in `imageUrl`.
        const char* stem;     ///< Of the file in KnotThumbnails/.
        const char* digest;
    };

    static const std::span<const Entry> Files;
};

struct PreparedFrameManifest {
    /// The gzipped frame-layout table of every packaged sprite sheet.
    static const std::span<const unsigned char> Data;
    static const char* const Digest;
    /// The version text that the table was written with.
    static const char* const Version;
    /// Digests of the sheets with a frame so sparse that a sampled test would take it for blank.
    static const std::span<const char* const> CompleteSheets;
};

struct ModelBundleManifest {
    struct Entry {
        const char* knotId;
        std::uint32_t crc;  ///< CRC-32 of the plain payload.
    };

    /// One entry for each published bundle.
    static const std::span<const Entry> Crcs;
};

struct CatalogueManifest {
    /// A category or a type. Its English texts are phrases of the text store.
    struct Group {
        const char* key;
        const char* name;
        const char* description;
        int knotCount;
    };

    /// In the order in which they are offered, empty ones included.
    static const std::span<const Group> Categories;
    static const std::span<const Group> Types;
    /// The knots drawn from a move sequence rather than tied in rope: they have sheets but no 3D model.
    static const std::span<const char* const> KnotIdsWithoutModel;
};

}  // namespace tovrel
