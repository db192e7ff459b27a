/*
 * Holds the preferences as one JSON object in memory, in a single store that the getters and
 * setters share. Open replaces that store from disk, setters change memory and mark it as changed,
 * and Save writes the whole object when the mark is set. Open has to come before Save, which fails
 * while the store has no path.
 */
#include "engine/io/preferences.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace tovrel {
namespace {

struct Store {
    QString path;
    Json values = Json::object();
    bool changed = false;
    /// The file is there but gave no values, so it must be moved away before anything is written.
    bool damagedFileInPlace = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

Json ReadValues(const QString& path) {
    Json values = ParseJsonBytes(Files::Read(path));
    // Valid JSON of another kind, such as a list, counts as damaged too, since values are looked
    // up by key.
    if (!values.is_object()) throw JsonError("Expected an object");
    return values;
}

const Json& ValueOf(const QString& key) {
    return JsonMember(TheStore().values, key);
}

void Set(const QString& key, Json value) {
    // A new key gets a null slot here, which differs from whatever the setters pass, so a first
    // value always counts as a change.
    Json& slot = TheStore().values[key.toStdString()];
    // The library holds 1 and 1.0 to be equal, but GetInt and GetFloat each accept only their own
    // kind of number. SetFloat(1) after SetInt(1) must therefore replace the value.
    if (slot.is_number_float() == value.is_number_float() && slot == value) return;
    slot = std::move(value);
    TheStore().changed = true;
}

}  // namespace

void Preferences::Open(const QString& folder) {
    Store& store = TheStore();
    // The members not named return to their defaults, so unsaved changes and both flags of the
    // previous store are dropped.
    store = {.path = Paths::Join(folder, "preferences.json")};
    if (!Files::Exists(store.path)) return;
    try {
        // When reading throws, nothing is assigned and the values stay an empty object.
        store.values = ReadValues(store.path);
    } catch (const std::runtime_error& error) {
        Log::Warning("[Preferences] Could not read 'preferences.json': " + ErrorText(error));
        store.damagedFileInPlace = true;
    }
}

bool Preferences::HasKey(const QString& key) {
    return !ValueOf(key).is_null();
}

int Preferences::GetInt(const QString& key, int fallback) {
    const Json& value = ValueOf(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback) {
    const Json& value = ValueOf(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    const Json& value = ValueOf(key);
    return value.is_string() ? value.get<QString>() : fallback;
}

void Preferences::SetInt(const QString& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const QString& key, float value) {
    Set(key, value);
}

void Preferences::SetString(const QString& key, const QString& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const QString& key) {
    if (TheStore().values.erase(key.toStdString()) > 0) TheStore().changed = true;
}

bool Preferences::Save() {
    Store& store = TheStore();
    if (!store.changed) return true;
    try {
        // Thrown so that an unopened store takes the same way out as a failed write: a log line
        // and false.
        if (store.path.isEmpty()) throw FileError("The store is not open");
        // The damaged file has to move before the write takes its place. Clearing the flag
        // afterwards keeps a repeated Save from moving a file again.
        if (store.damagedFileInPlace && Files::Exists(store.path)) Files::SetAside(store.path);
        store.damagedFileInPlace = false;
        Files::AtomicWriteText(store.path, JsonText(store.values, 2));
        // Reached only after a successful write, so a failure leaves the mark set for the next
        // Save.
        store.changed = false;
    } catch (const FileError& error) {
        Log::Warning("[Preferences] Could not save 'preferences.json': " + ErrorText(error));
    }
    return !store.changed;
}

}  // namespace tovrel
