/*
 * Builds the provider's SOAP Header element as text in headertext, which serves both
 * soapheaderfragment, whose caller gives the namespace, and clientheaderhandler, which takes it
 * from the settings at each write.
 */
#include "webservices/header.h"

#include "platform/companion/settings.h"
#include "webservices/webservices.h"

namespace webservices {

QString headertext(const QString &ns, const QString &gap, const QString &user, const QString &password,
                   const QString &tracking)
{
    // gap has to begin with the quote that closes the xmlns value and go on to close the start
    // tag, since nothing else here writes either.
    QString text = QStringLiteral("<Header xmlns='") + soap::xmlattribute(ns) + gap;
    text += QLatin1String("<Username>") + soap::xmltext(user) + QLatin1String("</Username>");
    text += QLatin1String("<Password>") + soap::xmltext(password) + QLatin1String("</Password>");
    const QString name = trackingelement();
    // With a name set, an empty tracking text still writes the element, only without content.
    if (!name.isEmpty())
        text += QLatin1Char('<') + name + QLatin1Char('>') + soap::xmltext(tracking) + QLatin1String("</") + name
                + QLatin1Char('>');
    return text + QLatin1String("</Header>");
}

QString soapheaderfragment(const QString &ns, const QString &user, const QString &password)
{
    return headertext(ns, QStringLiteral("'> "), user, password, QString());
}

QString providernamespace()
{
    return companion::readKey(ProviderNamespaceKey).text.trimmed();
}

QString trackingelement()
{
    return companion::readKey(TrackingElementKey).text.trimmed();
}

bool clientheaderhandler::iHeaderHandler_ReadHeader(soap::SoapReader &, const soap::DomNode &, void *)
{
    return false;
}

bool clientheaderhandler::iHeaderhandler_willWriteHeaders()
{
    return true;
}

void clientheaderhandler::iHeaderHandler_WriteHeaders(soap::SoapSerializer &serializer, void *)
{
    serializer.writeXml(headertext(providernamespace(), QStringLiteral("' > "), user_, password_, tracking_));
}

} // namespace webservices
