#pragma once

#include <QString>

#include "engine/scene/component.h"

namespace tovrel {

class email_sender;
class favorites_page;
class load_knotList;
class load_knotinfo;
class manua_download;
class necktieloader;
class recentlyviewed;
class titledescriptions;

/// Everything that must hear of a new language. Whatever is not set is passed over.
struct LanguageAudience {
    Ref<load_knotList> knotListLoader;
    Ref<recentlyviewed> recentlyViewedScript;
    Ref<load_knotinfo> knotInfoLoader;
    Ref<titledescriptions> titleDescriptions;
    Ref<manua_download> manualDownloadInstance;
    /// Looked for in the scene if it is not set.
    Ref<necktieloader> necktieLoaderInstance;
    Ref<email_sender> emailSenderInstance;
    Ref<favorites_page> favoritesPageInstance;

    /// Tells them in a fixed order. At an initial load the pages load themselves, and only take the language.
    void ApplyLanguageToSystems(const QString& lang, bool isInitialLoad);
};

/// For a scene binding that reloads only the information page in another language.
class langswitch : public Component {
public:
    Ref<load_knotinfo> knotInfoLoader;

    void OnLanguageChanged(const QString& lang) const;
};

}  // namespace tovrel
