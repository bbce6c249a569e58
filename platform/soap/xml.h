#pragma once
// The XML reader of the toolkit: a document is read only when it holds no
// document type declaration, so no entity is ever expanded or fetched.
#include <QByteArray>
#include <QString>

class QDomDocument;

namespace soap {

// Reads data into doc with namespace processing. False with the parser's
// message ("XML Parser failed at linenumber L, lineposition P, reason is: ...")
// in error when the text is not well-formed XML, declares a document type,
// nests its elements deeper than 256 levels or gives a tag more than 256
// attributes.
bool readxml(const QByteArray &data, QDomDocument &doc, QString &error);

} // namespace soap
