/*
 * Runs the two provider commands, a stock quote and a currency cross rate, as a dialogue with the
 * user. Each run checks the host setting, may take up a parameter file, puts the user and password
 * into the SOAP header handler, then sends requests until a summary is answered No. Run carries
 * the values of one command, while pv holds what is shared with the parameter file code or
 * outlives the run, such as the client and the answer nodes. Many steps go through step, whose
 * false ends the command.
 */
#include "webservices/provider.h"

#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/state.h"
#include "editing/addstate.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/companion/settings.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"
#include "webservices/links.h"
#include "webservices/parmfile.h"
#include "webservices/parmrecord.h"
#include "webservices/soarecord.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace webservices {

namespace {

using messages::msgtext;

constexpr int NoSuchElement = 340;
constexpr int ToolkitFault = 5409;
constexpr int Unspecified = int(0x80004005);
constexpr int IgnoredFault = int(0x80070055);
constexpr int AccessFailed = int(0x80070057);
constexpr int LastItem = 20;

QString nl() { return shell::shell.nl; }
QString info() { return QStringLiteral("information"); }
bool empty(const QString &text) { return emptytext(text) == QLatin1String("empty"); }

enum class Kind { Quote, Rate };

bool ignored(int number)
{
    // The nine numbers that parmfile.cpp treats as file errors, and IgnoredFault. After one of
    // these step returns true although its body stopped halfway, so whatever the body was to set
    // needs a start value that the caller can handle.
    static const int numbers[] = {53, 57, 61, 67, 68, 70, 71, 75, 76, IgnoredFault};
    return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

// The command's own error handling: false when the command ends.
bool handled(const runtime::vberror &error, Kind kind)
{
    const int number = error.number();
    if (ignored(number))
        return true;
    // Each branch from here on ends the command and only the message differs. NoSuchElement ends
    // it silently; Unspecified shows its own description for a cross rate, but for a quote falls
    // through to message 113.
    if (number == runtime::err::ObjectNotSet)
        messages::msgbox(0, msgtext(1201), ui::vbCritical, info());
    else if (number == NoSuchElement)
        ;
    else if (number == ToolkitFault || (kind == Kind::Rate && number == Unspecified))
        messages::msgbox(0, error.description(), ui::vbCritical, msgtext(98));
    else if (number == AccessFailed)
        messages::msgbox(0, msgtext(1214), ui::vbCritical, info());
    else if (error.description().isEmpty())
        messages::msgbox(0, msgtext(113), ui::vbQuestion, msgtext(98));
    else
        messages::msgbox(0, msgtext(113) + nl() + error.description(), ui::vbQuestion, msgtext(98));
    return false;
}

// One step under the command's error handling.
bool step(Kind kind, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const runtime::vberror &error) {
        return handled(error, kind);
    }
}

// What one run knows.
struct Run {
    Kind kind = Kind::Quote;
    // The stored values stay empty when no parameter file is taken up. The end of the run compares
    // them with the values used to decide whether to offer saving.
    QString storeduser;
    QString storedpassword;
    QString storedsymbol;
    QString storedfrom;
    QString storedto;
    QString user;
    QString password;
    QString firstsymbol;
    QString symbol;
    // "o" once a currency list was split, "n" when the provider's text could not be, empty when
    // there was no text. The first pair is checked against the list only under "o".
    QString liststate;
    QString answertext;
    int q = 1;
};

ui::Outcome presentation(Kind kind)
{
    messages::closeask();
    const QString site = providerhost();
    QStringList lines;
    if (shell::french()) {
        lines << (kind == Kind::Quote
                      ? QStringLiteral("Ce module permet d'accéder au service web xrealtime de cotation de valeurs.")
                      : QStringLiteral("Ce module permet d'accéder au service web xignite de conversion entre devises."))
              << QStringLiteral("Ce service nécessite d'être enregistré auprès du fournisseur ") + site;
        if (kind == Kind::Quote)
            lines << QStringLiteral("Vous devrez fournir vos paramêtres d'identification et le symbole de l'action.");
        else
            lines << QStringLiteral("Vous devrez fournir vos paramêtres d'identification identifiant, mot de passe,")
                  << QStringLiteral("et les symboles des devises : ex USD, EUR");
    } else {
        lines << (kind == Kind::Quote
                      ? QStringLiteral("This module gives access to the stocks quotation web service xrealtime.")
                      : QStringLiteral("This module gives access to the currency conversion web service of xignite."))
              << QStringLiteral("You have to subscribe to the supplier ") + site + QStringLiteral(" to use this service");
        if (kind == Kind::Quote)
            lines << QStringLiteral("Input parameters are : user, password, stock symbol.");
        else
            lines << QStringLiteral("Input parameters are : user, password,")
                  << QStringLiteral("and the currencies symbols : eg. USD, EUR");
    }
    for (int k = 0; k < int(lines.size()); ++k)
        messages::msg.prompt = messages::addprompt(1, k == 0 ? lines[k] : nl() + lines[k]);
    messages::Feuille3::instance().commande2.setEnabled(false);
    messages::msg.richpane = QStringLiteral("o");
    messages::msg.needanswer = QStringLiteral("n");
    return messages::showask();
}

// The start of a run: the results table anew, the module words, the plot
// picture.
void startrun(Kind kind)
{
    // Two columns, 0 and 1, because run.q starts at 1 and summary reaches its column with at,
    // which needs it to exist.
    editing::ad.soapresults.assign(2, {});
    shell::shell.modword = QStringLiteral("soaphard");
    plot::frame::pf.curmodule = kind == Kind::Quote ? QStringLiteral("callrealtime") : QStringLiteral("callcurrencies");
    plot::frame::pf.plotresize = QStringLiteral("o");
    surfaces::drz_autoredraw(11, 0, -1);
    surfaces::drz_scalemode(11, 0, 1);
    if (surfaces::drz.nest) {
        surfaces::drz.nest->setcurtarget(0);
        surfaces::drz.nest->ivisible(0, 0);
    }
}

// The presentation, the form loaded and the parameter file: false when the
// command ends.
bool opening(Run &run)
{
    // go stays false when an ignored error cuts the presentation short, so the command is then
    // abandoned as after a closed window.
    bool go = false;
    if (!step(run.kind, [&] {
            go = presentation(run.kind) != ui::Outcome::closed;
        }))
        return false;
    if (!go) {
        messages::abortop();
        return false;
    }
    if (!step(run.kind, [] { surfaces::drz_load(120, 0); }))
        return false;
    // No value means that askretrieve has already marked the operation abandoned or cancelled. An
    // answer of No leaves the stored values empty, so the user is asked for everything.
    const std::optional<bool> retrieve = askretrieve(true, QString());
    if (!retrieve)
        return false;
    if (!*retrieve)
        return true;
    // Stays 0 when no file was opened, also after an ignored error, and both cases end as a
    // cancel.
    int number = 0;
    if (!step(run.kind, [&] { number = opensoapfile(run.kind == Kind::Quote ? 2 : 3); }))
        return false;
    if (number == 0) {
        messages::markcancelled();
        return false;
    }
    return step(run.kind, [&] {
        // Must come before the decode: it fills the buffer and moves the password from the record
        // into pv, leaving zero bytes behind. The password is therefore taken from pv and not from
        // rec.
        readparmrecord(number, run.kind == Kind::Quote ? 1 : 2);
        if (run.kind == Kind::Quote) {
            const quoteparmrec rec = decodequote(dataset::ds.quoteparmbuf);
            run.storeduser = fieldtext(rec.user);
            run.storedpassword = pv.quotepassword;
            // The user lies at the same place in both layouts and is taken whatever the tag. The
            // symbol is not, since in a "DV" record bytes 72 to 101 hold two currencies.
            if (fieldtext(rec.tag) == QLatin1String("SY"))
                run.storedsymbol = fieldtext(rec.symbol);
        } else {
            const rateparmrec rec = decoderate(dataset::ds.rateparmbuf);
            run.storeduser = fieldtext(rec.user);
            run.storedpassword = pv.ratepassword;
            if (fieldtext(rec.tag) == QLatin1String("DV")) {
                run.storedfrom = fieldtext(rec.fromcur);
                run.storedto = fieldtext(rec.tocur);
            }
        }
    });
}

// The user name or the password: a stored value, or the typed one; false
// when the command ends.
bool identity(int question, const QString &stored, bool masked, QString &value)
{
    if (!empty(stored)) {
        value = stored;
        return true;
    }
    for (;;) {
        QString typed;
        if (messages::askbox(typed, msgtext(question), msgtext(1212), QString(), 0, 0, masked) == ui::Outcome::closed)
            return false;
        if (!empty(typed)) {
            value = typed;
            return true;
        }
        if (messages::msgask(msgtext(9), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes)
            return false;
    }
}

bool header(Run &run)
{
    // A new handler on each run drops the user and password of an earlier one. The client in pv is
    // made once and reused, so the handler has to be set on it every time.
    pv.hdrhandler = std::make_shared<clientheaderhandler>();
    if (!identity(1210, run.storeduser, false, run.user))
        return false;
    pv.hdrhandler->Username(run.user);
    if (!identity(1211, run.storedpassword, true, run.password))
        return false;
    pv.hdrhandler->Password(run.password);
    if (!pv.soapclient)
        pv.soapclient = std::make_shared<soap::SoapClient>();
    pv.soapclient->setHeaderHandler(pv.hdrhandler);
    return true;
}

// The answer's first node; Again on Yes to the retry question.
enum class Check { Good, Again, End };

Check answercheck()
{
    // An answer without nodes is raised as an error, so that the step in exchange shows message
    // 1201 and ends the command.
    if (pv.soapnodes.empty())
        runtime::raise(runtime::err::ObjectNotSet);
    const QString &first = pv.soapnodes[0].text;
    // p counts from 1, with 0 for not found. For "Symbol error" p is 8, and left(7) puts "Symbol "
    // into the question. Only the first node is searched.
    const int p = int(first.indexOf(QLatin1String("error"), 0, Qt::CaseInsensitive)) + 1;
    if (p <= 0)
        return Check::Good;
    const QString text = msgtext(1243) + nl() + msgtext(1244) + first.left(p - 1);
    if (messages::msgask(text, ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes)
        return Check::Again;
    messages::markcancelled();
    return Check::End;
}

// The items into the results and the summary; true on Yes.
bool summary(Run &run)
{
    auto &column = editing::ad.soapresults.at(std::size_t(run.q));
    // Nodes past index 20 go into neither the summary nor the table. The text grows with each
    // request of a round, so a later summary repeats the earlier answers.
    for (int i = 0; i <= LastItem && i < int(pv.soapnodes.size()); ++i) {
        const QString line = pv.soapnodes[std::size_t(i)].name + QLatin1String(" = ") + pv.soapnodes[std::size_t(i)].text;
        run.answertext += nl() + line;
        column[std::size_t(i)] = line;
    }
    return messages::msgask(run.answertext + nl() + msgtext(1217), ui::vbYesNo + ui::vbQuestion, info()) == ui::vbYes;
}

void nextcolumn(Run &run)
{
    // The table keeps q + 1 columns so that q is a valid index: going from 1 to 2 makes three. A
    // round that starts again keeps q, so a column still without an answer is used for the next
    // one.
    ++run.q;
    editing::ad.soapresults.resize(std::size_t(run.q + 1));
}

// An exchange and its check; the answer is kept only when it passed.
Check exchange(Run &run, const QString &operation, const QStringList &arguments)
{
    // End is the start value so that an ignored error, for which step returns true, still ends the
    // command.
    Check check = Check::End;
    const bool ok = step(run.kind, [&] {
        // Cleared first, so that a call that raises an error leaves no nodes of the previous
        // answer.
        pv.soapnodes.clear();
        pv.soapnodes = pv.soapclient->call(operation, arguments);
        check = answercheck();
    });
    return ok ? check : Check::End;
}

// The data file, then the curve settings offered again.
void datafile(int settingsmode)
{
    if (messages::msgask(msgtext(1246), ui::vbYesNo + ui::vbQuestion, msgtext(1247)) != ui::vbYes)
        return;
    links.progajout(QStringLiteral("crtime"));
    // Compared after the add-data program has run, so that a change made there is seen.
    if (dataset::dates.datefmtchosen != pv.datefmtstored || pv.xyfieldschosen != pv.xyfieldsstored)
        saveparm(settingsmode);
}

bool hostset()
{
    // Both commands call this before opening, so a missing host ends the run before the first
    // question.
    if (!providerhost().isEmpty())
        return true;
    const QString text = shell::french() ? QStringLiteral("L'adresse du fournisseur n'est pas réglée (réglage %1).")
                                         : QStringLiteral("The provider's web address is not set (setting %1).");
    messages::msgbox(0, text.arg(ProviderHostKey), ui::vbCritical, info());
    return false;
}

bool initclient(Kind kind, const QString &path)
{
    return step(kind, [&] { pv.soapclient->MSSoapInit(providerhost() + path); });
}

// The symbol of a quote, and whether the question starts again.
enum class Ask { Got, Again, End };

Ask symbolquestion(const QString &defaulttext, QString &symbol, bool mustgive)
{
    if (messages::askbox(symbol, msgtext(1213), msgtext(1212), defaulttext, 0, 0) == ui::Outcome::closed)
        return Ask::End;
    // run_quote passes mustgive as false when it offers a stored symbol; an empty answer is then
    // accepted.
    if (!mustgive || !empty(symbol))
        return Ask::Got;
    return messages::msgask(msgtext(1317), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes ? Ask::Again : Ask::End;
}

// From the first request on: the client initialised, then
// each request, its check and summary, and the further question, until the
// summary is answered No (Done). Again when the first question is to be
// asked again, End when the command ends.
enum class Loop { Done, Again, End };

Loop requests(Run &run, const QString &wsdlpath, const QString &operation,
              const std::function<QStringList()> &arguments, const std::function<Ask()> &further)
{
    run.answertext.clear();
    if (!initclient(run.kind, wsdlpath))
        return Loop::End;
    for (;;) {
        // arguments is called anew on each pass, because further changes the symbol or the pair
        // that it reads.
        const Check check = exchange(run, operation, arguments());
        if (check != Check::Good)
            return check == Check::Again ? Loop::Again : Loop::End;
        if (!summary(run))
            return Loop::Done;
        nextcolumn(run);
        const Ask asked = further();
        if (asked != Ask::Got)
            return asked == Ask::Again ? Loop::Again : Loop::End;
    }
}

} // namespace

QString providerhost()
{
    QString host = companion::readKey(ProviderHostKey).text.trimmed();
    // The service paths begin with a slash, so the host must not end with one: "host//" becomes
    // "host". A setting of slashes alone becomes empty and counts as not set.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

void run_quote()
{
    Run run;
    run.kind = Kind::Quote;
    startrun(run.kind);
    if (!hostset() || !opening(run) || !header(run))
        return;
    for (;;) {
        // The symbol of the first request.
        const bool stored = !empty(run.storedsymbol);
        const Ask asked = symbolquestion(stored ? run.storedsymbol : QString(), run.symbol, !stored);
        if (asked == Ask::End)
            return;
        if (asked == Ask::Again)
            continue;
        // Kept for saveparm, because the further questions overwrite run.symbol.
        run.firstsymbol = run.symbol;
        const Loop loop = requests(
            run, QStringLiteral("/xRealTime.asmx?WSDL"), QStringLiteral("GetRealQuote"),
            [&] { return QStringList{QStringLiteral("INET"), run.symbol, QStringLiteral("false")}; },
            [&] { return symbolquestion(run.storedsymbol, run.symbol, true); });
        if (loop == Loop::End)
            return;
        if (loop == Loop::Done)
            break;
    }
    // Without a parameter file the stored values are empty, so typed ones differ and saving is
    // offered.
    if (run.user != run.storeduser || run.password != run.storedpassword || run.firstsymbol != run.storedsymbol) {
        pv.newuser = run.user;
        pv.newpassword = run.password;
        pv.newsymbol = run.firstsymbol;
        saveparm(1);
    }
    datafile(2);
}

int parsecur(const QString &answer, QString &from, QString &to)
{
    // p and t count from 1, and the words match in lower case only. For "from USD to EUR" p is 1
    // and t is 10: mid(4, 5) gives " USD " and right(4) gives " EUR", trimmed to USD and EUR.
    const int p = int(answer.indexOf(QLatin1String("from"))) + 1;
    const int t = int(answer.indexOf(QLatin1String("to"))) + 1;
    // A refused answer leaves from and to as they were. Past this test "to" starts at least four
    // characters after "from", so the length t - p - 4 cannot be negative.
    if (p == 0 || t == 0 || p > t)
        return 0;
    from = answer.mid(p + 3, t - p - 4).trimmed().toUpper();
    to = answer.right(std::max(0, int(answer.size()) - (t + 1))).trimmed().toUpper();
    return 1;
}

namespace {

const QString &pairtemplate()
{
    static const QString text = QStringLiteral("from     to     ");
    return text;
}

// The list from its file, or from the provider when there is no
// file or the file gives no list; false when the command ends.
bool currencylist(Run &run)
{
    return step(run.kind, [&] {
        QString text;
        // The provider is asked only when the file gives no usable list. Flag 1 is tested in
        // between, so a reading that raised it ends the command instead of going on to the
        // provider.
        if (dataset::fileexists(curlistpath()) != 0) {
            text = readcurlist(curlistpath());
            if (!text.isEmpty() && splitcurlist(text) == 1) {
                run.liststate = QStringLiteral("o");
                return;
            }
            if (messages::testflag(1))
                return;
        }
        // Failing to get a list here does not by itself end the command; the pairs then go out
        // unchecked.
        text = fetchcurlist();
        if (!text.isEmpty())
            run.liststate = splitcurlist(text) == 1 ? QStringLiteral("o") : QStringLiteral("n");
    }) && !messages::testflag(1);
}

bool listed(const CurrencyTable &table, const QString &code)
{
    // Slots count from 1. The code is the third to fifth character of an entry, as USD in "01USD",
    // and has to match exactly; parsecur delivers upper case.
    for (int k = 1; k <= LastCurrencySlot; ++k) {
        if (table[k].mid(2, 3) == code)
            return true;
    }
    return false;
}

// The message of the first code not in use, 0 when both are.
int codemessage()
{
    // The "from" code is tested first, so when both fail only its message shows: 1318 for a
    // withdrawn code, 1319 for one in neither table.
    for (const QString *code : {&pv.reqfrom, &pv.reqto}) {
        if (!listed(pv.curinuse, *code))
            return listed(pv.curwithdrawn, *code) ? 1318 : 1319;
    }
    return 0;
}

// The pair of the first request, checked against the list.
Ask pairquestion(Run &run, bool offerstored)
{
    QString a;
    // The stored pair is offered only when both codes are there, in the form "from USD to EUR"
    // that parsecur reads back if left unchanged.
    if (offerstored && !empty(run.storedfrom) && !empty(run.storedto)) {
        if (messages::askbox(a, msgtext(1313), msgtext(1212),
                             QStringLiteral("from ") + run.storedfrom + QStringLiteral(" to ") + run.storedto, 0, 0)
                                 == ui::Outcome::closed)
            return Ask::End;
    } else {
        if (messages::askbox(a, msgtext(1313), msgtext(1212), pairtemplate(), 0, 0) == ui::Outcome::closed)
            return Ask::End;
        if (empty(a))
            return messages::msgask(msgtext(1317), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes ? Ask::Again : Ask::End;
    }
    if (parsecur(a, pv.reqfrom, pv.reqto) == 0) {
        // Asking again starts from the blank template, even when a stored pair was offered first.
        if (messages::msgask(msgtext(1314), ui::vbRetryCancel + ui::vbQuestion, msgtext(97)) == ui::vbRetry)
            return pairquestion(run, false);
        messages::markcancelled();
        return Ask::End;
    }
    if (run.liststate != QLatin1String("o"))
        return Ask::Got;
    const int message = codemessage();
    if (message == 0)
        return Ask::Got;
    if (messages::msgask(msgtext(message), ui::vbOKCancel + ui::vbInformation, msgtext(98)) == 1)
        return pairquestion(run, false);
    messages::markcancelled();
    return Ask::End;
}

// A further pair; a refused answer is asked again.
Ask furtherpair()
{
    // Further pairs are not checked against the currency list. Again leads back to the first
    // question of run_crossrate, where a stored pair is offered once more.
    for (;;) {
        QString a;
        if (messages::askbox(a, msgtext(1313), msgtext(1212), pairtemplate(), 0, 0) == ui::Outcome::closed)
            return Ask::End;
        if (empty(a))
            return messages::msgask(msgtext(1317), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes ? Ask::Again : Ask::End;
        if (parsecur(a, pv.reqfrom, pv.reqto) == 1)
            return Ask::Got;
        if (messages::msgask(msgtext(1314), ui::vbRetryCancel + ui::vbQuestion, msgtext(97)) != ui::vbRetry) {
            messages::markcancelled();
            return Ask::End;
        }
    }
}

} // namespace

void run_crossrate()
{
    Run run;
    run.kind = Kind::Rate;
    startrun(run.kind);
    // The order matters: header needs the stored values that opening reads, and the currency list
    // comes last, once the user and password are settled.
    if (!hostset() || !opening(run) || !header(run) || !currencylist(run))
        return;
    for (;;) {
        const Ask asked = pairquestion(run, true);
        if (asked == Ask::End)
            return;
        if (asked == Ask::Again)
            continue;
        const Loop loop = requests(
            run, QStringLiteral("/xcurrencies.asmx?WSDL"), QStringLiteral("GetRealTimeCrossRate"),
            [] { return QStringList{pv.reqfrom, pv.reqto}; }, [] { return furtherpair(); });
        if (loop == Loop::End)
            return;
        if (loop == Loop::Done)
            break;
    }
    // pv.reqfrom and pv.reqto hold the pair asked last. saveparm(3) reads them from pv itself, so
    // only the user and password are copied.
    if (run.user != run.storeduser || run.password != run.storedpassword || pv.reqfrom != run.storedfrom
        || pv.reqto != run.storedto) {
        pv.newuser = run.user;
        pv.newpassword = run.password;
        saveparm(3);
    }
    datafile(4);
}

} // namespace webservices
