/*
 * Keeps the one set of addresses for the run and recognises placeholder hosts.
 */
#include "frame/addresses.h"

#include <QUrl>

namespace tovrel {

Addresses& Addresses::Current() {
    static Addresses current;
    return current;
}

bool Addresses::IsPlaceholder(const QString& address) {
    // The added dot lets example.org itself match, but not a host such as myexample.org.
    return (u'.' + QUrl(address).host()).endsWith(".example.org");
}

}  // namespace tovrel
