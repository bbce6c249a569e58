#pragma once
// A WSDL description whose ports, operations and parts multiply: `ports`
// SOAP ports on one RPC binding of `operations` operations, each taking the
// one message of `parts` parts. Its size is in proportion to the sum of the
// three, what a reader that gave every port its own copy of the operations
// would hold to their product. For the reader's tests and its benchmark.
#include <QByteArray>

namespace testenv {

inline QByteArray multiplyingwsdl(int ports, int operations, int parts)
{
    QByteArray text = "<w:definitions xmlns:w=\"http://schemas.xmlsoap.org/wsdl/\" "
                      "xmlns:s=\"http://schemas.xmlsoap.org/wsdl/soap/\"><w:message name=\"M\">";
    for (int k = 0; k < parts; ++k)
        text += "<w:part name=\"a" + QByteArray::number(k) + "\" type=\"int\"/>";
    text += "</w:message><w:portType name=\"P\">";
    for (int k = 0; k < operations; ++k)
        text += "<w:operation name=\"o" + QByteArray::number(k) + "\"><w:input message=\"M\"/></w:operation>";
    text += "</w:portType><w:binding name=\"B\" type=\"P\"><s:binding style=\"rpc\"/></w:binding>"
            "<w:service name=\"S\">";
    for (int k = 0; k < ports; ++k)
        text += "<w:port name=\"p" + QByteArray::number(k) + "\" binding=\"B\"/>";
    return text + "</w:service></w:definitions>";
}

} // namespace testenv
