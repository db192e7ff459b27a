#pragma once

#include <QString>

#include "engine/scene/signal.h"

namespace tovrel {

/// The knots that the user has marked as learned. Process-wide, and kept in one preference.
class LearnedKnots {
public:
    static constexpr const char* SaveKey = "Tovrel.LearnedKnots.v1";

    static bool IsLearned(const QString& knotId);
    /// Adds or removes the mark and saves the set. Does nothing for a blank id.
    static void Toggle(const QString& knotId);
    /// Grows by one at every toggle.
    static int Revision();
    /// Forgets the set and the listeners, so that a new start reads the preference again.
    static void ResetStatics();

    /// After every toggle.
    static inline Signal<> Changed;
};

}  // namespace tovrel
