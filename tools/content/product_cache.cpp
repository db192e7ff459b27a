#include "content/product_cache.h"

#include <QDir>
#include <QLockFile>

#include "content/content_error.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"

namespace tovrel::content {

QString ProductCache::Get(const QByteArray& ingredients, const std::function<void(const QString&)>& make) const {
    QString folder = Paths::Join(root_, Sha256Hex(ingredients));
    if (Files::FolderExists(folder)) return folder;

    Files::CreateFolder(root_);
    QLockFile lock(folder + ".lock");
    lock.setStaleLockTime(0);  // Only the death of its holder makes a lock stale.
    if (!lock.lock()) throw ContentError("cannot lock " + folder);
    if (Files::FolderExists(folder)) return folder;

    // A product appears whole or not at all.
    const QString draft = folder + ".draft";
    QDir(draft).removeRecursively();
    Files::CreateFolder(draft);
    make(draft);
    if (!QDir().rename(draft, folder)) throw ContentError("cannot rename " + draft);
    return folder;
}

}  // namespace tovrel::content
