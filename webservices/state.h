#pragma once
// ws: the web-service caller's state, "web service" (webservices).
// The state of the web-service caller, kept for the whole run of the
// program: the parameter record and the form's field table, the change
// counters, the connection and the selection of the WSDL. The path of the
// current ".soa" file is dataset::choice.soapcallfile (soafile), which the
// open dialog fills.
#include "platform/runtime/array.h"
#include "platform/soap/wsdl.h"
#include "webservices/soarecord.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace soap {
class WSDLReader;
class SoapReader;
struct WsdlService;
struct WsdlPort;
struct WsdlOperation;
struct WsdlPart;
}

namespace webservices {

inline constexpr int LastSoaRow = 17;

// An enumeration of the WSDL reader with what keeps its items alive.
template <class T> struct Walk {
    std::shared_ptr<void> owner;
    soap::Enumeration<T> items;
};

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

    // The objects of the walk, kept until the next listing or selection
    // replaces them; each holds the reader it belongs to, so that it
    // outlives a new connection for as long as it is kept.
    Walk<soap::WsdlService> services;
    std::shared_ptr<soap::WsdlService> service;
    Walk<soap::WsdlPort> ports;
    std::shared_ptr<soap::WsdlPort> port;
    Walk<soap::WsdlOperation> operations;
    std::shared_ptr<soap::WsdlOperation> operation;
    Walk<soap::WsdlPart> parts;

    QString soapaction;
    // The call index of the last part read named like a result; never reset
    // after the start.
    std::int16_t resultindex = 0;
    // The namespace of the first part read that had one; never reset.
    QString soapnamespace;

    // The part tables: row c + partbase holds the part of call index c.
    std::int16_t tablesready = 0;
    std::int16_t partbase = 1;
    runtime::Array<QString, 0, 11> paramtext;
    // Columns 1 element name, 2 element type, 3 namespace.
    runtime::Array<runtime::Array<QString, 1, 3>, 0, 11> parttable;
    // Columns 1 name, 2 value text.
    runtime::Array<runtime::Array<QString, 1, 2>, 0, 11> paramtable;

    // The address that the WSDL names for the chosen port, empty when it
    // names none or no port is chosen.
    QString portaddress;
    // The request: set by the send button.
    QString soapendpoint;
    QString soapuser;
    QString soappassword;
    QString resulttag;
    // The number of the request being sent; never reset after the start.
    std::int16_t ncall = 0;
    // The reader of the last good answer, kept until the next request.
    std::shared_ptr<soap::SoapReader> answer;
};

inline SoapState ws;

// Every member back to its start value (the reader released).
void resetsoapstate();

} // namespace webservices
