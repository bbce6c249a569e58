#include "platform/soap/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace soap {

namespace {

// The connector's error numbers, after the toolkit's own numbering.
constexpr long ConnectorFailed = -2147024809;
constexpr long ConnectorTimeout = -2147012894;
constexpr long ConnectorTooLarge = -2147024882;

HttpReply failure(const QString &text, long number)
{
    HttpReply reply;
    reply.error = text;
    reply.errornumber = number;
    return reply;
}

} // namespace

HttpLimits &httplimits()
{
    static HttpLimits limits;
    return limits;
}

namespace {

HttpReply fetch(const QString &url, const HttpLimits &limits)
{
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return failure(QStringLiteral("Connector: the address is not an http address: ") + url, ConnectorFailed);

    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(limits.timeoutMs);
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool late = false;
    bool tooLarge = false;
    QByteArray body;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > limits.maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(limits.timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!tooLarge && !late)
        body += reply->readAll();

    HttpReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errortext = reply->errorString();
    reply->deleteLater();
    if (tooLarge)
        return failure(QStringLiteral("Connector: the answer is larger than %1 bytes").arg(limits.maxBytes),
                       ConnectorTooLarge);
    if (late || error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return failure(QStringLiteral("Connector: no answer within %1 seconds").arg(limits.timeoutMs / 1000.0),
                       ConnectorTimeout);
    if (error != QNetworkReply::NoError)
        return failure(QStringLiteral("Connector: ") + errortext, ConnectorFailed);
    result.ok = true;
    result.body = body;
    return result;
}

} // namespace

// The exchange runs in a thread of its own while the caller's thread waits
// without handling events: the form is blocked until the answer arrived, as
// a blocking connector blocks it, and no click or script action runs
// meanwhile.
HttpReply httpget(const QString &url, const HttpLimits &limits)
{
    HttpReply result;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = fetch(url, limits); }));
    worker->start();
    worker->wait();
    return result;
}

} // namespace soap
