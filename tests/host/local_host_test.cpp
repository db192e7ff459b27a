/*
 * Asks ReadHostFile for request targets over a temporary folder, and expects a file's content for
 * each known endpoint and nothing for the rest.
 */
#include "host/local_host.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "engine/io/files.h"

namespace tovrel {
namespace {

TEST(LocalHostTest, AnswersEachEndpointAndNothingOutsideItsFolder) {
    const QTemporaryDir root;
    const QString folder = root.filePath("host");
    for (const char* file : {"data/knots-en.json", "api/knots/k/es.json", "api/translations/app/jp.json"}) {
        // Each file holds its own relative path, so the answer shows which file was read.
        Files::Write(Paths::Join(folder, file), file);
    }
    Files::Write(root.filePath("hostile.json"), "secret");
    // The link lies inside the folder but leads out of it, so a check of the name alone would let
    // it through.
    ASSERT_TRUE(QFile::link(root.filePath("hostile.json"), folder + "/link"));

    // Percent codes are decoded and the query is dropped before the file is looked up.
    EXPECT_EQ(ReadHostFile(folder, "/data/knots%2Den.json?t=1"), "data/knots-en.json");
    EXPECT_EQ(ReadHostFile(folder, "/api/knots/k?lang=es"), "api/knots/k/es.json");
    EXPECT_EQ(ReadHostFile(folder, "/api/translations/app/jp"), "api/translations/app/jp.json");
    for (const char* target : {"/", "/data", "/missing", "/link", "/../hostile.json", "/%2e%2e%2fhostile.json",
                               "/api/knots/k?lang=../../../../hostile", "/data/knots-en.json%00"}) {
        EXPECT_FALSE(ReadHostFile(folder, target)) << target;
    }
}

}  // namespace
}  // namespace tovrel
