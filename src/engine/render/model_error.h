#pragma once

#include <stdexcept>

namespace tovrel {

/// A model or bundle that is damaged, too large or not understood. The message says which, in a sentence.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static void Unless(bool holds, const char* message) {
        if (!holds) throw ModelError(message);
    }
};

}  // namespace tovrel
