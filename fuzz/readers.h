#pragma once

#include <span>
#include <stdexcept>

#include <QByteArray>

// The readers of outside input, each wrapped as the fuzzer drives it and as the kept cases replay it: any input is
// read or refused, and what is read keeps the reader's promises.

namespace tovrel::fuzz {

/// A reader broke a promise that the wrapper checks.
class BrokenPromise : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct Reader {
    /// Names the fuzz program "fuzz-" + name, and the folder of its kept cases.
    const char* name;
    /// Throws BrokenPromise, or whatever else escapes the reader; a clean refusal is no throw.
    void (*read)(const QByteArray& input);
};

std::span<const Reader> Readers();

}  // namespace tovrel::fuzz
