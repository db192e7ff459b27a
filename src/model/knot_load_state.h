#pragma once

namespace tovrel {

/// Where the load of the catalogue, or of one knot's information, stands.
enum class KnotLoadState {
    Idle = 0,
    /// Nothing of this language is shown yet.
    Loading = 1,
    /// Shown and fresh.
    Ready = 2,
    /// Shown, but there is nothing in it.
    Empty = 3,
    /// Shown from a saved copy that this load did not refresh.
    Cached = 4,
    /// Nothing could be shown.
    Unavailable = 5,
};

}  // namespace tovrel
