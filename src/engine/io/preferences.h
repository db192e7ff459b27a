#pragma once

#include <QString>

namespace tovrel {

/// The process-wide key-value store. Changes are visible at once and reach the disk with Save. A value of another
/// type than the one asked for reads as the fallback. Main thread only.
class Preferences {
public:
    /// Forgets what is in memory and reads "preferences.json" in `folder`. A damaged file is set aside by
    /// the first Save that would overwrite it.
    /// Device::Install calls this with the device's data folder.
    static void Open(const QString& folder);

    static bool HasKey(const QString& key);
    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});

    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);
    static void DeleteKey(const QString& key);

    /// Writes the file if anything changed. A failure is logged and gives false; the next Save tries again.
    static bool Save();
};

}  // namespace tovrel
