#include "engine/io/file_writer.h"

#include <unistd.h>

#include "engine/io/files.h"

namespace tovrel {

FileWriter::FileWriter(const QString& path) : file_(path) {
    Files::CreateFolder(Paths::Folder(path));
    Files::Step("create", path);
    if (!file_.open(QIODevice::WriteOnly)) throw FileError(file_.errorString());
}

FileWriter::~FileWriter() {
    if (file_.isOpen()) file_.remove();
}

void FileWriter::Write(QByteArrayView bytes) {
    Files::Step("write", file_.fileName());
    if (file_.write(bytes.data(), bytes.size()) != bytes.size()) throw FileError(file_.errorString());
}

void FileWriter::Finish() {
    Files::Step("flush", file_.fileName());
    if (!file_.flush()) throw FileError(file_.errorString());
    if (fdatasync(file_.handle()) != 0) throw FileError(qt_error_string());
    file_.close();
}

}  // namespace tovrel
