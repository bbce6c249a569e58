#pragma once
// The server side of our local DDE transport: listens on the socket of one
// service and answers each connection's topic and requests through the
// handlers it is given. It runs on the Qt event loop of its program.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace dde {

class Server : public QObject {
public:
    struct Handlers {
        // Whether the topic (its Windows-1252 bytes) is served.
        std::function<bool(const QByteArray &topic)> accept = [](const QByteArray &) { return false; };
        // The value block of an item of an accepted topic; nothing for no data.
        std::function<std::optional<QByteArray>(const QByteArray &topic, const QByteArray &item)> request =
            [](const QByteArray &, const QByteArray &) { return std::nullopt; };
    };

    // delayMs holds every answer back that long (to try the client's time-out).
    Server(const QString &service, Handlers handlers, int delayMs = 0);
    ~Server() override;
    // Listens; false with the reason when the socket cannot be had (another
    // server of the service is running, a bad name).
    bool listen(QString *error);
    QString socketPath() const;

private:
    void accepted();
    void readable(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const QByteArray &bytes);

    QString service_;
    Handlers handlers_;
    int delayMs_ = 0;
    QLocalServer *server_ = nullptr;
};

} // namespace dde
