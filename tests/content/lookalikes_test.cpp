#include "content/lookalikes.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "content/rope/compiler.h"
#include "engine/io/files.h"

namespace tovrel::content {
namespace {

/// A knot of the catalogue, or one that is only kept to be told apart from one.
QString DiagramPath(const QString& name) {
    const QString shipped = Paths::Join(TOVREL_SOURCE_FOLDER, "content/knots", name, "diagram");
    return Files::Exists(shipped) ? shipped
                                  : Paths::Join(TOVREL_SOURCE_FOLDER, "tests/content/lookalikes", name, "diagram");
}

std::vector<QStringList> Table() {
    return ReadLookalikes(Files::ReadText(Paths::Join(TOVREL_SOURCE_FOLDER, "content/lookalikes")));
}

TEST(Lookalikes, EachKnotsClaimsFailOnEveryOneOfItsLookalikes) {
    for (const QStringList& group : Table()) {
        for (const QString& knot : group) {
            for (const QString& lookalike : group) {
                if (knot == lookalike) continue;
                SCOPED_TRACE((knot + " on " + lookalike).toStdString());
                const rope::LookalikeTest test = rope::TestLookalike(
                    Files::ReadText(DiagramPath(knot)), knot, Files::ReadText(DiagramPath(lookalike)), lookalike);
                std::cout << knot.toStdString() << " on " << lookalike.toStdString() << ":\n  "
                          << test.findings.join("\n  ").toStdString() << '\n';
                EXPECT_TRUE(test.toldApart) << test.findings.join('\n').toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tovrel::content
