#include "engine/io/http_transfer.h"

#include <atomic>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>

#include "engine/io/files.h"

namespace tovrel {
namespace {

/// No answer that the app asks for comes near this; a host that sends more is not to fill the device.
constexpr qint64 MaxBodyBytes = 512 << 20;

std::atomic<int> inFlight = 0;

/// The system's proxies, but never for this machine.
class Proxies : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (IsLoopbackUrl(query.url().toString())) return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

/// Lives on a thread of its own from the first request until the application ends.
QNetworkAccessManager& Network() {
    static QThread* thread = new QThread;
    static QNetworkAccessManager* manager = [] {
        auto* made = new QNetworkAccessManager;
        made->setProxyFactory(new Proxies);
        made->setAutoDeleteReplies(true);
        made->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, made, &QObject::deleteLater);
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
        });
        thread->start();
        return made;
    }();
    return *manager;
}

bool IsSuccess(int status) {
    return status >= 200 && status < 300;
}

int StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace

std::shared_ptr<HttpTransfer> HttpTransfer::Start(Order order) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(order));
    ++inFlight;
    QMetaObject::invokeMethod(&Network(), [transfer] { transfer->Send(); });
    return transfer;
}

int HttpTransfer::InFlight() {
    return inFlight;
}

HttpTransfer::State HttpTransfer::Snapshot() const {
    const std::lock_guard lock(stateMutex_);
    return state_;
}

bool HttpTransfer::HasEnded() const {
    return Snapshot().result != Result::InProgress;
}

void HttpTransfer::Cancel(Result result, const QString& error) {
    if (HasEnded()) return;
    End(result, error);
    const auto abort = [self = shared_from_this()] {
        if (self->reply_) self->reply_->abort();
    };
    QMetaObject::invokeMethod(&Network(), abort, Qt::QueuedConnection);
}

void HttpTransfer::Send() {
    if (HasEnded()) return;
    const QUrl url(order_.url);
    if (order_.url.startsWith(u'/')) return ReadLocalFile(order_.url);
    if (url.isLocalFile()) return ReadLocalFile(url.toLocalFile());
    if (!IsWebUrl(order_.url)) return End(Result::ConnectionError, "Not a web address");
    if (order_.offline) return End(Result::ConnectionError, "The device is offline");

    QNetworkRequest request(url);
    // Sizes and progress are those of the file, not of some encoding of it.
    if (order_.headOnly || !order_.filePath.isEmpty()) request.setRawHeader("Accept-Encoding", "identity");
    reply_ = order_.headOnly ? Network().head(request) : Network().get(request);
    const auto self = shared_from_this();
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [self] { self->OnData(); });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [self] { self->OnFinished(); });
}

void HttpTransfer::ReadLocalFile(const QString& path) {
    const auto answer = [this](int status, qint64 size) {
        const std::lock_guard lock(stateMutex_);
        state_.status = status;
        state_.headers = {{"Content-Length", QByteArray::number(size)}};
    };
    try {
        const QByteArray bytes = order_.headOnly ? Files::ReadStart(path, 0) : Files::Read(path);
        answer(200, Files::Size(path));
        Accept(bytes);
        Succeed();
    } catch (const FileError& error) {
        if (error.IsMissing()) answer(404, 0);
        End(error.IsMissing() ? Result::ProtocolError : Result::FileError, ErrorText(error));
    }
}

void HttpTransfer::OnData() {
    if (HasEnded()) return;
    const int status = StatusOf(*reply_);
    {
        const std::lock_guard lock(stateMutex_);
        state_.status = status;
        state_.headers = reply_->rawHeaderPairs();
        state_.expected = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    }
    const QByteArray bytes = reply_->readAll();
    if (IsSuccess(status)) Accept(bytes);
}

void HttpTransfer::OnFinished() {
    OnData();
    const int status = StatusOf(*reply_);
    if (status != 0 && !IsSuccess(status)) {
        End(Result::ProtocolError, "HTTP " + QString::number(status));
    } else if (reply_->error() != QNetworkReply::NoError) {
        End(Result::ConnectionError, reply_->errorString());
    } else {
        Succeed();
    }
}

void HttpTransfer::Accept(const QByteArray& bytes) {
    const std::lock_guard sinkLock(sinkMutex_);
    if (HasEnded()) return;
    if (Snapshot().received + bytes.size() > MaxBodyBytes) {
        return Cancel(Result::ProtocolError, "The answer is too large");
    }
    try {
        if (order_.filePath.isEmpty()) {
            body_ += bytes;
        } else {
            if (!file_) file_.emplace(order_.filePath);
            file_->Write(bytes);
        }
    } catch (const FileError& error) {
        return Cancel(Result::FileError, ErrorText(error));
    }
    const std::lock_guard lock(stateMutex_);
    state_.received += bytes.size();
}

void HttpTransfer::Succeed() {
    const std::lock_guard sinkLock(sinkMutex_);
    try {
        if (file_) file_->Finish();
        End(Result::Success);
    } catch (const FileError& error) {
        End(Result::FileError, ErrorText(error));
    }
}

void HttpTransfer::End(Result result, const QString& error) {
    const std::lock_guard sinkLock(sinkMutex_);
    if (HasEnded()) return;
    file_.reset();
    const std::lock_guard lock(stateMutex_);
    state_.result = result;
    state_.error = error;
    if (result == Result::Success) state_.body = std::move(body_);
    --inFlight;
}

}  // namespace tovrel
