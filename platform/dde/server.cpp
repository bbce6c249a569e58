/*
 * Serves one DDE service to local clients from the Qt event loop. Each accepted socket carries its
 * own conversation: its topic and any unfinished frame are kept as socket properties, so the
 * server needs no list of clients. Incoming bytes are cut into frames, and connects and requests
 * are put to the handlers and answered on the same socket. Clients can reach it only after listen
 * has succeeded.
 */
#include "platform/dde/server.h"

#include "platform/dde/wire.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace dde {

namespace {

// What the server keeps of one connection, as properties of its socket.
const char *const TopicKey = "ddeTopic";
const char *const BufferKey = "ddeBuffer";

} // namespace

Server::Server(const QString &service, Handlers handlers, int delayMs)
    : service_(service), handlers_(std::move(handlers)), delayMs_(delayMs)
{
}

Server::~Server() = default;

QString Server::socketPath() const
{
    return wire::socketPath(service_);
}

bool Server::listen(QString *error)
{
    if (service_.isEmpty()) {
        *error = QStringLiteral("no service name");
        return false;
    }
    const wire::SocketPlace place = wire::socketPlace(service_);
    if (place.path.isEmpty()) {
        *error = place.error;
        return false;
    }
    const QString &path = place.path;
    // A socket left by a server that died is removed; a live one is not taken.
    QLocalSocket probe;
    // The probe must come before removeServer, which would otherwise take the path from under a
    // running server.
    probe.connectToServer(path);
    if (probe.waitForConnected(200)) {
        *error = QStringLiteral("a server of the service %1 is already running").arg(service_);
        return false;
    }
    QLocalServer::removeServer(path);
    server_ = new QLocalServer(this);
    // Qt applies the options when listen is called, so they are set before it; this one limits the
    // socket to the same user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Server::accepted);
    if (!server_->listen(path)) {
        *error = path + QStringLiteral(": ") + server_->errorString();
        return false;
    }
    return true;
}

void Server::accepted()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readable(socket); });
        // Deletion is deferred because disconnected can be emitted while readable still uses the
        // socket.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void Server::answer(QLocalSocket *socket, const QByteArray &bytes)
{
    if (delayMs_ <= 0) {
        socket->write(bytes);
        return;
    }
    // The client may leave during the delay; the pointer then turns null and the answer is
    // dropped. With this as its context, the timer also ends with the server.
    QPointer<QLocalSocket> alive(socket);
    QTimer::singleShot(delayMs_, this, [alive, bytes] {
        if (alive)
            alive->write(bytes);
    });
}

void Server::readable(QLocalSocket *socket)
{
    QByteArray buffer = socket->property(BufferKey).toByteArray() + socket->readAll();
    wire::Frame f;
    for (;;) {
        const wire::Take t = wire::take(buffer, f);
        if (t == wire::Take::Incomplete)
            break;
        if (t == wire::Take::Bad) {
            socket->disconnectFromServer();
            return;
        }
        // Read again for each frame: when a Connect and a Request arrive together, the second
        // needs the topic set by the first.
        const QByteArray topic = socket->property(TopicKey).toByteArray();
        switch (f.kind) {
        case wire::Kind::Connect:
            // A connection keeps one topic; a second Connect is refused and leaves the first in
            // place.
            if (topic.isEmpty() && handlers_.accept(f.body)) {
                socket->setProperty(TopicKey, f.body);
                socket->write(wire::frame(wire::Kind::Accept));
            } else {
                socket->write(wire::frame(wire::Kind::Refuse));
            }
            break;
        case wire::Kind::Request: {
            std::optional<QByteArray> value;
            if (!topic.isEmpty())
                value = handlers_.request(topic, wire::restOf(f));
            const std::uint32_t sequence = wire::sequenceOf(f);
            answer(socket, value ? wire::numbered(wire::Kind::Data, sequence, *value)
                                 : wire::numbered(wire::Kind::NoData, sequence));
            break;
        }
        case wire::Kind::Disconnect:
            socket->disconnectFromServer();
            return;
        default:
            break;
        }
    }
    // What is left is the start of a frame, to be put before the next bytes that arrive.
    socket->setProperty(BufferKey, buffer);
}

} // namespace dde
