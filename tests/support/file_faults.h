#pragma once

#include <atomic>

#include <QString>

namespace tovrel {

/// Makes file operations fail while it lives.
class FileFaults {
public:
    /// Fails the `n`th step from now, counted from 1.
    explicit FileFaults(int n);
    /// Fails every `operation` ("read", "write", "move", "delete", ...; empty for any) on a path holding `fragment`.
    FileFaults(const QString& operation, const QString& fragment);
    ~FileFaults();

    /// Whether anything was failed. A loop over every N ends at the first that is not reached.
    bool Fired() const { return fired_; }

private:
    void Fail(const QString& operation);

    std::atomic<int> steps_ = 0;
    std::atomic<bool> fired_ = false;
};

}  // namespace tovrel
