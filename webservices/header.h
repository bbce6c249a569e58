#pragma once
// The SOAP header of the provider's services: a Header element in the
// provider's namespace holding the user name, the password and the
// provider's tracking element. The generic caller writes it as a fragment
// of its own; the provider commands register a clientheaderhandler with
// their SOAP client. The namespace of the handler and the name of the
// tracking element come from the settings (an empty name writes no tracking
// element).
#include "platform/soap/envelope.h"

#include <QString>

namespace webservices {

// The header text: "<Header xmlns='" ns gap, then the three elements. ns is
// written as an attribute value, the three values as character data.
QString headertext(const QString &ns, const QString &gap, const QString &user, const QString &password,
                   const QString &tracking);
// The generic caller's fragment: gap "'> " and an empty tracking element.
QString soapheaderfragment(const QString &ns, const QString &user, const QString &password);
// The settings of the provider's header schema.
QString providernamespace();
QString trackingelement();

class clientheaderhandler : public soap::HeaderHandler {
public:
    void Username(const QString &text) { user_ = text; }
    void Password(const QString &text) { password_ = text; }
    void Quorel(const QString &text) { tracking_ = text; }

    bool iHeaderHandler_ReadHeader(soap::SoapReader &reader, const soap::DomNode &header, void *object);
    bool iHeaderhandler_willWriteHeaders();
    void iHeaderHandler_WriteHeaders(soap::SoapSerializer &serializer, void *object);

    bool willWriteHeaders() override { return iHeaderhandler_willWriteHeaders(); }
    void writeHeaders(soap::SoapSerializer &serializer, void *object) override
    {
        iHeaderHandler_WriteHeaders(serializer, object);
    }
    bool readHeader(soap::SoapReader &reader, const soap::DomNode &header, void *object) override
    {
        return iHeaderHandler_ReadHeader(reader, header, object);
    }

private:
    QString user_;
    QString password_;
    QString tracking_;
};

} // namespace webservices
