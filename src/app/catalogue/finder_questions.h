#pragma once

#include <vector>

#include <QStringList>

namespace tovrel {

/// One step through the guided finder. The values of the answers on a path add up to a sum of the finder's table.
struct FinderStep {
    /// The answer that leads here, as an English phrase.
    const char* answer;
    int value;
    /// What is asked next; null at the end of a path.
    const char* question = nullptr;
    std::vector<FinderStep> answers;
};

/// The first question, with every path that leads to knots.
const FinderStep& FinderQuestions();

/// The catalogue numbers at the ends of all paths through `step`, which is reached with `sumBefore`.
QStringList NumbersBehind(const FinderStep& step, int sumBefore);

}  // namespace tovrel
