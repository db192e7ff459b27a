#include "engine/io/http.h"

#include <limits>

#include <QHostAddress>
#include <QUrl>

#include "engine/io/http_transfer.h"
#include "engine/io/text.h"
#include "engine/scene/time.h"

namespace tovrel {
namespace {

bool (*reachability)() = [] { return true; };

std::shared_ptr<HttpTransfer> Start(HttpTransfer::Order order) {
    order.offline = !reachability();
    return HttpTransfer::Start(std::move(order));
}

}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer, double timeoutSeconds)
    : transfer_(std::move(transfer)),
      deadline_(timeoutSeconds > 0 ? Time::Real() + timeoutSeconds : std::numeric_limits<double>::infinity()) {}

HttpRequest HttpRequest::Get(const QString& url, double timeoutSeconds) {
    return {Start({.url = url}), timeoutSeconds};
}

HttpRequest HttpRequest::Head(const QString& url, double timeoutSeconds) {
    return {Start({.url = url, .headOnly = true}), timeoutSeconds};
}

HttpRequest HttpRequest::GetToFile(const QString& url, const QString& path, double timeoutSeconds) {
    return {Start({.url = url, .filePath = path}), timeoutSeconds};
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    HttpRequest taken(std::move(other));
    std::swap(transfer_, taken.transfer_);
    deadline_ = taken.deadline_;
    return *this;
}

HttpRequest::~HttpRequest() {
    if (transfer_) Abort();
}

HttpRequest::Result HttpRequest::Outcome() const {
    if (Time::Real() >= deadline_) transfer_->Cancel(Result::TimedOut, "The request timed out");
    return transfer_->Snapshot().result;
}

QString HttpRequest::Error() const {
    return transfer_->Snapshot().error;
}

void HttpRequest::Abort() {
    transfer_->Cancel(Result::Aborted, "The request was aborted");
}

int HttpRequest::Status() const {
    return transfer_->Snapshot().status;
}

QString HttpRequest::Header(const QString& name) const {
    const HttpTransfer::State state = transfer_->Snapshot();
    for (const auto& [key, value] : state.headers) {
        if (EqualsIgnoreCase(QString::fromLatin1(key), name)) return QString::fromLatin1(value);
    }
    return {};
}

float HttpRequest::Progress() const {
    const HttpTransfer::State state = transfer_->Snapshot();
    if (state.result == Result::Success) return 1;
    return state.expected > 0 ? std::min(1.0, double(state.received) / state.expected) : 0;
}

qint64 HttpRequest::ReceivedBytes() const {
    return transfer_->Snapshot().received;
}

QByteArray HttpRequest::Bytes() const {
    return transfer_->Snapshot().body;
}

QString HttpRequest::Text() const {
    return DecodeText(Bytes());
}

int HttpRequest::InFlight() {
    return HttpTransfer::InFlight();
}

void HttpRequest::SetReachability(bool (*isReachable)()) {
    reachability = isReachable;
}

bool IsLoopbackUrl(const QString& url) {
    const QString host = QUrl(url).host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

bool IsWebUrl(const QString& url) {
    const QUrl parsed(url);
    return !parsed.host().isEmpty() && (parsed.scheme() == u"http" || parsed.scheme() == u"https");
}

}  // namespace tovrel
