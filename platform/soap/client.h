#pragma once
// The SOAP client of the provider commands: initialised from the address of
// a WSDL description (its first service's first port is the one called), a
// header handler asked at every request, and a call of an operation by name
// with positional arguments whose answer is the ordered list of the
// elements of the result, each with its name and its text.
#include "platform/soap/envelope.h"
#include "platform/soap/wsdl.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace soap {

// The error number of every failure of the client; the description says
// why (no answer in time, a refused connection, an HTTP status, an answer
// too large, no XML or with a declaration, a SOAP fault).
inline constexpr int ClientFailed = 5410;

struct SoapNode {
    QString name;
    QString text;
};

class SoapClient {
public:
    // Fetches and reads the description at wsdlurl; raises ClientFailed
    // when it cannot be fetched or read, or offers no port.
    void MSSoapInit(const QString &wsdlurl);
    void setHeaderHandler(std::shared_ptr<HeaderHandler> handler) { handler_ = std::move(handler); }
    // Calls the operation of the port with the arguments in the order of
    // its parts. Raises ClientFailed before any initialisation, for an
    // operation the port does not offer, and for every failed exchange.
    std::vector<SoapNode> call(const QString &operation, const QStringList &arguments);

private:
    QByteArray request(const WsdlOperation &operation) const;

    std::vector<WsdlPort> port_;
    std::shared_ptr<HeaderHandler> handler_;
};

} // namespace soap
