/*
 * Answers HTTP requests with canned replies from a separate thread. The test's thread fills the
 * maps in Shared and reads back the recorded requests, while a Worker in the other thread owns the
 * sockets. Bytes gather in a buffer until parseRequest finds a whole request; answer() then
 * records it, picks a reply and sends it from a timer. A reply has to be registered before its
 * request arrives, or the request gets a 404.
 */
#include "tests/common/loopback.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace testenv {

// The two limits are written before the server's thread starts and only read afterwards; the
// containers change while it runs, so access to them holds mutex.
struct LoopbackServer::Shared {
    mutable QMutex mutex;
    std::map<QByteArray, Answer> paths;
    std::map<QByteArray, Answer> actions;
    std::map<QByteArray, int> served;
    std::vector<Request> requests;
    int maxRequests = 0;
    int lifetimeMs = 0;
};

namespace {

// One request read from a socket: false while it is not complete.
bool parseRequest(const QByteArray &data, LoopbackServer::Request &request)
{
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    qsizetype length = 0;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "soapaction")
            request.soapAction = QByteArray(value).replace('"', "");
    }
    // With end at 100 and a Content-Length of 20, the request is whole at 124 bytes. Without that
    // header length stays 0 and the body is empty.
    if (data.size() < end + 4 + length)
        return false;
    request.body = data.mid(end + 4, length);
    return true;
}

QByteArray response(const LoopbackServer::Answer &answer, bool fail)
{
    const int status = fail ? 500 : answer.status;
    const QByteArray body = fail ? QByteArray() : answer.body;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
    out += "Content-Type: " + answer.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    return out + body;
}

class Worker : public QObject {
public:
    Worker(std::shared_ptr<LoopbackServer::Shared> shared) : shared_(std::move(shared)) {}

    quint16 start()
    {
        server_ = new QTcpServer(this);
        server_->listen(QHostAddress::LocalHost, 0);
        QObject::connect(server_, &QTcpServer::newConnection, this, [this] { accept(); });
        auto *stop = new QTimer(this);
        stop->setSingleShot(true);
        QObject::connect(stop, &QTimer::timeout, this, [this] { server_->close(); });
        stop->start(shared_->lifetimeMs);
        return server_->serverPort();
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = server_->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            // The handler shares ownership of the buffer, so a request that comes in several
            // pieces keeps its earlier bytes between calls.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                LoopbackServer::Request request;
                if (parseRequest(*buffer, request))
                    answer(socket, request);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QTcpSocket *socket, const LoopbackServer::Request &request)
    {
        LoopbackServer::Answer found;
        bool fail = false;
        bool known = false;
        {
            QMutexLocker lock(&shared_->mutex);
            shared_->requests.push_back(request);
            // Closing ends the listening, not the connection being served: with maxRequests 1 the
            // first request still gets its reply.
            if (int(shared_->requests.size()) >= shared_->maxRequests)
                server_->close();
            // An action wins over a path. Parsing took the quotes off the SOAPAction, so actions
            // are registered without them.
            auto action = shared_->actions.find(request.soapAction);
            auto path = shared_->paths.find(request.path);
            if (!request.soapAction.isEmpty() && action != shared_->actions.end()) {
                found = action->second;
                known = true;
            } else if (path != shared_->paths.end()) {
                found = path->second;
                known = true;
            }
            const QByteArray key = request.soapAction.isEmpty() ? request.path : request.soapAction;
            // Unknown requests are not counted, as known is tested first. With failFirst 2 the
            // counter reads 0 and 1 for the failures, then 2 for the first real answer.
            fail = known && shared_->served[key]++ < found.failFirst;
        }
        if (!known) {
            found.status = 404;
            found.body = "not found";
        }
        const QByteArray bytes = response(found, fail);
        // The thread stays free for other sockets during the delay, and with socket as context the
        // call is dropped if the socket is deleted first.
        QTimer::singleShot(found.delayMs, socket, [socket, bytes] {
            socket->write(bytes);
            socket->disconnectFromHost();
        });
    }

    std::shared_ptr<LoopbackServer::Shared> shared_;
    QTcpServer *server_ = nullptr;
};

} // namespace

LoopbackServer::LoopbackServer(int maxRequests, int lifetimeMs) : shared_(std::make_shared<Shared>())
{
    shared_->maxRequests = maxRequests;
    shared_->lifetimeMs = lifetimeMs;
    thread_ = new QThread;
    auto *worker = new Worker(shared_);
    worker->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker, &QObject::deleteLater);
    thread_->start();
    QSemaphore ready;
    // This runs in the worker's thread but refers to locals here, so the constructor waits on
    // ready; port_ is also set by then.
    QMetaObject::invokeMethod(worker, [&] {
        port_ = worker->start();
        ready.release();
    });
    ready.acquire();
}

LoopbackServer::~LoopbackServer()
{
    // Leaving the event loop leads to finished, which deletes the worker with its server and
    // timer.
    thread_->quit();
    thread_->wait(5000);
    delete thread_;
}

void LoopbackServer::serve(const QByteArray &path, const Answer &answer)
{
    QMutexLocker lock(&shared_->mutex);
    shared_->paths[path] = answer;
}

void LoopbackServer::answerAction(const QByteArray &soapAction, const Answer &answer)
{
    QMutexLocker lock(&shared_->mutex);
    shared_->actions[soapAction] = answer;
}

QString LoopbackServer::url(const QString &path) const
{
    // The path goes in last, so a percent sequence inside it is not taken for a marker.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    QMutexLocker lock(&shared_->mutex);
    return shared_->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::posts() const
{
    std::vector<Request> found;
    for (const Request &request : requests()) {
        if (request.method == "POST")
            found.push_back(request);
    }
    return found;
}

} // namespace testenv
