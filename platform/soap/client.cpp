/*
 * Calls the operations of a web service described by a WSDL document. MSSoapInit fetches the
 * description and keeps one port; call then finds the operation there, fills in the arguments,
 * posts the envelope built by request and returns the result's child elements. MSSoapInit must
 * have succeeded before call. The failures detected here are raised as ClientFailed with a text
 * saying why.
 */
#include "platform/soap/client.h"

#include "platform/runtime/vberror.h"
#include "platform/soap/http.h"

#include <algorithm>

namespace soap {

namespace {

[[noreturn]] void failed(const QString &why)
{
    runtime::raise(ClientFailed, why);
}

// The answer's elements: the children of the result element, text nodes
// and comments left out.
std::vector<SoapNode> nodesof(const DomNode &result)
{
    std::vector<SoapNode> nodes;
    const DomNodeList children = result.childNodes();
    for (int k = 0; k < children.length(); ++k) {
        const DomNode child = children.item(k);
        if (!child.baseName().isEmpty())
            nodes.push_back({child.baseName(), child.text()});
    }
    return nodes;
}

} // namespace

void SoapClient::MSSoapInit(const QString &wsdlurl)
{
    // Dropped first, so after a failed start call reports an uninitialised client instead of using
    // the old port.
    port_.clear();
    const HttpReply reply = httpget(wsdlurl);
    if (!reply.ok)
        failed(QStringLiteral("the description could not be fetched: ") + reply.error);
    WSDLReader reader;
    try {
        reader.LoadText(reply.body);
    } catch (const runtime::vberror &error) {
        // Raised again so that the caller sees ClientFailed and not the reader's own error number.
        failed(error.description());
    }
    for (const WsdlService &service : reader.services()) {
        // Services without ports are skipped; the first port found wins.
        if (!service.Ports.empty()) {
            port_.push_back(service.Ports.front());
            return;
        }
    }
    failed(QStringLiteral("the description offers no port"));
}

QByteArray SoapClient::request(const WsdlOperation &operation) const
{
    SoapSerializer serializer;
    serializer.startEnvelope();
    if (handler_ && handler_->willWriteHeaders()) {
        serializer.startHeader();
        handler_->writeHeaders(serializer, nullptr);
        serializer.endHeader();
    }
    serializer.startBody();
    writeinput(operation, serializer);
    serializer.endBody();
    serializer.endEnvelope();
    return serializer.text();
}

std::vector<SoapNode> SoapClient::call(const QString &operation, const QStringList &arguments)
{
    if (port_.empty())
        failed(QStringLiteral("the client was not initialised"));
    const WsdlPort &port = port_.front();
    const auto found = std::find_if(port.Operations.begin(), port.Operations.end(),
                                    [&](const WsdlOperation &op) { return op.Name == operation; });
    if (found == port.Operations.end())
        failed(QStringLiteral("the service offers no operation ") + operation);
    // A copy, so the values set below do not stay in port_ for the next call.
    WsdlOperation op = *found;
    std::vector<WsdlPart *> inputs;
    for (WsdlPart &part : op.Parts) {
        // The pointers lead into op.Parts, which must not grow or shrink while they are in use.
        if (part.CallIndex >= 0)
            inputs.push_back(&part);
    }
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const WsdlPart *a, const WsdlPart *b) { return a->CallIndex < b->CallIndex; });
    // Arguments go by CallIndex, not by place: parts with indexes 1, -1, 0 and arguments "a", "b"
    // give "b" to the first and "a" to the third. Surplus arguments are ignored.
    for (std::size_t k = 0; k < inputs.size() && k < std::size_t(arguments.size()); ++k) {
        inputs[k]->Value = arguments[qsizetype(k)];
        inputs[k]->hasValue = true;
    }
    const HttpReply reply = httppost(port.Address, op.SoapAction, request(op));
    if (!reply.ok)
        failed(reply.error);
    SoapReader reader;
    QString why;
    if (!reader.load(reply.body, why)) {
        // The status matters only when the body cannot be read, because a SOAP fault normally
        // arrives with HTTP status 500 and its own text says more.
        if (reply.status >= 400)
            failed(QStringLiteral("the service answered with the HTTP status %1 (%2)").arg(reply.status).arg(why));
        failed(why);
    }
    if (!reader.fault().isNull())
        failed(QStringLiteral("the service answered with a fault: ") + reader.faultstring().text());
    const DomNode result = reader.rpcResult();
    // An answer without a result element is an empty list, not an error.
    return result.isNull() ? std::vector<SoapNode>{} : nodesof(result);
}

} // namespace soap
