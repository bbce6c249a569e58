#pragma once
// The market-data provider's commands: real-time stock quotes
// ("progrealtime") and currency cross rates ("progcurrencies"), their ".uid"
// parameter files, and the provider's currency list that the cross rates
// are checked against.
#include "platform/runtime/array.h"
#include "platform/soap/client.h"
#include "webservices/curlist.h"
#include "webservices/header.h"
#include "webservices/parmfile.h"
#include "webservices/webservices.h"

#include <QString>

#include <memory>
#include <vector>

namespace webservices {

// The provider's web host with its scheme ("https://host"); while it is
// empty both commands say so and send nothing.
inline constexpr int ProviderHostKey = TrackingElementKey + 1;
QString providerhost();

inline constexpr int LastCurrencySlot = 175;
using CurrencyTable = runtime::Array<QString, 0, LastCurrencySlot>;

struct ProviderState {
    // Made on first use and kept for the program's lifetime.
    std::shared_ptr<soap::SoapClient> soapclient;
    // Made afresh by each run of a command.
    std::shared_ptr<clientheaderhandler> hdrhandler;
    // The elements of the last answer.
    std::vector<soap::SoapNode> soapnodes;
    // The currencies of the last cross-rate request, upper case.
    QString reqfrom;
    QString reqto;
    // What saveparm writes.
    QString newuser;
    QString newpassword;
    QString newsymbol;
    QString xyfieldschosen;
    QString xyfieldsstored;
    QString datefmtstored;
    // The password belonging to each parameter buffer; the buffers' own
    // password fields stay zero bytes, as written to the file.
    QString quotepassword;
    QString ratepassword;
    // The currency list: entries " #COD# ..." from slot 1 up.
    CurrencyTable curinuse;
    CurrencyTable curwithdrawn;
};

inline ProviderState pv;

// The commands; both leave the cancel flag "O" when the user abandons them.
void run_quote();
void run_crossrate();

// 1 and the two codes (trimmed, upper case) when the answer holds "from"
// and, not before it, "to"; else 0 with from and to unchanged.
int parsecur(const QString &answer, QString &from, QString &to);

} // namespace webservices
