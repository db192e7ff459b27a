#include "frame/addresses.h"

#include <QUrl>

namespace tovrel {

Addresses& Addresses::Current() {
    static Addresses current;
    return current;
}

bool Addresses::IsPlaceholder(const QString& address) {
    return (u'.' + QUrl(address).host()).endsWith(".example.org");
}

bool IsWebAddress(const QString& address) {
    const QUrl url(address.trimmed());
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

}  // namespace tovrel
