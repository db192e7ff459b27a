/*
 * Answers GET requests on loopback with files from one folder. ServeFolder hands the raw request
 * target to ReadHostFile, which turns it into a relative path, checks that it stays inside the
 * folder and reads the file anew for each request. The content type comes from the same path
 * mapping, so API addresses without an extension are still sent as JSON.
 */
#include "host/local_host.h"

#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>
#include <httplib.h>

#include "engine/io/files.h"

namespace tovrel {
namespace {

constexpr const char* Loopback = "127.0.0.1";

QString RelativePathOf(const QString& target) {
    // The query is cut off before decoding, so an encoded question mark stays in the path.
    // "/api/knots/k1?lang=de" becomes "api/knots/k1", then "api/knots/k1/de.json".
    QString path = QUrl::fromPercentEncoding(target.section(u'?', 0, 0).toUtf8()).mid(1);
    if (path.startsWith(u"api/translations/app/")) return path + ".json";
    if (!path.startsWith(u"api/knots/")) return path;
    const QString language = QUrlQuery(target.section(u'?', 1)).queryItemValue("lang", QUrl::FullyDecoded);
    return path + u'/' + (language.isEmpty() ? "en" : language) + ".json";
}

const char* ContentTypeOf(const QString& target) {
    const QString extension = Paths::Extension(RelativePathOf(target));
    if (extension == u".json") return "application/json";
    if (extension == u".txt") return "text/plain; charset=utf-8";
    return extension == u".png" ? "image/png" : "application/octet-stream";
}

}  // namespace

std::optional<QByteArray> ReadHostFile(const QString& folder, const QString& target) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString relative = RelativePathOf(target);
    // A missing folder has an empty canonical path, which would reduce the prefix tested below to
    // "/".
    if (root.isEmpty() || !Paths::IsPlainRelativePath(relative)) return std::nullopt;

    // A link inside the folder may still point out of it.
    QFile file(QFileInfo(Paths::Join(root, relative)).canonicalFilePath());
    // The added slash keeps a sibling such as "host2" from passing as "host".
    if (!file.fileName().startsWith(root + u'/') || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void ServeFolder(const QString& folder, int port, const std::function<void(int port)>& onListening) {
    httplib::Server server;
    server.set_tcp_nodelay(true);
    // The library's default would let a second host share the port, each answering some of the requests.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const QString target = QString::fromStdString(request.target);
        if (const auto file = ReadHostFile(folder, target)) {
            response.set_content(file->data(), file->size(), ContentTypeOf(target));
        } else {
            response.status = 404;
        }
    });

    const bool bound = port == 0 ? (port = server.bind_to_any_port(Loopback)) > 0 : server.bind_to_port(Loopback, port);
    if (!bound) return;
    // Must precede listen_after_bind, which blocks; by now `port` holds the picked number if 0 was
    // asked for.
    onListening(port);
    server.listen_after_bind();
}

}  // namespace tovrel
