/*
 * Reads and writes one user file in such a way that a failed read blocks later writes: Load sets
 * the flag that Save checks, so Load has to come first.
 */
#include "catalogue/lists/list_file.h"

#include <QFileInfo>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/platform/device.h"

namespace tovrel {

ListFile::ListFile(QString fileName, QString tag, QString what)
    : fileName_(std::move(fileName)), tag_(std::move(tag)), what_(std::move(what)) {}

bool ListFile::Load(const std::function<void(const QString& json)>& parse,
                    const std::function<void(const QString& damagedJson, const QString& keptAs)>& salvage) {
    const QString path = DataPath(fileName_);
    const QString nothing = "{}";
    try {
        // A missing file is parsed as an empty object and then counts as loaded, so the first Save
        // can create it.
        const QString text = Files::Exists(path) ? Files::ReadText(path) : nothing;
        try {
            parse(text);
        } catch (const JsonError& error) {
            Log::Warning(tag_ + "Ignoring corrupt " + what_ + " file: " + ErrorText(error));
            // The text is already in memory, so `salvage` can still use it after the move. If the
            // move throws FileError, the outer handler marks the file as not loaded, and Save
            // leaves it alone.
            const QString keptAs = QFileInfo(Files::SetAside(path)).fileName();
            // Nothing is left to be written over, so what is salvaged may be saved at once.
            loaded_ = true;
            salvage ? salvage(text, keptAs) : parse(nothing);
        }
        loaded_ = true;
    } catch (const FileError& error) {
        Log::Warning(tag_ + "Could not read '" + fileName_ + "': " + ErrorText(error));
        loaded_ = false;
    }
    return loaded_;
}

bool ListFile::Save(const QString& json) const {
    try {
        if (!loaded_) throw FileError("'" + fileName_ + "' has not been read");
        Files::AtomicWriteText(DataPath(fileName_), json);
        return true;
    } catch (const FileError& error) {
        Log::Warning(tag_ + "Could not save changes: " + ErrorText(error));
        return false;
    }
}

}  // namespace tovrel
