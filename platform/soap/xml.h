#pragma once
// The XML reader of the toolkit: a document is read only when it holds no
// document type declaration, so no entity is ever expanded or fetched.
#include <QByteArray>
#include <QString>

class QDomDocument;

namespace soap {

// Reads data into doc with namespace processing. False with the parser's
// message ("XML Parser failed at linenumber L, lineposition P, reason is: ...")
// in error when the text is not well-formed XML or declares a document type.
bool readxml(const QByteArray &data, QDomDocument &doc, QString &error);

} // namespace soap
