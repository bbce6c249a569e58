/*
 * Fetches a list of currencies from a SOAP service, keeps a copy in a temporary file, and cuts
 * such a text into one entry per currency code. The text returned by fetchcurlist, or read back by
 * readcurlist, is the kind splitcurlist takes; it sorts the entries into two tables in the shared
 * state pv, in use and withdrawn. A failed fetch gives an empty text and a failed split gives 0,
 * and their error boxes can mark the operation as cancelled.
 */
#include "webservices/curlist.h"

#include "webservices/provider.h"

#include "dataset/filetable.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

namespace webservices {

namespace {

using messages::msgtext;

constexpr int LongestText = 32767;

// Only A to Z count, so an accented capital ends a run.
bool capital(QChar ch)
{
    return ch.unicode() >= 'A' && ch.unicode() <= 'Z';
}

// The failure box of the parse; No also cancels the operation.
int parsefailed(int number)
{
    const QString text = runtime::errorDescription(number) + QLatin1String(" ; ") + msgtext(101);
    // 6 is the Yes button; any other answer cancels.
    if (messages::msgask(text, ui::vbYesNo + ui::vbCritical, msgtext(98)) != 6)
        messages::markcancelled();
    return 0;
}

// Counts the entries of one split. The count is raised before storing, so entries start at slot 1,
// and a new split overwrites from there.
struct Filing {
    int inuse = 0;
    int withdrawn = 0;

    // False when the entry's table is full.
    bool file(const QString &segment, const QString &code)
    {
        const int p = int(segment.indexOf(code)) + 1;
        if (p <= 0)
            return true;
        // The segment begins with its code, so p is 1 and mid(3) drops the code: "EUREuro" becomes
        // " #EUR# Euro".
        const QString entry = segment.left(p - 1) + QLatin1String(" #") + code + QLatin1String("# ") + segment.mid(3);
        const bool old = entry.contains(QLatin1String("please use"), Qt::CaseInsensitive);
        int &count = old ? withdrawn : inuse;
        if (count >= LastCurrencySlot)
            return false;
        ++count;
        (old ? pv.curwithdrawn : pv.curinuse)[count] = entry;
        return true;
    }
};

} // namespace

// A code shows as four capitals in a row: its three letters and the first of the name. In
// "EUREuroUSDUnited" the fourth capital of the second run is at i = 11, so n = 8 and the segment
// before it is "EUREuro".
int splitcurlist(const QString &text)
{
    if (text.size() > LongestText)
        return parsefailed(runtime::err::Overflow);
    int run = 0;
    QString runtext;
    int start = 0;
    int codes = 0;
    QString previous;
    Filing filing;
    for (int i = 1; i <= int(text.size()); ++i) {
        const QChar ch = text[i - 1];
        // Right after a find this blocks one more character, so a name's second capital, as in
        // "GBPUK", starts no run. It also makes the else branch clear runtext, which the find
        // leaves filled.
        const bool blocked = start > 0 && i <= start + 4;
        if (capital(ch) && !blocked) {
            ++run;
            runtext += ch;
        } else {
            run = 0;
            runtext.clear();
        }
        if (run < 4)
            continue;
        ++codes;
        const int n = i - 3;
        // A segment can be filed only when the next code is found, under the previous code. Text
        // before the first code is dropped.
        if (start > 0 && !filing.file(text.mid(start - 1, n - start), previous))
            return parsefailed(runtime::err::SubscriptOutOfRange);
        previous = runtext.left(3);
        start = n;
        run = 0;
    }
    // The last code's segment runs to the end of the text.
    if (start > 0 && !filing.file(text.mid(start - 1), previous))
        return parsefailed(runtime::err::SubscriptOutOfRange);
    // A text without codes gives 0 with no box.
    return codes > 0 && filing.inuse + filing.withdrawn == codes ? 1 : 0;
}

QString curlistpath()
{
    return shell::shell.tempdir + QStringLiteral("\\xcurrencies.lst");
}

QString fetchcurlist()
{
    try {
        // The client is made once and kept in pv for later fetches.
        if (!pv.soapclient)
            pv.soapclient = std::make_shared<soap::SoapClient>();
        pv.soapclient->MSSoapInit(providerhost() + QStringLiteral("/xcurrencies.asmx?WSDL"));
        pv.soapnodes = pv.soapclient->call(QStringLiteral("listcurrencies"), {});
        // Raised into the catch below, so an empty answer shows the same box as a failed call.
        if (pv.soapnodes.empty())
            runtime::raise(runtime::err::ObjectNotSet);
        // The word "error" in the first node marks a refusal; the text before it goes into the
        // message.
        const QString &first = pv.soapnodes[0].text;
        const int p = int(first.indexOf(QLatin1String("error"), 0, Qt::CaseInsensitive)) + 1;
        if (p > 0) {
            messages::msgbox(0, msgtext(1243) + shell::shell.nl + msgtext(1244) + first.left(p - 1), ui::vbCritical, msgtext(98));
            messages::markcancelled();
            return QString();
        }
        if (pv.soapnodes.size() < 4)
            runtime::raise(runtime::err::ObjectNotSet);
        const QString list = pv.soapnodes[3].text;
        if (messages::testflag(1))
            return QString();
        const int number = files::FreeFile();
        dataset::openfile(0, curlistpath(), number, QStringLiteral("o"), 0, 0);
        if (messages::testflag(4))
            return QString();
        files::Print(number, list);
        dataset::closefile(number);
        return list;
    } catch (const runtime::vberror &error) {
        const QString text = error.description() + messages::ops.errwheretext + QLatin1String(" ; ") + msgtext(101);
        if (messages::msgask(text, ui::vbYesNo + ui::vbCritical, msgtext(98)) != 6)
            messages::markcancelled();
        return QString();
    }
}

QString readcurlist(const QString &path)
{
    const int number = files::FreeFile();
    dataset::openfile(0, path, number, QStringLiteral("i"), 0, 0);
    QString text;
    if (messages::testflag(4))
        return text;
    // Lines are joined with nothing between them.
    while (!files::Eof(number))
        text += files::LineInput(number);
    dataset::closefile(number);
    return text;
}

} // namespace webservices
