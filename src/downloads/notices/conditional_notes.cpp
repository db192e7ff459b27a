/*
 * Swaps a text for its packaged replacement, found by the SHA-256 of the text's UTF-8 bytes. Apply
 * works through one shared record, which keeps the table and the last text with its answer, so a
 * caller may ask every frame and a digest is computed only when the text changes. A startup hook
 * clears the record.
 */
#include "downloads/notices/conditional_notes.h"

#include "engine/io/hash.h"
#include "engine/io/json.h"
#include "engine/platform/device.h"
#include "engine/scene/startup.h"

namespace tovrel {
namespace {

struct Memory {
    // Empty until the first read. A table that was read and held nothing is a value too, so it is
    // not read again for the next text.
    std::optional<QHash<QString, QString>> byBefore;
    QString lastIn;
    QString lastOut;
} memory;

const StartupHook resetHook(StartupPhase::Registration, [] { memory = {}; });

}  // namespace

QString ConditionalNotes::Apply(const QString& notes) {
    if (!NewLanguagesVerified || notes.isEmpty()) return notes;
    if (notes != memory.lastIn) {
        if (!memory.byBefore) memory.byBefore = Read();
        memory.lastIn = notes;
        memory.lastOut = memory.byBefore->value(Sha256(notes), notes);
    }
    return memory.lastOut;
}

QHash<QString, QString> ConditionalNotes::Read() {
    const Json table = TryParseJson(LoadTextResource("TovrelConditionalNotes41").value_or("")).value_or(Json());
    QHash<QString, QString> replacements;
    for (const Json& locale : JsonMember(table, "locales")) {
        const QString before = JsonScalarText(JsonMember(locale, "beforeSha256"));
        const QString after = JsonScalarText(JsonMember(locale, "after"));
        // The digest is matched as a string, so it must be spelt as Sha256Hex spells it. Of two
        // entries with the same digest the later one wins.
        if (!before.isEmpty() && !after.isEmpty()) replacements[before] = after;
    }
    return replacements;
}

QString ConditionalNotes::Sha256(const QString& text) {
    return Sha256Hex(text.toUtf8());
}

}  // namespace tovrel
