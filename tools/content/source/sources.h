#pragma once

#include "content/source/knot_source.h"

namespace tovrel::content {

/// A whole content folder, read and checked.
class Sources {
public:
    explicit Sources(QString root);

    const QString& Root() const { return root_; }
    const InterfaceTexts& Interface() const { return interface_; }

    /// The knots that have pictures, by catalogue number.
    const std::vector<KnotSource>& Catalogue() const { return catalogue_; }
    /// The knots that still wait for their diagram.
    const std::vector<KnotSource>& Drafts() const { return drafts_; }
    /// A knot of the catalogue, or none.
    const KnotSource* Find(const QString& slug) const;

private:
    QString root_;
    InterfaceTexts interface_;
    std::vector<KnotSource> catalogue_;
    std::vector<KnotSource> drafts_;
};

}  // namespace tovrel::content
