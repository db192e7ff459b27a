/*
 * Checks that makers competing for one key yield a single product, and that a failed attempt does
 * not pass for one.
 */
#include "content/product_cache.h"

#include <atomic>
#include <thread>

#include "content/content_fixture.h"

namespace tovrel::content {
namespace {

TEST(ProductCache, RivalsMakeAProductOnceAndAFailureLeavesNothingOfIt) {
    const QTemporaryDir root;
    // Leaves a file behind before it fails. The rivals use the same key, so a kept folder would
    // show "half" to them.
    const auto failing = [](const QString& folder) {
        WriteIfChanged(folder + "/half", "x");
        throw std::runtime_error("broke");
    };
    EXPECT_THAT([&] { ProductCache(root.path()).Get("key", failing); }, FailsWith("broke"));

    std::atomic<int> made = 0;
    const auto making = [&](const QString& folder) {
        ++made;
        // Holds the first maker up long enough for the others to arrive meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        WriteIfChanged(folder + "/whole", "x");
    };
    std::vector<std::jthread> rivals;
    rivals.reserve(4);
    for (int i = 0; i < 4; ++i) {
        rivals.emplace_back(
            [&] { EXPECT_EQ(FilesBelow(ProductCache(root.path()).Get("key", making)).join(' '), "whole"); });
    }
    // Joins the threads, so the count is final.
    rivals.clear();
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace tovrel::content
