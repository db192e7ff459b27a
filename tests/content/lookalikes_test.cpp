#include "content/lookalikes.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QStringList>
#include <gmock/gmock.h>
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

/// The source with the `index`-th word of its "cross" lines turned over; the same source if it has fewer.
QString Flipped(const QString& source, int index) {
    QStringList lines = source.split('\n');
    for (QString& line : lines) {
        QStringList words = line.split(' ');
        const auto cross = std::ranges::find_if(words, [](const QString& word) { return !word.isEmpty(); });
        if (cross == words.end() || *cross != "cross") continue;
        for (auto word = cross + 1; word != words.end(); ++word) {
            if (!word->isEmpty() && index-- == 0) *word = *word == "over" ? "under" : "over";
        }
        line = words.join(' ');
    }
    return lines.join('\n');
}

/// Each knot of the table once, however many groups it is in.
std::vector<std::string> KnotsOfTheTable() {
    std::vector<std::string> knots;
    for (const QStringList& group : Table()) {
        for (const QString& knot : group) {
            if (std::ranges::find(knots, knot.toStdString()) == knots.end()) knots.push_back(knot.toStdString());
        }
    }
    return knots;
}

// A test for each knot, as each is compiled once for every crossing: run one after the other they outlast a test's
// time limit under the sanitizers.
class AFlippedCrossing : public testing::TestWithParam<std::string> {};

// Knots drawn in depth take no words, so there is nothing to flip in them.
TEST_P(AFlippedCrossing, FailsWithTheKnotsName) {
    const QString knot = QString::fromStdString(GetParam());
    const QString source = Files::ReadText(DiagramPath(knot));
    for (int index = 0;; ++index) {
        const QString flipped = Flipped(source, index);
        if (flipped == source) break;
        SCOPED_TRACE(QString("%1, crossing %2").arg(knot).arg(index + 1).toStdString());
        try {
            rope::CompileKnot(flipped, knot + "/diagram");
            ADD_FAILURE() << "the flipped knot was built";
        } catch (const rope::DiagramError& error) {
            std::cout << knot.toStdString() << " crossing " << index + 1 << ": " << error.what() << '\n';
            EXPECT_THAT(error.what(), testing::StartsWith((knot + "/diagram:").toStdString()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lookalikes, AFlippedCrossing, testing::ValuesIn(KnotsOfTheTable()),
                         [](const testing::TestParamInfo<std::string>& knot) {
                             std::string name = knot.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace tovrel::content
