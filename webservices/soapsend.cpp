/*
 * Sends one web-service request, shows its answer in the form and prepares the next call. soapsend
 * runs the steps in order: the number of the call, the namespace check, the exchange, the fault
 * check, the display and the question about another call. They share ws, where ncall is both the
 * call's number and its column in the results table, and answer is the reader that the exchange
 * leaves for the later steps. The fault check has to come before the display, and ncall moves on
 * only after it. Errors travel as numbers that decide whether the run stops silently, stops with a
 * box or asks the user.
 */
#include "webservices/soapsend.h"

#include "webservices/webservices.h"

#include "editing/addstate.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/vberror.h"
#include "platform/soap/envelope.h"
#include "platform/soap/http.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "webservices/feuille12.h"
#include "webservices/header.h"
#include "webservices/state.h"

#include <functional>

namespace webservices {

namespace {

using messages::msgtext;

// These numbers are raised and caught as ordinary runtime errors; soapsend tells by them a request
// that failed from an error the user may choose to pass over.
constexpr int BadAnswer = 5050;
constexpr int ServiceFailed = 5054;
// An answer that is a SOAP Fault: the request failed on the service's side.
constexpr int ServiceFault = 5055;
// A results column takes the values 0 to 20 of an answer, 21 lines in all.
constexpr int LastResultItem = 20;

QString info() { return QStringLiteral("information"); }
QString nl() { return shell::shell.nl; }

[[noreturn]] void badanswer(const QString &why)
{
    runtime::raise(BadAnswer, why);
}

// Step 3: a part whose namespace differs from the first one is told once
// per row.
void namespacecheck()
{
    // At most the first ten parts are compared.
    const int rows = plot::frame::minint(10, ws.partcount);
    for (int r = 0; r < rows; ++r) {
        const QString &ns = ws.parttable[r][3];
        // The first namespace found becomes the reference and stays in ws, where requesttext uses
        // it for the header; this is why the check runs before the exchange. With the reference
        // empty, rows a, b, a, b take a and show two boxes. The boxes only inform: the request is
        // still sent.
        if (ws.soapnamespace.isEmpty())
            ws.soapnamespace = ns;
        else if (ns != ws.soapnamespace)
            messages::msgbox(0, msgtext(1209), ui::vbInformation, info());
    }
}

QByteArray requesttext()
{
    soap::SoapSerializer serializer;
    serializer.startEnvelope();
    // The header with user and password is written only when a user is given. Without an operation
    // the body stays empty but the envelope is still complete.
    if (!ws.soapuser.isEmpty()) {
        serializer.startHeader();
        serializer.writeXml(soapheaderfragment(ws.soapnamespace, ws.soapuser, ws.soappassword));
        serializer.endHeader();
    }
    serializer.startBody();
    if (ws.operation)
        soap::writeinput(*ws.operation, serializer);
    serializer.endBody();
    serializer.endEnvelope();
    return serializer.text();
}

// Steps 4 and 5: the exchange, and the answer read whole. A bad answer
// raises 5050 with what went wrong; only a good one replaces the reader and
// gets its column in the results table.
void exchange()
{
    const soap::HttpReply reply = soap::httppost(ws.soapendpoint, ws.soapaction, requesttext());
    if (!reply.ok)
        badanswer(reply.error);
    // The answer is loaded into a new reader, so a reply that cannot be parsed leaves ws.answer as
    // it was.
    auto reader = std::make_shared<soap::SoapReader>();
    QString why;
    if (!reader->load(reply.body, why)) {
        // The status matters only when no envelope could be read. A SOAP fault usually comes with
        // HTTP status 500 and a valid envelope, and has to get through to faultcheck.
        if (reply.status >= 400)
            why = QStringLiteral("the service answered with the HTTP status %1 and no SOAP envelope (%2)")
                      .arg(reply.status)
                      .arg(why);
        badanswer(why);
    }
    ws.answer = reader;
    auto &results = editing::ad.soapresults;
    // The table only grows here, so the columns of earlier calls are kept. Call 1 needs index 1
    // and therefore a size of 2.
    if (int(results.size()) < ws.ncall + 1)
        results.resize(std::size_t(ws.ncall + 1));
}

void asknext()
{
    const QString question = msgtext(1229) + QChar(177) + QString::number(ws.ncall + 1) + QChar(178) + msgtext(1230);
    const int answer = messages::msgask(question, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Web service"));
    // Counted on after either answer: the question names the next call's number, and the next
    // request then writes a new column instead of the one just filled.
    ++ws.ncall;
    if (answer == ui::vbYes)
        return;
    Feuille12 &form = feuille12();
    form.Commandusr(4).setEnabled(false);
    form.Frame6.setEnabled(true);
    const QString &module = plot::frame::pf.curmodule;
    const bool existing = module == QLatin1String("filexist");
    // For "filexist" and "filenew" the module already decides Check2, so it is set and locked and
    // Command7 is released. In other modules Check2 starts grayed and open to the user, with
    // Command7 disabled.
    if (existing || module == QLatin1String("filenew")) {
        form.Check2.setValue(existing ? ui::vbUnchecked : ui::vbChecked);
        form.Check2.setEnabled(false);
        form.Command7.setEnabled(true);
    } else {
        form.Check2.setValue(ui::vbGrayed);
        form.Check2.setEnabled(true);
        form.Command7.setEnabled(false);
    }
}

// The line of one value of the answer.
QString lineof(const soap::DomNode &node)
{
    return node.baseName() + QLatin1String(" = ") + node.text();
}

void showresult(int callnumber)
{
    Feuille12 &form = feuille12();
    bool found = false;
    bool failed = false;
    bool messageseen = false;
    QString errortext;
    QString messagetext;
    QString fulltext;
    form.List5.Clear();
    form.Label21.setCaption(QString());
    // Slot 0 is reserved for the user's own tag. While there is none the search starts at slot 1,
    // because an empty tag would match each name at position 1.
    QStringList tags{QString(), QStringLiteral("value"), QStringLiteral("valeur"), QStringLiteral("last"),
                     QStringLiteral("dernier")};
    int first = 1;
    if (!ws.resulttag.isEmpty()) {
        tags[0] = ws.resulttag;
        first = 0;
    }
    // A null answer can get this far when an earlier step failed and the user chose to go on;
    // soapshowresult turns the error into its box.
    if (!ws.answer)
        runtime::raise(runtime::err::ObjectNotSet);
    soap::SoapReader &reader = *ws.answer;
    const soap::DomNode result = reader.rpcResult();
    if (result.isNull())
        runtime::raise(runtime::err::ObjectNotSet);
    const soap::DomNodeList children = result.childNodes();
    const int n = children.length();
    auto &column = editing::ad.soapresults.at(std::size_t(callnumber));
    if (n == 0) {
        form.Label21.setBackColor(Orange);
    } else if (n == 1) {
        // A single value is taken as the result whatever its name is. The list and the table get
        // "name = value", the clipboard and Text3 the bare value.
        const soap::DomNode child = children.item(0);
        form.Label21.setBackColor(Green);
        form.Label21.setCaption(result.text());
        form.List5.AddItem(lineof(child));
        column[0] = lineof(child);
        fulltext = child.text();
    } else {
        for (int v = 0; v < n; ++v) {
            const soap::DomNode child = children.item(v);
            const QString name = child.baseName();
            const QString value = child.text();
            // Tags match as parts of the name, ignoring case: "LastPrice" is a hit for "last".
            const int hit = findtag(name, tags, 1, first);
            if (value.contains(QLatin1String("success"), Qt::CaseInsensitive))
                form.Label21.setBackColor(Green);
            // Tested after "success", so a value that contains both words counts as an error.
            if (value.contains(QLatin1String("error"), Qt::CaseInsensitive)) {
                form.Label21.setBackColor(Orange);
                failed = true;
                errortext = value;
            }
            if (name.contains(QLatin1String("message"), Qt::CaseInsensitive)) {
                messageseen = true;
                messagetext = value;
            }
            // Once an error value was seen, later hits no longer set the caption. Among several
            // hits before that, the last one stays in the label.
            if (hit >= 1 && !failed) {
                form.Label21.setCaption(name + QLatin1String(" = ") + value);
                form.Label21.setBackColor(Green);
                found = true;
            }
            form.List5.AddItem(name + QLatin1String(" = ") + value);
        }
        for (int v = 0; v < n; ++v) {
            const QString line = lineof(children.item(v));
            // Of 25 values, 0 to 20 go into the table, while 21 to 24 appear in the list and the
            // full text alone.
            if (v <= LastResultItem)
                column[std::size_t(v)] = line;
            fulltext += (v > 0 ? nl() : QString()) + line;
        }
    }
    shell::setcliptext(fulltext);
    form.Text3.setText(fulltext);
    messages::msgbox(0, msgtext(1250), ui::vbInformation, info());
    // Several values without a matching name and without an error: the label says so, and the
    // values can still be read in the list.
    if (n >= 2 && !found && !failed)
        form.Label21.setCaption(msgtext(1216));
    // Done last, so the error replaces a caption that a hit before it had set; the text of a
    // "message" element is added when there was one.
    if (failed)
        form.Label21.setCaption(messageseen ? errortext + QLatin1String(" : ") + messagetext : errortext);
}

// The text of the fault's child element of that name, empty when it has none.
QString faultpart(const soap::DomNode &fault, const QString &name)
{
    const soap::DomNodeList children = fault.childNodes();
    // Looks at direct children only and returns the first match. The comparison is case-sensitive
    // and uses the base name, so a namespace prefix does not matter.
    for (int k = 0; k < children.length(); ++k)
        if (children.item(k).baseName() == name)
            return children.item(k).text();
    return QString();
}

// A fault is a failed request, not a result: after the fault string's
// warning box the result label says so in the error's colour, and neither
// the clipboard nor the results table takes anything.
void faultcheck()
{
    // Without an answer there is nothing to test here; showresult raises the error for that case.
    if (!ws.answer || ws.answer->fault().isNull())
        return;
    const soap::DomNode fault = ws.answer->fault();
    ui::MsgBox(ws.answer->faultstring().text(), ui::vbExclamation);
    const QString said = shell::french() ? QString::fromUtf8("Le service a répondu par une erreur (SOAP Fault) : ")
                                         : QStringLiteral("The service answered with a fault (SOAP Fault): ");
    Feuille12 &form = feuille12();
    form.List5.Clear();
    form.Label21.setBackColor(Orange);
    form.Label21.setCaption(said + faultpart(fault, QStringLiteral("faultcode")) + QLatin1String(" : ")
                            + faultpart(fault, QStringLiteral("faultstring")));
    form.Text3.setText(form.Label21.Caption());
    // Raising is what keeps soapsend from going on to the display and to asknext. ncall therefore
    // stays the same, and the next request uses the same number and column.
    runtime::raise(ServiceFault);
}

void accessfailed(const runtime::vberror &error)
{
    const QString why = error.description();
    messages::msgbox(0, why.isEmpty() ? msgtext(1214) : msgtext(1214) + nl() + why, ui::vbCritical, info());
}

} // namespace

void soapsend()
{
    // The steps are separate functions so that, after an error, the loop can resume with the next
    // one; inside a single try block the rest would be lost.
    const std::function<void()> steps[] = {
        [] {
            // Calls are numbered from 1; a later request finds the number that asknext has set.
            if (ws.ncall == 0)
                ws.ncall = 1;
        },
        [] { namespacecheck(); },
        [] { exchange(); },
        [] { faultcheck(); },
        [] { soapshowresult(ws.ncall); },
        [] { asknext(); },
    };
    for (const auto &step : steps) {
        try {
            step();
        } catch (const runtime::vberror &error) {
            // The user has already seen the fault's box and label, so no second message follows.
            if (error.number() == ServiceFault)
                return;
            if (error.number() == BadAnswer || error.number() == ServiceFailed) {
                accessfailed(error);
                return;
            }
            const QString text = error.description() + QLatin1Char(' ') + messages::ops.errwheretext + QLatin1String(". ")
                                 + msgtext(698);
            // Yes goes on with the step after the failed one, which then works with whatever ws
            // holds. Any other answer marks the command as cancelled.
            if (messages::msgask(text, ui::vbYesNo + ui::vbCritical, msgtext(98)) != ui::vbYes) {
                messages::markcancelled();
                return;
            }
        }
    }
}

void soapshowresult(int callnumber)
{
    // Errors of the display end here, so soapsend goes on to asknext even if the answer could not
    // be shown.
    try {
        showresult(callnumber);
    } catch (const runtime::vberror &error) {
        switch (error.number()) {
        case runtime::err::SubscriptOutOfRange:
            // The display has shown what it could: it ends after either
            // answer.
            ui::goeson(messages::msgask(msgtext(1501) + QLatin1Char(' ') + QString::number(error.number())
                                            + QLatin1Char('.') + msgtext(101),
                                        ui::vbYesNo + ui::vbCritical, info())
                           .outcome());
            break;
        case runtime::err::ObjectNotSet:
            messages::msgbox(0, msgtext(1201), ui::vbCritical, info());
            break;
        case BadAnswer:
            accessfailed(error);
            break;
        // Other errors end the display without a box.
        default:
            break;
        }
    }
}

void getresulttag()
{
    ws.resulttag = feuille12().Text1(7).Text().trimmed();
    // trimmed() leaves zero characters in place, so a text made up of them would pass as a tag; it
    // is cleared here, and showresult falls back on its built-in tags.
    if (emptytext(ws.resulttag) == QLatin1String("empty"))
        ws.resulttag.clear();
}

QString emptytext(const QString &text)
{
    for (const QChar c : text) {
        // One character other than zero is enough for "unempty", and a space counts as one; a text
        // of length 0 is "empty".
        if (c.unicode() != 0)
            return QStringLiteral("unempty");
    }
    return QStringLiteral("empty");
}

int findtag(const QString &text, const QStringList &tags, int mode, int first)
{
    const Qt::CaseSensitivity sensitivity = mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The order of the tags decides, not the place in the text: with "value" before "last",
    // "LastValue" gives 5, although "last" stands at 1. Positions count from 1 so that 0 can mean
    // no hit, and a negative first starts at 0.
    for (int k = std::max(first, 0); k < int(tags.size()); ++k) {
        const int position = int(text.indexOf(tags[k], 0, sensitivity)) + 1;
        if (position > 0)
            return position;
    }
    return 0;
}

} // namespace webservices
