#pragma once
// The HTTP connector of the SOAP toolkit: one blocking GET (the WSDL) or
// POST (a request) with a time-out and a size limit, so that a slow or
// endless answer can neither hang the form nor fill the memory. Only http
// and https addresses are reached, never through a proxy.
#include <QByteArray>
#include <QString>

namespace soap {

struct HttpLimits {
    int timeoutMs = 30000;
    qint64 maxBytes = 4 * 1024 * 1024;
};

// The limits every fetch uses; the program sets them from its settings.
HttpLimits &httplimits();

// The connector's number for a fetch that had no answer within the time-out.
inline constexpr long ConnectorTimeout = -2147012894;

struct HttpReply {
    bool ok = false;
    int status = 0;
    QByteArray body;
    // Why the fetch failed, in words, with a number of the connector.
    QString error;
    long errornumber = 0;
};

// Fetches url; the caller waits, handling no event, until the answer is
// complete, the time-out passed or the body grew over the limit.
HttpReply httpget(const QString &url, const HttpLimits &limits = httplimits());
// Posts body as text/xml with the SOAPAction header. An HTTP error status
// that comes with a body is ok (a SOAP fault travels that way): status says
// which it was.
HttpReply httppost(const QString &url, const QString &soapaction, const QByteArray &body,
                   const HttpLimits &limits = httplimits());

} // namespace soap
