#include "readers.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/log_capture.h"

namespace tovrel {
namespace {

const QString Cases = QStringLiteral(TOVREL_READER_CASES);

// Inputs that a reader must refuse or read cleanly: hostile ones made by hand, and each that made a fuzz target of
// scripts/fuzz fail.
TEST(ReaderCases, EachKeptInputIsReadOrRefusedCleanly) {
    const LogCapture log;
    QStringList names;
    int cases = 0;
    for (const fuzz::Reader& reader : fuzz::Readers()) {
        names << reader.name;
        for (const QString& path : Files::List(Paths::Join(Cases, reader.name))) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_NO_THROW(reader.read(Files::Read(path)));
            ++cases;
        }
    }
    EXPECT_GT(cases, 0);
    for (const QString& folder : Files::ListFolders(Cases)) {
        EXPECT_THAT(names, testing::Contains(Paths::FileName(folder))) << "each folder is named for a reader";
    }
}

}  // namespace
}  // namespace tovrel
