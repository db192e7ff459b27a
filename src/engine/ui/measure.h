#pragma once

#include <QHashFunctions>

namespace tovrel {

/// What something asks for along one axis.
struct Demand {
    float minimum = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// Sums up the inputs of a layout, so that a layout whose inputs have not changed is not computed again.
class Fingerprint {
public:
    template <class... Values>
    void Add(const Values&... values) {
        hash_ = qHashMulti(hash_, values...);
    }
    std::size_t Value() const { return hash_; }

private:
    std::size_t hash_ = 1;
};

/// A component that also derives from this tells layout groups and size fitters how large its object should be.
class Measurable {
public:
    virtual ~Measurable() = default;
    /// Widths (axis 0) are settled before heights (axis 1) are asked for.
    virtual Demand Measure(int axis) const = 0;
    /// Adds everything that Measure depends on, but for the object's own size.
    virtual void Describe(Fingerprint& fingerprint) const = 0;
};

}  // namespace tovrel
