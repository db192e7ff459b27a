/*
 * Keeps the learned knot ids as one set in memory, read from a JSON preference at first use and
 * written back whole when an id is toggled. Other code can listen to Changed or compare Revision.
 */
#include "catalogue/lists/learned_knots.h"

#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/scene/startup.h"

namespace tovrel {
namespace {

struct SavedIds {
    QStringList ids;

    TOVREL_JSON_FIELDS(ids)
};

// No value means not read yet; a set without ids means read, with none learned.
std::optional<std::set<QString>> learned;
int revision = 0;
const StartupHook resetHook(StartupPhase::Registration, &LearnedKnots::ResetStatics);

std::set<QString>& EnsureLoaded() {
    if (learned) return *learned;
    // Set before the parsing, so unreadable data leaves an empty set and is not parsed again at
    // the next call.
    learned.emplace();
    try {
        const auto saved = FromJsonText<SavedIds>(Preferences::GetString(LearnedKnots::SaveKey, "{}"));
        for (const QString& id : saved.ids) {
            if (!IsBlank(id)) learned->insert(id);
        }
    } catch (const JsonError& error) {
        Log::Warning("Could not read saved learned knots: " + ErrorText(error));
    }
    return *learned;
}

}  // namespace

bool LearnedKnots::IsLearned(const QString& knotId) {
    return EnsureLoaded().contains(knotId);
}

void LearnedKnots::Toggle(const QString& knotId) {
    if (IsBlank(knotId)) return;
    std::set<QString>& ids = EnsureLoaded();
    if (ids.erase(knotId) == 0) ids.insert(knotId);
    Preferences::SetString(SaveKey, ToJsonText(SavedIds{QStringList(ids.begin(), ids.end())}));
    Preferences::Save();
    // Saved and counted before the signal, so that listeners already find the new state.
    ++revision;
    Changed.Emit();
}

int LearnedKnots::Revision() {
    return revision;
}

void LearnedKnots::ResetStatics() {
    learned.reset();
    Changed.DisconnectAll();
}

}  // namespace tovrel
