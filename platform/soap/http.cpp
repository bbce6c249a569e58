#include "platform/soap/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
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

// What is sent: a GET when body is null, else a POST of text/xml with the
// SOAPAction header.
struct Outgoing {
    QString url;
    QByteArray body;
    QString soapaction;
    bool post = false;
};

HttpReply fetch(const Outgoing &out, const HttpLimits &limits)
{
    const QString &url = out.url;
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return failure(QStringLiteral("Connector: the address is not an http address: ") + url, ConnectorFailed);

    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(limits.timeoutMs);
    // The connector never goes through a proxy.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply *reply = nullptr;
    if (out.post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=utf-8"));
        request.setRawHeader("SOAPAction", '"' + out.soapaction.toUtf8() + '"');
        reply = manager.post(request, out.body);
    } else {
        reply = manager.get(request);
    }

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
    // A SOAP service answers a fault with an HTTP error and the fault in the
    // body: a posted request hands such a body on for the reader to judge.
    const bool httperror = result.status >= 400;
    if (error != QNetworkReply::NoError && !(out.post && httperror && !body.isEmpty()))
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
HttpReply exchange(const Outgoing &out, const HttpLimits &limits)
{
    HttpReply result;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = fetch(out, limits); }));
    worker->start();
    worker->wait();
    return result;
}

HttpReply httpget(const QString &url, const HttpLimits &limits)
{
    return exchange({url, QByteArray(), QString(), false}, limits);
}

HttpReply httppost(const QString &url, const QString &soapaction, const QByteArray &body, const HttpLimits &limits)
{
    return exchange({url, body, soapaction, true}, limits);
}

} // namespace soap
