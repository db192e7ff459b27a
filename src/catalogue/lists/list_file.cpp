#include "catalogue/lists/list_file.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/platform/device.h"

namespace tovrel {

ListFile::ListFile(QString fileName, QString tag, QString what)
    : fileName_(std::move(fileName)), tag_(std::move(tag)), what_(std::move(what)) {}

bool ListFile::Load(const std::function<void(const QString& json)>& parse) {
    const QString path = DataPath(fileName_);
    const QString nothing = "{}";
    try {
        try {
            parse(Files::Exists(path) ? Files::ReadText(path) : nothing);
        } catch (const JsonError& error) {
            Log::Warning(tag_ + "Ignoring corrupt " + what_ + " file: " + ErrorText(error));
            Files::SetAside(path);
            parse(nothing);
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
