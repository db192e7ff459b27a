#pragma once

#include <optional>

#include "engine/io/preferences.h"

namespace tovrel::review {

/// Remembers an integer or text preference, or that there is none, and puts that back when it goes out of scope.
template <class Value>
class KeptPreference {
public:
    explicit KeptPreference(QString key) : key_(std::move(key)) {
        if (!Preferences::HasKey(key_)) return;
        if constexpr (std::same_as<Value, int>) {
            value_ = Preferences::GetInt(key_);
        } else {
            value_ = Preferences::GetString(key_);
        }
    }
    KeptPreference(const KeptPreference&) = delete;
    KeptPreference& operator=(const KeptPreference&) = delete;
    ~KeptPreference() { Restore(); }

    void Restore() const {
        if (!value_) {
            Preferences::DeleteKey(key_);
        } else if constexpr (std::same_as<Value, int>) {
            Preferences::SetInt(key_, *value_);
        } else {
            Preferences::SetString(key_, *value_);
        }
        Preferences::Save();
    }

private:
    QString key_;
    std::optional<Value> value_;
};

}  // namespace tovrel::review
