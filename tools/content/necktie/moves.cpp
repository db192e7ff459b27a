/*
 * Turns the move notation of a knot file into a recipe, and a recipe into caption keys in the
 * order of the steps. Parse checks each move against the one before it and then the whole text, so
 * that the lesson code can rely on the order of moves.
 */
#include "content/necktie/moves.h"

namespace tovrel::content {
namespace {

const QHash<QString, Move> Notation{{"Li", {Region::Left, true}},   {"Lo", {Region::Left, false}},
                                    {"Ri", {Region::Right, true}},  {"Ro", {Region::Right, false}},
                                    {"Ci", {Region::Centre, true}}, {"Co", {Region::Centre, false}},
                                    {"T", {Region::Below, true}}};

QString CaptionKey(Region from, Move move) {
    if (move.to == Region::Below) return "through";
    if (move.to == Region::Centre) return move.inFront ? "up-in-front" : "up-through-loop";
    const QString side = move.to == Region::Left ? "left" : "right";
    if (from == Region::Centre) return (move.inFront ? "down-in-front-" : "down-through-loop-") + side;
    return (move.inFront ? "in-front-" : "behind-") + side;
}

}  // namespace

TieRecipe TieRecipe::Parse(const TextFile& knotFile) {
    const TextEntry& entry = knotFile.Require("moves");
    const QString written = entry.raw.simplified();
    TieRecipe recipe;
    if (written == "bow") return recipe;

    // An empty entry still splits into one empty word, which the table lacks, so it is refused as
    // well.
    for (const QString& word : written.split(' ')) {
        if (!Notation.contains(word)) knotFile.Refuse(entry, "has the unknown move " + word);
        const Move move = Notation[word];
        if (!recipe.moves.empty()) {
            const Move last = recipe.moves.back();
            if (last.to == Region::Below) knotFile.Refuse(entry, "goes on after T");
            // T counts as in front, so only a move behind, such as Co, can come before it.
            if (last.to == move.to || last.inFront == move.inFront) {
                knotFile.Refuse(entry, "must change both region and direction at " + word);
            }
        }
        recipe.moves.push_back(move);
    }
    if (!written.startsWith('L')) knotFile.Refuse(entry, "must start with Li or Lo");
    // With the start at L this leaves at least four moves, as in Lo Ri Co T; the long tie reaches
    // back to the third from last.
    if (!written.endsWith("Ro Li Co T") && !written.endsWith("Lo Ri Co T")) {
        knotFile.Refuse(entry, "must end with Ro Li Co T or Lo Ri Co T");
    }
    return recipe;
}

QStringList TieRecipe::CaptionKeys() const {
    if (IsBow()) return {"bow-start", "bow-cross", "bow-up", "bow-fold", "bow-drop", "bow-push", "bow-tighten"};

    QStringList keys =
        StartsSeamOut() ? QStringList{"start-seam-out", "cross-under"} : QStringList{"start", "cross-over"};
    // The first move has its caption in cross-over or cross-under, so this starts at the second.
    for (size_t i = 1; i < moves.size(); ++i) keys.append(CaptionKey(moves[i - 1].to, moves[i]));
    keys.append("tighten");
    return keys;
}

}  // namespace tovrel::content
