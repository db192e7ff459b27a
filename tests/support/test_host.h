#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

namespace tovrel {

/// One answer of a TestHost.
struct Reply {
    enum class Fault {
        None,
        /// Announces the whole body, sends half of it and closes the connection.
        Drop,
        /// Sends half of the body, and the rest only after TestHost::Release.
        Stall,
        /// Sends nothing until TestHost::Release.
        Silence,
    };

    QByteArray body;
    int status = 200;
    Fault fault = Fault::None;
};

/// A real HTTP server on loopback that misbehaves on request. A target is a path, with its query if it has one.
/// Whatever is not scripted comes from the served folder, or is a 404.
class TestHost {
public:
    /// `folder` is laid out like the local host's.
    explicit TestHost(const QString& folder = {});
    ~TestHost();

    QString Url(const QString& target = {}) const;

    /// Successive GETs of `target` get these replies, and then the last one again. A HEAD uses none up.
    void Script(const QString& target, std::vector<Reply> replies);
    void Serve(const QString& target, const QByteArray& body) { Script(target, {{body}}); }
    /// Back to the folder's answer.
    void Forget(const QString& target);
    /// Lets the replies that are being held go on.
    void Release();

    /// How many requests had a target that contains `fragment`.
    int Count(const QString& fragment = {}, const QString& method = QStringLiteral("GET")) const;
    /// How many replies are being held now.
    int Held() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace tovrel
