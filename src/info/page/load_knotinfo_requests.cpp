/*
 * Decides which component serves a request for a knot. A component under a knot row that has no
 * page references passes the request to a page manager, another one loads it if it is active, and
 * an id that finds no taker stays in `pendingForwardedKnotId`. That id and `activeManager` are
 * shared by all components. `TakeOver`, run on enabling, and `AwaitManager`, run by the row, both
 * empty the pending id as they start the load, so one request is not loaded by both.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/startup.h"
#include "info/page/load_knotinfo.h"

namespace tovrel {
namespace {

// Counted in frames, so the wait is about 3 seconds at 60 frames a second and 6 at 30.
constexpr int MostForwardingFrames = 180;

/// The page manager seen last. It is tested again before every use.
Ref<load_knotinfo> activeManager;
/// A request that waits for a page manager.
QString pendingForwardedKnotId;

const StartupHook resetHook(StartupPhase::Registration, [] { pendingForwardedKnotId.clear(); });

}  // namespace

void load_knotinfo::OnCreate() {
    if (!IsRowCopy() && IsActiveAndEnabled()) activeManager = this;
}

void load_knotinfo::OnEnable() {
    SyncCurrentLanguageFromSwitcher();
    if (!IsRowCopy()) TakeOver();
}

void load_knotinfo::OnStart() {
    if (IsRowCopy()) {
        // A copy that fails the test drops all its references together, and `RequestKnot` then
        // forwards from it. One that passes keeps them and loads by itself.
        if (!HasPageReferences()) static_cast<KnotInfoScene&>(*this) = {};
        enableAutoLoad = enablePrefetching = false;
        autoRefreshHours = 0;
        return;
    }
    activeManager = this;
    BindButtons();
    cacheIndex.RequestCacheStatsRefresh();
}

void load_knotinfo::TakeOver() {
    activeManager = this;
    // A waiting request goes before the automatic load, which would otherwise ask for the player's
    // knot a frame later and replace it.
    if (!pendingForwardedKnotId.isEmpty() && IsUsableManager()) {
        loader_.StartKnotInfoLoad(std::exchange(pendingForwardedKnotId, {}));
    } else if (enableAutoLoad) {
        Start(RequestPlayersKnot());
    }
}

// The name is tested by its beginning on this object and each of its parents, so a row with
// something appended to its name counts too.
bool load_knotinfo::IsRowCopy() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (object->name.startsWith("btn-knot-display")) return true;
    }
    return false;
}

bool load_knotinfo::IsUsableManager() const {
    return IsActiveAndEnabled() && !IsRowCopy() && HasPageReferences();
}

load_knotinfo* load_knotinfo::FindManager() {
    if (activeManager && activeManager->IsUsableManager()) return activeManager;
    const auto all = Scene::FindAll<load_knotinfo>();
    const auto found = std::ranges::find_if(all, &load_knotinfo::IsUsableManager);
    activeManager = found == all.end() ? nullptr : *found;
    return activeManager;
}

void load_knotinfo::LoadKnotInfoFromAPI(const Label* knotID) {
    if (knotID) RequestKnot(knotID->text);
}

void load_knotinfo::RequestKnot(const QString& knotId) {
    if (knotId.isEmpty()) return;
    if (IsRowCopy() && !HasPageReferences()) return Forward(knotId);
    if (IsActiveAndEnabled()) return loader_.StartKnotInfoLoad(knotId);
    // There is one slot, so a later request replaces an earlier one. `TakeOver` picks it up when a
    // usable manager is enabled.
    pendingForwardedKnotId = knotId;
}

void load_knotinfo::Forward(const QString& knotId) {
    if (load_knotinfo* manager = FindManager()) return manager->loader_.StartKnotInfoLoad(knotId);
    pendingForwardedKnotId = knotId;
    Start(AwaitManager(knotId));
}

// The id is taken by value because the routine runs on after the caller's reference may be gone.
Routine load_knotinfo::AwaitManager(QString knotId) {
    for (int frame = 0; frame < MostForwardingFrames; ++frame) {
        co_await NextFrame();
        // If knot B was asked for while this waits for A, the slot holds B and A's routine ends.
        // It ends as well when the slot has been emptied.
        if (pendingForwardedKnotId != knotId) co_return;
        if (load_knotinfo* manager = FindManager()) {
            manager->loader_.StartKnotInfoLoad(std::exchange(pendingForwardedKnotId, {}));
            co_return;
        }
    }
    Log::Warning("[Knot Info] No active knot-info manager found yet for knot id '" + knotId +
                 "'. Request remains pending.");
}

void load_knotinfo::reloadknotinfo() {
    SyncCurrentLanguageFromSwitcher();
    Start(RequestPlayersKnot());
}

Routine load_knotinfo::RequestPlayersKnot() {
    // The label is read after the wait, so a text that is set later in the calling frame still
    // counts.
    co_await NextFrame();
    LoadKnotInfoFromAPI(knotIdText);
}

}  // namespace tovrel
