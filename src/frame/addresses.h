#pragma once

#include <QString>

namespace tovrel {

/// Every outside address that the app uses. Those that we do not own yet stand under example.org.
struct Addresses {
    /// Catalogues, thumbnails and model bundles. Hosts have no slash at their end.
    QString contentHost = "https://content.example.org";
    /// Knot information and translations.
    QString apiHost = "https://api.example.org";

    QString support = "support@example.org";
    QString androidStore = "https://example.org/store/android/tovrel";
    QString iosStore = "https://example.org/store/ios/tovrel";
    QString shop = "https://example.org/shop/rope";
    QString blog = "https://example.org/blog";
    QString videoChannel = "https://example.org/videos";
    QString tarpVideo = "https://example.org/videos/tarp";

    /// Where the newest published version is written.
    QString Version() const { return contentHost + "/update.txt"; }

    /// The addresses of this run. Change them before the scene is built.
    static Addresses& Current();
    /// Whether `address` still stands under example.org, and so leads nowhere.
    static bool IsPlaceholder(const QString& address);
};

}  // namespace tovrel
