/*
 * Keeps the guided finder's questions as a fixed tree and looks up which catalogue numbers lie
 * behind a part of it. A path adds up the values of its answers, and at its end the sum goes to
 * RecommendedNumbers, so the values here and that table must change together.
 */
#include "app/catalogue/finder_questions.h"

#include "catalogue/search/finder_table.h"

namespace tovrel {

const FinderStep& FinderQuestions() {
    // Each path has a sum of its own, since the sum alone decides which numbers come up; a new
    // answer must not repeat one. "Join two ropes" with thin cord gives 130 + 6 = 136.
    static const std::vector<FinderStep> tasks{
        {"Make a loop",
         0,
         "Where on the rope?",
         {{"At the end",
           10,
           "What kind of loop?",
           {{"Fixed and easy to untie", 2}, {"Fixed and extra secure", 3}, {"One that slides tight", 4}}},
          {"In the middle", 23}}},
        {"Tie a rope to something",
         0,
         "What will you tie it to?",
         {{"A post or tree", 30, "What should the knot do?", {{"Hold firm", 3}, {"Pull the line tight", 4}}},
          {"A ring, rail or cleat", 40, "What should the knot do?", {{"Hold firm", 3}, {"Tie and untie quickly", 5}}},
          {"A rope or its own line, to slide and grip", 35}}},
        {"Join two ropes",
         130,
         "What kind of join?",
         {{"Easy to untie after a heavy load", 3},
          {"Meant to stay tied", 4},
          {"Ropes of different thickness", 5},
          {"Thin cord or twine", 6}}},
        {"Adjust or control a line",
         230,
         "What is the job?",
         {{"Shorten a rope without cutting it", 3},
          {"Lower a load under control", 4},
          {"Tighten a line or tie down a load", 5},
          {"Grip a rope with a loop of cord", 6}}},
        {"Bind things together",
         330,
         "What is the job?",
         {{"Tie a parcel or a bandage", 3}, {"Clamp a sack or bundle tight", 5}, {"Lash two poles together", 7}}},
        {"Rig a fishing line",
         430,
         "What is the job?",
         {{"Tie on a hook, lure or swivel", 3},
          {"Build a leader", 4},
          {"Tie line to a reel", 5},
          {"Join two lines", 6}}},
        {"Something else",
         530,
         "What is the job?",
         {{"Stop a rope from pulling through", 4},
          {"Keep a rope end from fraying", 5},
          {"Tie a slim necktie knot", 7},
          {"Tie a fuller necktie knot", 8},
          {"Tie a bow", 9},
          {"Make a neckerchief slide", 10}}},
    };
    // The root has no answer and adds 0. Being static, it lives on, so callers can keep references
    // into the tree.
    static const FinderStep first{nullptr, 0, "What do you want to do?", tasks};
    return first;
}

QStringList NumbersBehind(const FinderStep& step, int sumBefore) {
    const int sum = sumBefore + step.value;
    if (!step.question) return RecommendedNumbers(sum);
    QStringList numbers;
    // From "Make a loop" with 0 before it, this gathers the numbers for the sums 12, 13, 14 and
    // 23, in that order. A number listed for two sums appears twice.
    for (const FinderStep& next : step.answers) numbers += NumbersBehind(next, sum);
    return numbers;
}

}  // namespace tovrel
