#pragma once

#include <functional>

#include <QString>

namespace tovrel::content {

/// Whatever takes long to make, kept under the digest of all that it is made from. Any number of threads and
/// processes may share one cache, and it may be deleted between builds.
class ProductCache {
public:
    explicit ProductCache(QString root) : root_(std::move(root)) {}

    /// The folder of the product of `ingredients`. Unless it is there already, `make` fills an empty folder with it.
    QString Get(const QByteArray& ingredients, const std::function<void(const QString& folder)>& make) const;

private:
    QString root_;
};

}  // namespace tovrel::content
