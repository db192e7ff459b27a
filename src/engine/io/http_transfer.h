#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include <QPointer>

#include "engine/io/file_writer.h"
#include "engine/io/http.h"

class QNetworkReply;

namespace tovrel {

/// What an HttpRequest shares with the network thread, which does all of the work.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    using Result = HttpRequest::Result;

    struct Order {
        QString url;
        bool headOnly = false;
        /// Empty to keep the body in memory.
        QString filePath;
        bool offline = false;
    };

    struct State {
        Result result = Result::InProgress;
        QString error;
        int status = 0;
        QList<std::pair<QByteArray, QByteArray>> headers;
        qint64 expected = 0;
        qint64 received = 0;
        QByteArray body;
    };

    static std::shared_ptr<HttpTransfer> Start(Order order);
    static int InFlight();

    explicit HttpTransfer(Order order) : order_(std::move(order)) {}

    State Snapshot() const;
    /// Ends the transfer unless it has ended. When this returns, its unfinished file is gone.
    void Cancel(Result result, const QString& error);

private:
    void Send();
    void ReadLocalFile(const QString& path);
    void OnData();
    void OnFinished();
    void Accept(const QByteArray& bytes);
    void Succeed();
    void End(Result result, const QString& error = {});
    bool HasEnded() const;

    const Order order_;

    mutable std::mutex stateMutex_;
    State state_;

    /// Apart from the state's lock, so that polling never waits for the disk. Taken first.
    std::recursive_mutex sinkMutex_;
    std::optional<FileWriter> file_;
    QByteArray body_;

    /// Network thread only.
    QPointer<QNetworkReply> reply_;
};

}  // namespace tovrel
