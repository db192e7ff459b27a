#pragma once

#include "engine/scene/component.h"
#include "frame/addresses.h"

namespace tovrel {

/// A link on a button. Links may come from a server, so only http and https ones are opened.
class open_website : public Component {
public:
    QString url;

    void OpenWebsite() const;
};

class openappstore : public Component {
public:
    QString androidUrl = Addresses::Current().androidStore;
    QString iosUrl = Addresses::Current().iosStore;

    void OpenStore() const;
};

class exit : public Component {
public:
    /// Nothing is saved on the way out: everything is saved when it changes.
    void ExitApp() const;
};

}  // namespace tovrel
