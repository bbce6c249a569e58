#pragma once
// A small HTTP server of the tests on 127.0.0.1 and a port the system picks,
// in a thread of its own so that it answers while the test's thread waits
// in a blocking fetch. It serves files by path and canned answers by
// SOAPAction, records every request, and stops after a number of requests
// or a time, so that a test that goes wrong never leaves it running.
#include <QByteArray>
#include <QMutex>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QThread;

namespace testenv {

class LoopbackServer {
public:
    struct Answer {
        QByteArray body;
        int status = 200;
        QByteArray contentType = "text/xml; charset=utf-8";
        // The first requests answered with a 500 and no body.
        int failFirst = 0;
        // A wait before the answer is sent.
        int delayMs = 0;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray soapAction;
        QByteArray body;
    };

    explicit LoopbackServer(int maxRequests = 50, int lifetimeMs = 60000);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    // What a GET or POST of path answers (path with its leading "/").
    void serve(const QByteArray &path, const Answer &answer);
    // What a request with that SOAPAction answers, whatever its path.
    void answerAction(const QByteArray &soapAction, const Answer &answer);

    quint16 port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by path.
    QString url(const QString &path) const;
    std::vector<Request> requests() const;
    // The POST requests among them, in the order they came.
    std::vector<Request> posts() const;

    // Used by the server's thread.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    QThread *thread_ = nullptr;
    quint16 port_ = 0;
};

} // namespace testenv
