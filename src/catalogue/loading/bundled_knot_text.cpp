/*
 * Supplies the catalogue texts packaged with the app, one edition per language, checked against a
 * built-in digest and knot count. Load answers from a small cache or joins a shared job; the job
 * reads and parses on the thread pool, and Read then puts the result into the cache and releases
 * those who wait. The cache and the job table are changed in scene routines, not in the pooled
 * work. Whatever is wrong with an edition, the caller gets null and uses its other source.
 */
#include "catalogue/loading/bundled_knot_text.h"

#include <algorithm>
#include <list>
#include <map>

#include "engine/base/log.h"
#include "engine/io/binary.h"
#include "engine/io/files.h"
#include "engine/io/guid.h"
#include "engine/io/hash.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/startup.h"
#include "model/content_manifest.h"

namespace tovrel {
namespace {

using Edition = BundledKnotText::Edition;
using EditionPtr = BundledKnotText::EditionPtr;

// 8 << 20 is 8,388,608 bytes for the compressed file; the text unpacked from it may be twice that.
constexpr qsizetype LargestFile = 8 << 20;
constexpr qsizetype LargestText = 16 << 20;
constexpr std::size_t EditionsInMemory = 2;

struct Job {
    bool Done = false;
    EditionPtr Value;
};

/// Hosts the reads, so that one goes on when the page that asked for it is gone.
class BundledTextLoader : public Component {};

/// Least recently used first.
std::list<EditionPtr> recent;
std::map<QString, std::shared_ptr<Job>> jobs;
Ref<BundledTextLoader> loader;

// Both tables outlive a scene as globals, so they are emptied at startup registration.
const StartupHook resetHook(StartupPhase::Registration, [] {
    recent.clear();
    jobs.clear();
});

std::optional<BundledKnotText::Seal> SealOf(const QString& language) {
    for (const auto& entry : BundledTextManifest::Hashes) {
        if (language == entry.language) return BundledKnotText::Seal{entry.digest, BundledTextManifest::KnotCount};
    }
    return std::nullopt;
}

EditionPtr Cached(const QString& language) {
    const auto found = std::ranges::find(recent, language, &Edition::Language);
    return found == recent.end() ? nullptr : *found;
}

// Moves the edition to the recent end and drops the oldest beyond two: after en, fr and then de,
// en goes. Whoever still holds a dropped edition keeps it alive through the shared pointer.
void Touch(const EditionPtr& edition) {
    recent.remove(edition);
    recent.push_back(edition);
    if (recent.size() > EditionsInMemory) recent.pop_front();
}

Task<EditionPtr> StartReading(const QString& language, const BundledKnotText::Seal& seal) {
    return RunTask([language, seal, path = PackagedPath("KnotText/" + language + ".json.bytes")]() -> EditionPtr {
        try {
            // Reading one byte past the limit is enough for Parse to tell a file that is too large
            // from one that just fits, without loading the rest.
            return BundledKnotText::Parse(Files::ReadStart(path, LargestFile + 1), language, seal);
        } catch (const FileError&) {
            return nullptr;
        }
    });
}

Routine Read(QString language, Task<EditionPtr> reading, std::shared_ptr<Job> job) {
    job->Value = co_await reading;
    if (job->Value) {
        Touch(job->Value);
    } else {
        Log::Warning("[Release text] Unavailable/invalid " + language + "; preserving legacy fallback.");
    }
    // Caching, marking done and erasing happen without an await between them, so a Load finds
    // either the job or the cached edition. After a failure the erased job lets a later Load try
    // again; waiting callers hold the job themselves.
    job->Done = true;
    jobs.erase(language);
}

std::shared_ptr<Job> SharedJob(const QString& language, const BundledKnotText::Seal& seal) {
    if (const auto running = jobs.find(language); running != jobs.end()) return running->second;
    // Entered before the read starts, so that later callers join it and Read finds it to erase.
    auto job = jobs[language] = std::make_shared<Job>();
    if (!loader) loader = Scene::Root().AddChild("Release text loader").Add<BundledTextLoader>();
    loader->Start(Read(language, StartReading(language, seal), job));
    return job;
}

// Wants a GUID as id, a name and a description that are not blank, and an id not seen before. One
// knot that fails makes Decode refuse the whole edition.
bool AddDetails(Edition& edition, const Json& knot) {
    const auto text = [&](const char* key) { return JsonScalarText(JsonMember(knot, key)); };
    const QString id = text("id");
    if (!ParseGuid(id) || IsBlank(text("name")) || IsBlank(text("description"))) return false;
    if (edition.Details.contains(id)) return false;
    edition.Details.insert(id, JsonText(knot));
    edition.KnotIds.append(id);
    return true;
}

EditionPtr Decode(const Json& root, const QString& language, int knotCount) {
    const Json& catalogue = JsonMember(root, "catalogue");
    const Json& labels = JsonMember(root, "labels");
    if (JsonMember(root, "schema") != 1 || JsonScalarText(JsonMember(root, "language")) != language) return nullptr;
    // The count must match exactly, so a catalogue with even one knot too few or too many is
    // refused.
    if (!catalogue.is_array() || std::ssize(catalogue) != knotCount) return nullptr;
    if (!labels.is_object() || labels.empty()) return nullptr;

    auto edition = std::make_shared<Edition>(Edition{language, JsonText(catalogue), JsonText(labels)});
    for (const Json& knot : catalogue) {
        if (!AddDetails(*edition, knot)) return nullptr;
    }
    return edition;
}

}  // namespace

QString BundledKnotText::Normalize(const QString& language) {
    return language.isEmpty() ? "en" : ToLowerInvariant(language);
}

bool BundledKnotText::IsReady(const QString& language) {
    return Cached(Normalize(language)) != nullptr;
}

Async<EditionPtr> BundledKnotText::Load(QString language) {
    language = Normalize(language);
    const std::optional<Seal> seal = SealOf(language);
    // A language without a seal ends here, before any file is opened.
    if (!seal) co_return nullptr;
    if (EditionPtr edition = Cached(language)) {
        Touch(edition);
        co_return edition;
    }
    const std::shared_ptr<Job> job = SharedJob(language, *seal);
    while (!job->Done) co_await NextFrame();
    // Taken from the job and not from the cache, where other languages may have pushed the edition
    // out during the wait.
    co_return job->Value;
}

EditionPtr BundledKnotText::Parse(const QByteArray& bytes, const QString& language, const Seal& seal) {
    // Size and digest are checked on the compressed bytes, before any of them are unpacked or
    // parsed.
    if (bytes.size() > LargestFile || Sha256Hex(bytes) != seal.digest) return nullptr;
    try {
        return Decode(ParseJsonBytes(Gunzip(bytes, LargestText)), language, seal.knotCount);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace tovrel
