/*
 * Runs HTTP requests against a local test host and checks their bodies, headers, outcomes and the
 * files they leave. The host serves or scripts a reply for a path, a request is started, and
 * Finished or WaitFor polls until it gets far enough to be judged. Time-outs follow the engine's
 * clock, which the test moves by hand.
 */
#include "engine/io/http.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/scene/time.h"
#include "support/fake_device.h"
#include "support/file_faults.h"
#include "support/printers.h"
#include "support/test_host.h"

namespace tovrel {
namespace {

using Result = HttpRequest::Result;

// Gives up after 20,000 sleeps of a millisecond, so at least 20 seconds. A failed ASSERT leaves
// only this function, and the calling test goes on.
void WaitFor(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 20'000 && !condition(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(condition());
}

HttpRequest Finished(HttpRequest request) {
    WaitFor([&] { return request.IsDone(); });
    return request;
}

class HttpTest : public testing::Test {
protected:
    HttpTest() { device_.reachable = true; }

    FakeDevice device_;
    TestHost host_;
    const QByteArray body_ = QByteArray(100'000, 'r');
    const QString url_ = host_.Url("/rope");
    const QString path_ = DataPath("downloads/rope");
};

TEST_F(HttpTest, FetchesIntoMemoryOrAFileAndAsksForTheSize) {
    host_.Serve("/rope", body_);
    EXPECT_EQ(Finished(HttpRequest::Get(url_)).Bytes(), body_);
    EXPECT_EQ(Finished(HttpRequest::Head(url_)).Header("content-length"), "100000");
    EXPECT_TRUE(Finished(HttpRequest::GetToFile(url_, path_)).Succeeded());
    EXPECT_EQ(Files::Read(path_), body_);
}

TEST_F(HttpTest, AFailureLeavesNoFile) {
    const auto outcomeOf = [&](const Reply& reply) {
        host_.Script("/rope", {reply});
        const HttpRequest request = Finished(HttpRequest::GetToFile(url_, path_));
        EXPECT_FALSE(Files::Exists(path_) || request.Error().isEmpty());
        return request.Outcome();
    };
    EXPECT_EQ(outcomeOf({.body = "No such rope", .status = 404}), Result::ProtocolError);
    EXPECT_EQ(outcomeOf({.body = body_, .fault = Reply::Fault::Drop}), Result::ConnectionError);
    // Created only now, so that the first two outcomes come from the reply itself. This reply is
    // complete and fails only when it is stored.
    const FileFaults full("write", "rope");
    EXPECT_EQ(outcomeOf({body_}), Result::FileError);
}

TEST_F(HttpTest, AStalledRequestEndsWithItsTimeOutOrItsOwner) {
    host_.Script("/rope", {{.body = body_, .fault = Reply::Fault::Stall}});
    const HttpRequest timed = HttpRequest::Get(url_, 15);
    {
        const HttpRequest dropped = HttpRequest::GetToFile(url_, path_);
        // A stalled reply stops at half its body. Waiting for that point ensures that a partial
        // file exists before its owner goes away.
        WaitFor([&] { return timed.Progress() == 0.5f && dropped.Progress() == 0.5f; });
        EXPECT_TRUE(Files::Exists(path_));
    }
    // Destroying the request has cancelled the download and removed the partial file.
    EXPECT_FALSE(Files::Exists(path_));

    // The limit is 15 seconds: 14 are still within it, and two more make 16.
    Time::Advance(14);
    EXPECT_FALSE(timed.IsDone());
    Time::Advance(2);
    EXPECT_EQ(timed.Outcome(), Result::TimedOut);
    EXPECT_EQ(HttpRequest::InFlight(), 0);
}

TEST_F(HttpTest, OfflineOnlyPackagedAddressesAnswer) {
    device_.reachable = false;
    EXPECT_EQ(Finished(HttpRequest::Get(url_)).Outcome(), Result::ConnectionError);
    // The refused request never reached the host.
    EXPECT_EQ(host_.Count(), 0);
    // The three leading bytes are a UTF-8 byte order mark, which Text leaves out.
    Files::Write(path_, "\xEF\xBB\xBFknot");
    EXPECT_EQ(Finished(HttpRequest::Get(path_)).Text(), "knot");
    // The added "s" names a file that does not exist, which is answered like a missing page.
    EXPECT_EQ(Finished(HttpRequest::Get("file://" + path_ + "s")).Status(), 404);
}

}  // namespace
}  // namespace tovrel
