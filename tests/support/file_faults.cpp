/*
 * Throws a FileError out of chosen file operations through a callback, which the destructor takes
 * out because it points to this object.
 */
#include "support/file_faults.h"

#include "engine/io/files.h"

namespace tovrel {

FileFaults::FileFaults(int n) {
    Files::Intercept([this, n](const QString& operation, const QString&) {
        // Counting goes on past n, so with n = 3 the third step fails and the fourth passes.
        if (++steps_ == n) Fail(operation);
    });
}

FileFaults::FileFaults(const QString& operation, const QString& fragment) {
    Files::Intercept([this, operation, fragment](const QString& step, const QString& path) {
        if ((operation.isEmpty() || step == operation) && path.contains(fragment)) Fail(step);
    });
}

FileFaults::~FileFaults() {
    Files::Intercept({});
}

void FileFaults::Fail(const QString& operation) {
    fired_ = true;
    throw FileError("Injected failure to " + operation);
}

}  // namespace tovrel
