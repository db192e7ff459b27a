#pragma once

#include <atomic>

#include "content/pictures/knot_pictures.h"
#include "content/product_cache.h"
#include "content/source/knot_source.h"

namespace tovrel::content {

/// Ties and draws knots, each only once for as long as its source and the code that does the work stay the same.
/// Any thread may call it.
class Studio {
public:
    explicit Studio(const QString& cacheFolder) : cache_(cacheFolder) {}

    /// The binary glTF of a knot with a diagram.
    QByteArray Model(const KnotSource& knot);
    KnotPictures Pictures(const KnotSource& knot);
    /// Whether the claims of `knot` fail on the tight rope of `lookalike`; if not, the error says which still hold.
    /// Throws ContentError.
    void RequireToldApart(const KnotSource& knot, const KnotSource& lookalike);

    /// How many knots it has had to draw.
    int Drawn() const { return drawn_; }
    /// How many knots it has had to tie, and the processor time that took, summed over threads.
    int Tied() const { return tied_; }
    double TyingSeconds() const { return tyingMicroseconds_ / 1e6; }

private:
    using Drawing = std::function<PictureFacts(const QString& folder)>;

    QString ModelFolder(const KnotSource& knot);
    KnotPictures CachedPictures(const QByteArray& ingredients, const Drawing& draw);

    ProductCache cache_;
    std::atomic<int> drawn_ = 0;
    std::atomic<int> tied_ = 0;
    std::atomic<long long> tyingMicroseconds_ = 0;
};

}  // namespace tovrel::content
