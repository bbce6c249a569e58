/*
 * Steps through a WSDL from services to ports, operations and parts for the form feuille12, then
 * turns the typed parameter text into values on the chosen operation's parts. The levels share the
 * state ws and build on one another in the order reader, service, port, operation, parts, because
 * each enumeration is taken from the item chosen above it. A missing level raises ObjectNotSet,
 * which the selection routines turn into a message and a cleared flag. readparts fills parttable
 * by call index, parseparams fills paramtable by position in the text, and setpartvalues joins the
 * two by row number.
 */
#include "webservices/wsdlchain.h"

#include "webservices/webservices.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/soap/http.h"
#include "platform/soap/wsdl.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/frame.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "webservices/feuille12.h"
#include "webservices/state.h"

#include <charconv>
#include <functional>

namespace webservices {

namespace {

using messages::msgtext;

constexpr int LastRow = 11;

QString info() { return QStringLiteral("information"); }

[[noreturn]] void notset()
{
    runtime::raise(runtime::err::ObjectNotSet);
}

bool namedlikeresult(const QString &name)
{
    return name.contains(QLatin1String("result"), Qt::CaseInsensitive)
           || name.contains(QLatin1String("return"), Qt::CaseInsensitive);
}

// The rows the routines visit: 0 to m - 1.
int visitedrows()
{
    // With partbase 1 a part of call index -1 stands in row 0 and one of index 0 in row 1, so
    // three parts from index -1 on fill rows 0 to 2. Beyond ten parts only rows 0 to 9 are
    // visited.
    return plot::frame::minint(10, ws.partcount);
}

// The pointer shares ownership with owner but points at item, so a chosen service, port or
// operation keeps the reader it came from alive. A null item gives an empty pointer, which named
// tests.
template <class T> std::shared_ptr<T> held(const std::shared_ptr<void> &owner, T *item)
{
    return item ? std::shared_ptr<T>(owner, item) : std::shared_ptr<T>();
}

// The item of that name in an enumeration; error 91 when there is none.
template <class T> std::shared_ptr<T> named(const Walk<T> &items, const QString &name)
{
    std::shared_ptr<T> item = held(items.owner, items.items.Find(name));
    if (!item)
        notset();
    return item;
}

template <class T> Walk<T> walk(const std::shared_ptr<void> &owner, soap::Enumeration<T> items)
{
    return Walk<T>{owner, items};
}

// Like the three functions after it, raises ObjectNotSet when the level above is missing. The
// owner stored with the enumeration is the item above, so ownership leads from the parts back to
// the reader.
void takeservices()
{
    if (!ws.reader)
        notset();
    ws.services = walk<soap::WsdlService>(ws.reader, ws.reader->GetSoapServices());
}

void takeports()
{
    if (!ws.service)
        notset();
    ws.ports = walk<soap::WsdlPort>(ws.service, soap::ports(*ws.service));
}

void takeoperations()
{
    if (!ws.port)
        notset();
    ws.operations = walk<soap::WsdlOperation>(ws.port, soap::operations(*ws.port));
}

void takeparts()
{
    if (!ws.operation)
        notset();
    ws.parts = walk<soap::WsdlPart>(ws.operation, soap::parts(*ws.operation));
}

// One level of the selection chain.
struct Level {
    // The count and the flag are references into ws, so selectat sees the count of the latest
    // listing and its change of the flag lands in the shared state.
    std::int16_t &count;
    std::int16_t &selected;
    ui::ListBox &list;
    ui::TextBox &field;
    int blinktarget;
    // The name is appended to the list by a selection from the name field
    // (services and ports) rather than written to the field (operations).
    bool appendname;
    std::function<void()> takeafresh;
    // Selects the item of that name; error 91 when there is none.
    std::function<void(const QString &)> choose;
    // Called only after choose has succeeded, since it reads through the pointer to the chosen
    // item.
    std::function<QString()> documentation;
};

// The selection routines' handler: 91 says a level above is missing and
// clears this level's flag; any other failure has the general box. The
// buttons are not enabled after a failure.
void selecthandler(std::int16_t &selected, const std::function<void()> &body)
{
    try {
        body();
        // Reached also when the body selects nothing, so that a flag cleared by selectat turns off
        // the buttons further along.
        soapbuttons();
    } catch (const runtime::vberror &error) {
        if (error.number() == runtime::err::ObjectNotSet) {
            messages::msgbox(0, msgtext(1201), ui::vbCritical, info());
            selected = 0;
        } else {
            messages::msgbox(0, msgtext(113), ui::vbQuestion, msgtext(98));
        }
    }
}

// Selects at one level: mode 0 after a listing, 1 by the name field, 2 by
// the clicked line. True when an item was selected.
bool selectat(const Level &level, int mode)
{
    Feuille12 &form = feuille12();
    QString name;
    switch (mode) {
    case 0:
        // A listing selects by itself only when it found exactly one item. With none or several
        // the list blinks and the choice is left to the user. The enumeration of the listing is
        // still current, so this mode does not take it afresh.
        if (level.count != 1) {
            form.blink_select(level.blinktarget);
            level.selected = 0;
            return false;
        }
        name = level.list.List(0);
        level.choose(name);
        level.field.setText(name);
        break;
    case 1:
        level.takeafresh();
        name = level.field.Text().trimmed();
        // An unknown name raises here, before the list or the field is changed; selecthandler then
        // clears the flag.
        level.choose(name);
        if (level.appendname)
            level.list.AddItem(name);
        else
            level.field.setText(name);
        break;
    default:
        level.takeafresh();
        name = level.list.Text().trimmed();
        level.choose(name);
        level.field.setText(name);
        form.blink_select(0);
        break;
    }
    level.selected = -1;
    form.Label13.setCaption(level.documentation());
    return true;
}

// The text of a number as a request carries it: "." and the shortest
// digits that read back as the same value.
template <class T> QString numbertext(T value)
{
    // The type matters: the float nearest 0.1 gives "0.1", while the same value widened to double
    // would give "0.10000000149011612". 64 characters hold the shortest form of either, so the
    // result's error code is not tested.
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QString::fromLatin1(digits, int(end - digits));
}

// Turns a runtime error of the load into false with its text and number. On success both outputs
// keep what they held.
bool loadonce(QString &failure, int &number)
{
    try {
        ws.reader->Load(ws.wsdlurl, QString());
        return true;
    } catch (const runtime::vberror &error) {
        failure = error.description();
        number = error.number();
        return false;
    }
}

// The connector had no answer within its time-out: the service is not
// there, or does not answer, and asking again would only double the wait.
bool unanswered(int number)
{
    return number == int(soap::ConnectorTimeout);
}

QString unansweredwords()
{
    // Rounds up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, and 2000 ms also gives 2.
    const int seconds = (soap::httplimits().timeoutMs + 999) / 1000;
    return shell::french() ? QString::fromUtf8("Le service n'a pas répondu dans les %1 secondes.").arg(seconds)
                           : QStringLiteral("The service did not answer within %1 seconds.").arg(seconds);
}

} // namespace

WsdlLoad loadwsdl(QString &failure, int &number)
{
    if (loadonce(failure, number))
        return WsdlLoad::First;
    // number still belongs to the first failure here. The second try overwrites both outputs only
    // when it fails too, so after Second they describe the first failure.
    if (!unanswered(number) && loadonce(failure, number))
        return WsdlLoad::Second;
    return WsdlLoad::Failed;
}

QString loadfailure(const QString &failure, int number)
{
    const QString nl = shell::shell.nl;
    // A description unreadable from its first line is most likely no
    // service at all (1249); either box says what the reader refused.
    if (failure.contains(QLatin1String("Parser failed at linenumber 1")))
        return msgtext(1249) + nl + failure;
    if (unanswered(number))
        return msgtext(1203) + nl + unansweredwords();
    return msgtext(1203) + nl + failure + nl + QString::number(number);
}

void newwsdlreader()
{
    // Released first, so that a failing constructor leaves no reader and the next takeservices
    // raises ObjectNotSet instead of listing from the old one. Items chosen earlier still hold the
    // old reader through their owners.
    ws.reader.reset();
    try {
        ws.reader = std::make_shared<soap::WSDLReader>();
    } catch (const std::exception &error) {
        messages::msgbox(0, QString::fromLocal8Bit(error.what()) + messages::ops.errwheretext + QLatin1String(". ")
                                + msgtext(1251),
                         ui::vbCritical, msgtext(98));
        ++messages::ops.opcount;
        messages::markcancelled();
        messages::abortop();
    }
}

void soapbuttons()
{
    Feuille12 &form = feuille12();
    const bool reached[5] = {ws.wsdlconnected != 0, ws.svcselected != 0, ws.portselected != 0, ws.opselected != 0,
                             ws.partcount > 0};
    for (int i = 0; i < 5; ++i)
        form.Commandusr(i).setEnabled(false);
    // Stops at the first level not reached. With a connection and a service but no port, buttons 0
    // and 1 are enabled and 2 to 4 stay off, even if the operation's flag is still set from
    // before.
    for (int i = 0; i < 5 && reached[i]; ++i)
        form.Commandusr(i).setEnabled(true);
}

// --- listings --------------------------------------------------------------------

void listservices()
{
    Feuille12 &form = feuille12();
    ws.servicecount = 0;
    // Without a reader this raises ObjectNotSet to the caller, as no handler stands here; the
    // count is already 0 by then.
    takeservices();
    int fetched = 0;
    while (soap::WsdlService *service = ws.services.items.Next(fetched)) {
        form.List1.AddItem(service->Name);
        ++ws.servicecount;
    }
    soaptables();
    selectservice(0);
}

void listports()
{
    try {
        Feuille12 &form = feuille12();
        ws.portcount = 0;
        // A missing service is no error here: the listing ends without a message and with a count
        // of 0.
        if (!ws.service)
            return;
        takeports();
        int fetched = 0;
        while (soap::WsdlPort *port = ws.ports.items.Next(fetched)) {
            form.List2.AddItem(port->Name);
            ++ws.portcount;
        }
        selectport(0);
    } catch (const runtime::vberror &error) {
        if (error.number() == runtime::err::ObjectNotSet)
            messages::msgbox(0, msgtext(1201), ui::vbCritical, info());
    }
}

void listoperations()
{
    Feuille12 &form = feuille12();
    ws.operationcount = 0;
    // Ends as listports does when the level above is missing, but a runtime error raised by the
    // enumeration goes on to the caller.
    if (!ws.port)
        return;
    takeoperations();
    int fetched = 0;
    while (soap::WsdlOperation *operation = ws.operations.items.Next(fetched)) {
        form.List3.AddItem(operation->Name);
        ++ws.operationcount;
    }
    selectoperation(0);
}

// --- selections ------------------------------------------------------------------

void selectservice(int mode)
{
    Feuille12 &form = feuille12();
    // The initialisers follow the member order of Level. The handler runs its body before this
    // function returns, so the body can hold level by reference.
    const Level level{ws.servicecount,
                      ws.svcselected,
                      form.List1,
                      form.Text1(3),
                      1,
                      true,
                      [] {
                          if (ws.reader)
                              ws.reader->LoadOnServer = false;
                          takeservices();
                      },
                      [](const QString &name) { ws.service = named(ws.services, name); },
                      [] { return ws.service->Documentation; }};
    selecthandler(ws.svcselected, [&] { selectat(level, mode); });
}

// Requests go to the address that the WSDL names for the chosen port, which
// may be another than the WSDL's own. It is kept apart from the service URL,
// which stays the WSDL's location, so that a saved parameter file connects
// again; an empty address sends to the service URL.
void portendpoint()
{
    ws.portaddress = ws.port ? ws.port->Address.trimmed() : QString();
}

void selectport(int mode)
{
    Feuille12 &form = feuille12();
    const Level level{ws.portcount,
                      ws.portselected,
                      form.List2,
                      form.Text1(4),
                      2,
                      true,
                      [] { takeports(); },
                      [](const QString &name) { ws.port = named(ws.ports, name); },
                      [] { return ws.port->Documentation; }};
    selecthandler(ws.portselected, [&] {
        // portendpoint reads ws.port, so it runs only once selectat has stored the chosen port
        // there.
        if (selectat(level, mode))
            portendpoint();
    });
}

void selectoperation(int mode)
{
    Feuille12 &form = feuille12();
    const Level level{ws.operationcount,
                      ws.opselected,
                      form.List3,
                      form.Text1(5),
                      3,
                      false,
                      [] { takeoperations(); },
                      [](const QString &name) { ws.operation = named(ws.operations, name); },
                      [] { return ws.operation->Documentation; }};
    selecthandler(ws.opselected, [&] {
        // Without a selection ws.operation may be null or still the earlier one, so its action
        // must not be read.
        if (!selectat(level, mode))
            return;
        ws.soapaction = ws.operation->SoapAction;
        form.Text1(9).setText(ws.soapaction);
    });
}

// --- parts -----------------------------------------------------------------------

void soaptables()
{
    // Empties the typed values along with the parts. tablesready -1 then tells soapinit and
    // parseparams that the tables need no further setup.
    ws.partbase = 1;
    ws.paramtext = {};
    ws.parttable = {};
    ws.paramtable = {};
    ws.tablesready = -1;
}

void mapparts()
{
    // Set to 0 before takeparts, which raises to the caller when no operation is chosen; the next
    // soapbuttons then keeps the last button off.
    ws.partcount = 0;
    takeparts();
    readparts();
    showparts(0);
}

// Every reading starts from empty tables, so that nothing of the parts of
// an earlier operation stays behind.
void readparts()
{
    soaptables();
    QString summary;
    int counter = 0;
    int fetched = 0;
    // Earlier readings run the enumeration to its end, and setpartvalues does so too, so it has to
    // go back to the start.
    ws.parts.items.Reset();
    while (soap::WsdlPart *part = ws.parts.items.Next(fetched)) {
        // With partbase 1 the call indexes -1 to 10 fit rows 0 to 11. Index 11 would give row 12,
        // so that part is skipped and not counted in partcount either.
        const int c = part->CallIndex;
        const int r = c + ws.partbase;
        // A part beyond the table's last row cannot be given a value.
        if (r < 0 || r > LastRow)
            continue;
        ws.parttable[r][1] = part->ElementName;
        ws.parttable[r][2] = part->ElementType;
        ws.parttable[r][3] = part->Namespace;
        if (namedlikeresult(part->ElementName))
            ws.resultindex = std::int16_t(c);
        // Starting from an empty soapnamespace, parts with the namespaces a, a and b give the
        // summary "a-b". A differing namespace is added each time it occurs, so a, b, b gives
        // "a-b-b".
        if (ws.soapnamespace.isEmpty()) {
            ws.soapnamespace = part->Namespace;
            summary = part->Namespace;
        } else if (part->Namespace != ws.soapnamespace) {
            summary += QLatin1Char('-') + part->Namespace;
        }
        ++counter;
    }
    ws.partcount = std::int16_t(counter);
    feuille12().Text1(10).setText(summary);
}

void showparts(int)
{
    Feuille12 &form = feuille12();
    QString text;
    const int last = visitedrows() - 1;
    for (int r = 0; r <= last; ++r) {
        const QString &name = ws.parttable[r][1];
        if (name.isEmpty())
            continue;
        // The separator depends on the row. Rows 0 to 2 holding Result, a and b give "Result; a;
        // b", and parseparams later assigns the entries to rows by their position in this text.
        text += name + (r < last ? QStringLiteral("; ") : QString());
        form.List4.AddItem(name + QLatin1String(", ") + ws.parttable[r][2]);
    }
    form.Text1(6).setText(text);
    messages::msgbox(0, msgtext(1205), ui::vbInformation, info());
}

void loadparts()
{
    try {
        // Reads the parts as mapparts does but without showparts, so the parameter text in
        // Text1(6) and the list stay as they are.
        takeparts();
        readparts();
        soapbuttons();
    } catch (const runtime::vberror &error) {
        if (error.number() == runtime::err::ObjectNotSet)
            messages::msgbox(0, msgtext(1201), ui::vbCritical, info());
    }
}

void soapinit()
{
    if (ws.tablesready == 0)
        soaptables();
    const std::function<void()> steps[] = {[] { selectservice(1); }, [] { selectport(1); },
                                           [] { selectoperation(1); }, [] { loadparts(); }};
    // The order matters, since each step looks up its name under the item selected by the step
    // before. Field 3 runs steps[0], the service, and field 6 runs steps[3], the parts; a field
    // whose change counter is 0 is passed over.
    for (int field = 3; field <= 6; ++field) {
        if (ws.soacounts[field] >= 1)
            steps[field - 3]();
    }
}

// --- the parameter text ------------------------------------------------------------

namespace {

// The entries of the text: each up to a ";" unchanged, the last trimmed.
QStringList entriesof(const QString &text)
{
    // split gives at least one entry even for an empty text, so back() is valid. "a=1; b=2; c=3 "
    // becomes "a=1", " b=2" and "c=3": the blank before b stays.
    QStringList entries = text.split(QLatin1Char(';'));
    entries.back() = entries.back().trimmed();
    return entries;
}

int digitcount(const QString &text)
{
    int count = 0;
    for (const QChar c : text)
        count += c.isDigit() ? 1 : 0;
    return count;
}

// Returns false so that parseentry can refuse an entry in one statement; the parseerr it sets is
// what stops setpartvalues.
bool refuse(int message, int style)
{
    messages::msgbox(0, msgtext(message), std::int16_t(style), info());
    ws.parseerr = -1;
    return false;
}

// One row of the parameter table from its entry; false when the text is
// refused.
bool parseentry(int r, const QString &entry)
{
    // Only the first "=" divides the entry: "a=b=c" gives the name "a" and the value "b=c".
    const int equals = int(entry.indexOf(QLatin1Char('=')));
    if (equals >= 0) {
        ws.paramtable[r][1] = entry.left(equals);
        QString value = entry.mid(equals + 1);
        const bool numeric = shell::isnumtext(value) == -1;
        ws.paramtable[r][2] = value;
        const bool separators = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('.'));
        if (!numeric && separators && digitcount(value) >= value.size() - 2
            && messages::msgask(msgtext(1232), ui::vbYesNo + ui::vbInformation, info()) != ui::vbYes) {
            ws.parseerr = -1;
            return false;
        }
        return true;
    }
    // An empty entry is accepted in any row and leaves that row empty. Other text without "=" is
    // accepted only in row 0, and only when it is named like a result.
    if (entry.isEmpty())
        return true;
    if (r > 0)
        return refuse(1206, 16);
    if (!namedlikeresult(entry))
        return refuse(1231, 16);
    ws.paramtable[0][1] = entry;
    ws.paramtable[0][2] = QStringLiteral("0");
    return true;
}

} // namespace

void parseparams()
{
    if (ws.tablesready == 0)
        soaptables();
    ws.parseerr = 0;
    const QString text = feuille12().Text1(6).Text();
    // Even a single entry needs the separator: "a=1" is refused here, while "a=1;" goes on as two
    // entries, the second empty.
    if (!text.contains(QLatin1Char(';'))) {
        messages::msgbox(0, msgtext(1239) + QLatin1String("';'"), ui::vbExclamation, info());
        ws.parseerr = -1;
        return;
    }
    const QStringList entries = entriesof(text);
    // Twelve entries fit rows 0 to 11. The test must come before the copy into paramtext, which
    // has no row for a thirteenth; a closing ";" counts as one more, empty entry.
    if (entries.size() > LastRow + 1) {
        refuse(236, 48);
        return;
    }
    // Each parse starts from an empty parameter table: no value of an
    // earlier text is sent.
    ws.paramtext = {};
    ws.paramtable = {};
    for (int r = 0; r < int(entries.size()); ++r)
        ws.paramtext[r] = entries[r];
    // Entries beyond the visited rows are copied but not parsed: with two parts read, a third
    // entry has no effect. A refusal leaves the rows before it filled, so callers must test
    // parseerr and not the table.
    for (int r = 0; r < visitedrows(); ++r) {
        if (!parseentry(r, ws.paramtext[r]))
            return;
    }
}

bool typedvalue(const QString &type, const QString &text, QString &value, bool &range)
{
    range = false;
    QString normal = text;
    // Text that is not a number is passed on unchanged whatever the type; the type decides only
    // how a number is written.
    if (shell::isnumtext(normal) != -1) {
        value = text;
        return true;
    }
    try {
        // A string part keeps the text it was given, so "007" does not become "7". A number for a
        // type not named in this chain gets no value, with range left false.
        if (type == QLatin1String("string"))
            value = text;
        else if (type == QLatin1String("int") || type == QLatin1String("long"))
            value = QString::number(runtime::CLng(normal));
        else if (type == QLatin1String("integer"))
            value = QString::number(runtime::CInt(normal));
        else if (type == QLatin1String("float") || type == QLatin1String("double"))
            value = numbertext(runtime::CDbl(normal));
        else if (type == QLatin1String("single"))
            value = numbertext(runtime::CSng(normal));
        else
            return false;
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::Overflow)
            throw;
        // The conversion raised before value was assigned, so value stays as the caller left it.
        range = true;
        return false;
    }
    return true;
}

void setpartvalues()
{
    parseparams();
    // After a refused text the parts are not touched; the caller learns of it from parseerr.
    if (ws.parseerr == -1)
        return;
    if (!ws.operation)
        return;
    ws.parts.items.Reset();
    // Clears the operation's own parts, including those without a row in the table, so that none
    // carries a value from an earlier request.
    for (soap::WsdlPart &part : ws.operation->Parts) {
        part.hasValue = false;
        part.Value.clear();
    }
    int fetched = 0;
    while (soap::WsdlPart *part = ws.parts.items.Next(fetched)) {
        for (int r = 0; r < visitedrows(); ++r) {
            // Row r holds call index r - 1, so with resultindex -1 row 0 is left out and the
            // result gets no value. The first other row with the part's element name supplies it.
            if (ws.parttable[r][1] != part->ElementName || r - 1 == ws.resultindex)
                continue;
            bool range = false;
            part->hasValue = typedvalue(part->ElementType, ws.paramtable[r][2], part->Value, range);
            // An overflow ends the whole pass: parts already handled keep their values, later ones
            // have none, and parseerr is -1.
            if (range) {
                refuse(236, 48);
                return;
            }
            break;
        }
    }
}

} // namespace webservices
