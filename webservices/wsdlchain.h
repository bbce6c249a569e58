#pragma once
// The WSDL chain that the form feuille12 steps through: services, ports
// and operations listed and selected, the parts and the request.
#include <QString>

namespace webservices {

// A new WSDL reader in place of the last one.
void newwsdlreader();
// How the connect button's load of ws.wsdlurl into ws.reader went.
enum class WsdlLoad { First, Second, Failed };
// Loads the WSDL, and once more when the first load fails, with the last
// failure's text and number. A service that did not answer within the
// time-out is not asked again: the wait is the time the message names.
WsdlLoad loadwsdl(QString &failure, int &number);
// The box's lines after a failed load: the time-out in words, any other
// failure with its text and number.
QString loadfailure(const QString &failure, int number);
// Enables the step buttons along the chain of selections.
void soapbuttons();
// The step routines of the chain: listing and selection of services, ports
// and operations, the parts and the request. Each is called by the form.
void listservices();
void listports();
void listoperations();
void selectservice(int mode);
void selectport(int mode);
void selectoperation(int mode);
void mapparts();
void showparts(int mode);
void loadparts();
void readparts();
void soapinit();
void soaptables();
// Reads the parameter text Text1(6) into paramtable; parseerr -1 when refused.
void parseparams();
void setpartvalues();
// The value a part of that type is given for a value text (already
// normalised); false when it gets none. A number outside the type's range
// is refused with range true.
bool typedvalue(const QString &type, const QString &text, QString &value, bool &range);

} // namespace webservices
