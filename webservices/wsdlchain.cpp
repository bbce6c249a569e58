#include "webservices/webservices.h"

#include "platform/soap/wsdl.h"
#include "webservices/feuille12.h"
#include "webservices/state.h"

namespace webservices {

void newwsdlreader()
{
    ws.reader = std::make_shared<soap::WSDLReader>();
}

void soapbuttons()
{
    Feuille12 &form = feuille12();
    const bool reached[5] = {ws.wsdlconnected != 0, ws.svcselected != 0, ws.portselected != 0, ws.opselected != 0,
                             ws.partcount > 0};
    for (int i = 0; i < 5; ++i)
        form.Commandusr(i).setEnabled(false);
    for (int i = 0; i < 5 && reached[i]; ++i)
        form.Commandusr(i).setEnabled(true);
}

// The listing, selection, parts and request steps are not built yet: the
// buttons that call them change nothing but the state of the buttons.
void listservices() {}
void listports() {}
void listoperations() {}
void selectservice(int) {}
void selectport(int) {}
void selectoperation(int) {}
void mapparts() {}
void soapinit() {}
void getresulttag() {}
void setpartvalues() {}
void soapsend() {}

} // namespace webservices
