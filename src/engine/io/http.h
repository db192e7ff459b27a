#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

namespace tovrel {

class HttpTransfer;

/// One GET or HEAD, under way from its creation on another thread, and aborted when destroyed. In a routine:
///
///     HttpRequest request = HttpRequest::Get(url, 15);
///     co_await request;
///     if (request.Succeeded()) Use(request.Text());
///
/// A "file://" address or an absolute path reads that file, which is how packaged content is addressed; a missing
/// file answers 404. Time-outs are seconds of Time::Real() for the whole request; 0 is none. Main thread only.
class HttpRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, FileError, TimedOut, Aborted };

    static HttpRequest Get(const QString& url, double timeoutSeconds = 0);
    static HttpRequest Head(const QString& url, double timeoutSeconds = 0);
    /// Streams the body into the file `path`, which is left only by a request that succeeds.
    static HttpRequest GetToFile(const QString& url, const QString& path, double timeoutSeconds = 0);

    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    ~HttpRequest();

    bool IsDone() const { return Outcome() != Result::InProgress; }
    /// The whole body of a 2xx answer has arrived.
    bool Succeeded() const { return Outcome() == Result::Success; }
    Result Outcome() const;
    /// Why it failed, for the log.
    QString Error() const;
    /// Does nothing once the request is done.
    void Abort();

    /// 0 until the answer's head has arrived.
    int Status() const;
    /// Empty when the answer has no such header. The name's case does not count.
    QString Header(const QString& name) const;
    /// 0 to 1; stays 0 while the size is unknown.
    float Progress() const;
    qint64 ReceivedBytes() const;

    /// The body of a successful Get.
    QByteArray Bytes() const;
    /// The same as UTF-8 text, without a byte-order mark.
    QString Text() const;

    /// How many requests of the process are not done. A test with a manual clock waits for these in real time.
    static int InFlight();
    /// While `isReachable` says no, a new request for a web address fails at once. Device::Install sets this.
    static void SetReachability(bool (*isReachable)());

private:
    HttpRequest(std::shared_ptr<HttpTransfer> transfer, double timeoutSeconds);

    std::shared_ptr<HttpTransfer> transfer_;
    double deadline_;
};

/// Whether `url` names this machine.
bool IsLoopbackUrl(const QString& url);
/// Whether `url` is an http or https address. Check addresses from outside with this: others can name local files.
bool IsWebUrl(const QString& url);

}  // namespace tovrel
