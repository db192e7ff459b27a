/*
 * Runs an HTTP server on a thread of its own and answers each request from a script or, failing
 * that, from a folder. The server's workers log a request, pick its reply and may park until the
 * test lets them go, while the test's own thread changes scripts and reads counts. One mutex
 * guards the scripts, the log and the counters between them.
 */
#include "support/test_host.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "host/local_host.h"

namespace tovrel {

struct TestHost::Server {
    explicit Server(QString folder) : folder(std::move(folder)) {
        // A held reply keeps its worker, so with 16 held at once further requests would wait.
        http.new_task_queue = [] { return new httplib::ThreadPool(16); };
        // An idle connection would hold up the end of the test.
        http.set_keep_alive_max_count(1);
        http.set_tcp_nodelay(true);
        http.Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
        port = http.bind_to_any_port("127.0.0.1");
        // Started in the body, once the members declared after it, which the workers use, exist.
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~Server() {
        {
            const std::lock_guard lock(mutex);
            // Wakes the held workers for good. The server's thread ends only after its workers do,
            // so `join` would hang on one still in `Hold`.
            closing = true;
        }
        released.notify_all();
        http.stop();
        thread.join();
    }

    Reply NextReply(const httplib::Request& request) {
        const QString target = QString::fromStdString(request.target);
        const std::lock_guard lock(mutex);
        requests.emplace_back(QString::fromStdString(request.method), target);
        const auto script = scripts.find(target);
        if (script == scripts.end()) {
            const auto file = ReadHostFile(folder, target);
            return file ? Reply{*file} : Reply{.status = 404};
        }
        // With replies A and B, three GETs get A, B and B; a HEAD in between sees the front one
        // and leaves it.
        Reply reply = script->second.front();
        if (script->second.size() > 1 && request.method == "GET") script->second.pop_front();
        return reply;
    }

    void Hold() {
        std::unique_lock lock(mutex);
        ++held;
        // Each waiter compares with the count it found on arrival, so a release frees those who
        // wait now and not those who come later.
        released.wait(lock, [this, since = releases] { return closing || releases != since; });
        --held;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // `NextReply` has let go of the mutex by the time `Hold` takes it.
        const Reply reply = NextReply(request);
        if (reply.fault == Reply::Fault::Silence) Hold();
        response.status = reply.status;
        if (reply.body.isEmpty()) return;
        // The provider runs after this method has returned, so it keeps its own copy of the reply.
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                          // One call sends the whole body: of 5 bytes, 2 go first
                                          // and then 3. Returning false ends the connection short
                                          // of the announced length.
                                          const qsizetype half = reply.body.size() / 2;
                                          sink.write(reply.body.data(), half);
                                          if (reply.fault == Reply::Fault::Stall) Hold();
                                          return reply.fault != Reply::Fault::Drop &&
                                                 sink.write(reply.body.data() + half, reply.body.size() - half);
                                      });
    }

    const QString folder;
    httplib::Server http;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    std::map<QString, std::deque<Reply>> scripts;
    std::vector<std::pair<QString, QString>> requests;
    int releases = 0;
    int held = 0;
    bool closing = false;
};

TestHost::TestHost(const QString& folder) : server_(std::make_unique<Server>(folder)) {}

TestHost::~TestHost() = default;

QString TestHost::Url(const QString& target) const {
    return "http://127.0.0.1:" + QString::number(server_->port) + target;
}

void TestHost::Script(const QString& target, std::vector<Reply> replies) {
    const std::lock_guard lock(server_->mutex);
    server_->scripts[target].assign(replies.begin(), replies.end());
}

void TestHost::Forget(const QString& target) {
    const std::lock_guard lock(server_->mutex);
    server_->scripts.erase(target);
}

void TestHost::Release() {
    const std::lock_guard lock(server_->mutex);
    ++server_->releases;
    server_->released.notify_all();
}

int TestHost::Count(const QString& fragment, const QString& method) const {
    const std::lock_guard lock(server_->mutex);
    // An empty fragment is in every target, so the default counts all requests of the method.
    return std::ranges::count_if(server_->requests, [&](const auto& request) {
        return request.first == method && request.second.contains(fragment);
    });
}

int TestHost::Held() const {
    const std::lock_guard lock(server_->mutex);
    return server_->held;
}

}  // namespace tovrel
