#pragma once
// The state of the web-service caller, kept for the whole run of the
// program: the parameter record and the form's field table, the change
// counters, the connection and the selection of the WSDL. The path of the
// current ".soa" file is dataset::choice.soapcallfile (soafile), which the
// open dialog fills.
#include "platform/runtime/array.h"
#include "webservices/soarecord.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace soap {
class WSDLReader;
}

namespace webservices {

inline constexpr int LastSoaRow = 17;

// soafields(row, column): column 2 the field's value, column 3 "1" when the
// user changed it since the form was shown; columns 0 and 1 are not read.
using SoaFieldTable = runtime::Array<runtime::Array<QString, 0, 3>, 0, LastSoaRow>;

struct SoapState {
    // "o" once soatorec copied changed fields into the record; never reset.
    QString soachanged;
    // The image of record 1 of a ".soa" file; all zero bytes until set.
    webservices::soaprec soaprec;
    SoaFieldTable soafields;
    // Raised by the form's change handlers, one per field; never reset.
    runtime::Array<std::int16_t, 0, LastSoaRow> soacounts{};
    // 0 while a file fills the form, -1 after a load or a connection.
    std::int16_t formready = 0;
    // Check1: 1 the service is reached directly, 0 through intranetsrv.
    std::int16_t proxyflag = 0;
    QString intranetsrv = QStringLiteral("localhost");
    // The completed address of the WSDL, and -1 once it loaded at the first try.
    QString wsdlurl;
    std::int16_t wsdlconnected = 0;
    // Requests sent since the form was loaded.
    std::int16_t sendcount = 0;
    // "O" once the map button ran after a request of the form.
    QString soapsent;
    // The selection chain of the WSDL: a level's flag is -1 when an item of
    // it is selected, and the counts of the last listings.
    std::int16_t svcselected = 0;
    std::int16_t portselected = 0;
    std::int16_t opselected = 0;
    std::int16_t servicecount = 0;
    std::int16_t portcount = 0;
    std::int16_t operationcount = 0;
    std::int16_t partcount = 0;
    std::int16_t parseerr = 0;
    // The WSDL reader, made afresh by each connection.
    std::shared_ptr<soap::WSDLReader> reader;
};

inline SoapState ws;

// Every member back to its start value (the reader released).
void resetsoapstate();

} // namespace webservices
