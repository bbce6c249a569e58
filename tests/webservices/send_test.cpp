// The request of the send button and its answer: the envelope on the wire
// with its SOAPAction, values and header, the display of the answer in the
// form, the clipboard and the results table, the question of another
// request, and the bad answers that reach nothing.
#include "tests/webservices/fixture.h"
#include "tests/webservices/wsdltext.h"

#include "editing/addstate.h"
#include "shell/wrappers.h"

#include <QTcpServer>

using webservices::ws;

namespace {

constexpr long Green = 0x00FF00;
// A colour is one number with red in the lowest byte, green times 256 and blue times 65536, so
// this is red 255, green 128, blue 64.
constexpr long Orange = 255 + 128 * 256 + 64 * 65536;
// Serves twice: as the key under which the loopback server finds its answer, and as the SOAPAction
// the request must carry.
const QByteArray Action = "http://tempuri.org/Add";

// Builds the inside of a result element from a flat list of name, value, name, value: {"A", "1",
// "B", "2"} gives <A>1</A><B>2</B>. A name left without a value at the end is dropped, and values
// go in unescaped, so they must already be valid XML text.
QString fields(const QStringList &pairs)
{
    QString inner;
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        inner += QStringLiteral("<%1>%2</%1>").arg(pairs[i], pairs[i + 1]);
    return inner;
}

} // namespace

// Each test gets its own fixture and so its own server, whose request list starts empty. ready()
// brings the form to the point where send() or a direct click on Commandusr(4) can post a request.
class SoapSend : public WebServiceTest {
protected:
    // The results table is a global that outlives a test, so it is emptied on both sides; a column
    // left over would upset the size and column checks.
    void SetUp() override
    {
        WebServiceTest::SetUp();
        editing::ad.soapresults.clear();
    }
    void TearDown() override
    {
        editing::ad.soapresults.clear();
        WebServiceTest::TearDown();
    }
    // Connected to the adding service and walked down to its parts.
    webservices::Feuille12 &ready(const wsdltext::Operation &op = {})
    {
        // The description has to be served before Command5 is clicked, because that click fetches
        // it. This fetch is also the first entry in server.requests().
        server.serve("/adder.wsdl", {wsdltext::make({QStringLiteral("Adder")}, op)});
        webservices::Feuille12 &f = loaded();
        f.Text2.setText(server.url(QStringLiteral("/adder.wsdl")));
        f.Command5.click();
        // Commandusr(0), (1) and (2) are pressed in order, each step building on the one before.
        // The fourth button is pressed apart because it opens a box, whose reply must be queued
        // before the click.
        for (int step = 0; step < 3; ++step)
            f.Commandusr(step).click();
        answer(QStringLiteral("box ok"));
        f.Commandusr(3).click();
        // The first name is the return value and the rest are the parameters with their values;
        // the tests expect intA and intB in the request but not AddResult.
        f.Text1(6).setText(QStringLiteral("AddResult; intA=2; intB=3"));
        // Drops the box recorded while connecting, so that boxTexts() in a test counts just the
        // boxes of the request.
        ui::Script::instance().reset();
        return f;
    }
    // Answers the service with body and presses send; the notice of the
    // clipboard and the question are answered, another request refused
    // with "box no" or accepted with "box yes".
    void send(const QByteArray &body, const QString &next = QStringLiteral("box yes"), int status = 200)
    {
        // The answer is registered afresh on each call, so a test can send different bodies one
        // after the other under the same action.
        testenv::LoopbackServer::Answer a{body};
        a.status = status;
        server.answerAction(Action, a);
        // Replies are used in the order they are queued: the clipboard notice comes first, then
        // the question. A case that opens a single box, such as a fault, clicks the button itself
        // instead of calling send(), which would leave a reply over.
        answer(QStringLiteral("box ok"));
        answer(next);
        form().Commandusr(4).click();
    }
    testenv::LoopbackServer server;
};

TEST_F(SoapSend, TheRequestCarriesTheActionTheValuesAndAHeaderOnlyWithAUser)
{
    webservices::Feuille12 &f = ready();
    struct Row {
        const char *user;
        const char *password;
        const char *header;  // nullptr: no SOAP header at all
    };
    // A password without a user must not produce a header. In the second row the blanks after bob
    // are cut, and &, < and > are escaped while both kinds of quote stay as typed.
    const Row rows[] = {
        {"", "typed", nullptr},
        {"bob  ", "p&<>'\"", "<SOAP-ENV:Header><Header xmlns='http://tempuri.org/'> <Username>bob</Username>"
                             "<Password>p&amp;&lt;&gt;'\"</Password></Header></SOAP-ENV:Header>"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.user);
        // The list already holds the fetch of the description and the requests of earlier rows, so
        // the check is for one more than before, not for a fixed count.
        const std::size_t before = server.requests().size();
        f.Text1(0).setText(QString::fromUtf8(r.user));
        f.Text1(1).setText(QString::fromUtf8(r.password));
        send(wsdltext::answer(QStringLiteral("5")));
        expectScriptClean();
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto &request = requests.back();
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.soapAction, Action);
        EXPECT_TRUE(request.body.contains("<Add xmlns=\"http://tempuri.org/\"><intA>2</intA><intB>3</intB></Add>"))
            << request.body.toStdString();
        EXPECT_FALSE(request.body.contains("AddResult")) << "the return value is not sent";
        EXPECT_FALSE(request.body.contains("encodingStyle"));
        // The negative case looks for the bare word Header anywhere in the body, which rules out
        // both the SOAP-ENV element and the inner one.
        if (r.header)
            EXPECT_TRUE(request.body.contains(r.header)) << request.body.toStdString();
        else
            EXPECT_FALSE(request.body.contains("Header")) << request.body.toStdString();
    }
}

TEST_F(SoapSend, TheAnswerIsShownListedCopiedAndKept)
{
    const QString nl = shell::shell.nl;
    // 25 fields, F1 = 10 up to F25 = 250, are more than the 21 items a column takes, while the
    // list and the clipboard must still show them all.
    QStringList many;
    for (int k = 1; k <= 25; ++k)
        many << QStringLiteral("F%1").arg(k) << QString::number(k * 10);
    struct Row {
        const char *name;
        QByteArray body;
        int status;
        const char *resulttag;
        const char *fault;      // the warning box first, nullptr: none
        const char *label;      // nullptr: message 1216
        long colour;            // 0: as it was
        int lines;              // in List5 and on the clipboard
        const char *clip;       // nullptr: not compared
        const char *item0;
    };
    // Expected labels: a lone value shows as it is, a field named Last is shown with its name, and
    // an error field is joined to the message field by " : " in orange. When no field is picked,
    // message 1216 appears and the colour is left alone. An empty result gives an empty label,
    // also in orange.
    const Row rows[] = {
        {"a simple return value", wsdltext::answer(QStringLiteral("5")), 200, "", nullptr, "5", Green, 1, "5", " = 5"},
        {"three fields found by last",
         wsdltext::answer(fields({QStringLiteral("Symbol"), QStringLiteral("XYZ"), QStringLiteral("Last"),
                                  QStringLiteral("12.5"), QStringLiteral("Date"), QStringLiteral("1/2/2026")})),
         200, "", nullptr, "Last = 12.5", Green, 3, "Symbol = XYZ\nLast = 12.5\nDate = 1/2/2026", "Symbol = XYZ"},
        {"a typed result tag first",
         wsdltext::answer(fields({QStringLiteral("Price"), QStringLiteral("7"), QStringLiteral("Value"),
                                  QStringLiteral("8")})),
         200, "price", nullptr, "Value = 8", Green, 2, nullptr, "Price = 7"},
        {"no tag", wsdltext::answer(fields({QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("2")})),
         200, "", nullptr, nullptr, 0, 2, "A = 1\nB = 2", "A = 1"},
        {"an error field and a message field",
         wsdltext::answer(fields({QStringLiteral("Status"), QStringLiteral("Error occurred"), QStringLiteral("Message"),
                                  QStringLiteral("bad symbol")})),
         200, "", nullptr, "Error occurred : bad symbol", Orange, 2, nullptr, "Status = Error occurred"},
        {"an empty result", wsdltext::answer(QString()), 200, "", nullptr, "", Orange, 0, "", ""},
        {"25 fields", wsdltext::answer(fields(many)), 200, "", nullptr, nullptr, 0, 25, nullptr, "F1 = 10"},
    };
    webservices::Feuille12 &f = ready();
    // Neither green nor orange, and put back before each row, so a label whose colour was not
    // touched can be told from one that was painted.
    constexpr long Before = 0x123456;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        f.Label21.setBackColor(Before);
        f.Text1(7).setText(QString::fromUtf8(r.resulttag));
        // The counter is 0 until the first request, which still counts as number 1. The first row
        // therefore uses column 1 and leaves ncall at 2; the second uses column 2 and leaves it at
        // 3.
        const int call = ws.ncall == 0 ? 1 : ws.ncall;
        if (r.fault)
            answer(QStringLiteral("box ok"));
        send(r.body, QStringLiteral("box yes"), r.status);
        expectScriptClean();
        const QStringList texts = boxTexts();
        ASSERT_EQ(texts.size(), r.fault ? 3 : 2) << texts.join(QLatin1Char('|')).toStdString();
        if (r.fault) {
            EXPECT_EQ(texts[0], QString::fromUtf8(r.fault));
        }
        EXPECT_EQ(texts[texts.size() - 2], msg(1250));
        // The question names the number of the next request, between characters 177 and 178: after
        // the first row it asks about request 2.
        EXPECT_EQ(texts.back(), msg(1229) + QChar(177) + QString::number(call + 1) + QChar(178) + msg(1230));
        EXPECT_EQ(f.Label21.Caption(), r.label ? QString::fromUtf8(r.label) : msg(1216));
        EXPECT_EQ(f.Label21.BackColor(), r.colour ? r.colour : Before);
        EXPECT_EQ(f.List5.ListCount(), r.lines);
        const QString clip = shell::getcliptext();
        // Text3 and the clipboard must hold the same text, whatever the answer was.
        EXPECT_EQ(clip, f.Text3.Text());
        // Lines are separators plus one, so three fields have two separators. An empty text would
        // also count as one line, hence the separate case for zero.
        EXPECT_EQ(r.lines == 0 ? 0 : clip.count(nl) + 1, r.lines);
        if (r.clip) {
            EXPECT_EQ(clip, QString::fromUtf8(r.clip).replace(QLatin1Char('\n'), nl));
        }
        // Column 0 is part of the table but never filled, so after request number call the size is
        // call + 1 and its column has the index call.
        ASSERT_EQ(int(editing::ad.soapresults.size()), call + 1);
        const auto &column = editing::ad.soapresults[std::size_t(call)];
        // A value without a field name is stored with an empty name, which is why the simple
        // answer 5 reads " = 5" here though the label shows just 5.
        EXPECT_EQ(column[0], QString::fromUtf8(r.item0));
        if (r.lines > 0) {
            EXPECT_EQ(column[0], f.List5.List(0));
        }
        // Items 0 to 20 take the first 21 lines, so item 20 holds the 21st field, F21 = 210, and
        // the fields from F22 on do not reach the table.
        EXPECT_EQ(column[20], r.lines >= 21 ? QStringLiteral("F21 = 210") : QString());
        EXPECT_TRUE(column[21].isEmpty()) << "item 21 stays empty";
        EXPECT_EQ(ws.ncall, call + 1);
    }
    EXPECT_TRUE(editing::ad.soapresults[0][0].isEmpty()) << "column 0 stays empty";
    EXPECT_EQ(editing::ad.soapresults[1][0], QStringLiteral(" = 5")) << "earlier columns are kept";
}

// A fault answers no request: after the warning box with its string, the
// result label says that the service answered with a fault, with its code
// and string, in orange; the clipboard, the list and the results table take
// nothing, and no next request is asked.
TEST_F(SoapSend, AFaultIsShownAsAFailedRequest)
{
    // A fault with its code and string, sent below with HTTP status 500. The body must be read
    // despite that status; a 500 with no SOAP body is a connector error instead, as
    // BadAnswersSayWhyAndReachNothing checks.
    const QByteArray fault("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                           "<soap:Body><soap:Fault><faultcode>soap:Client</faultcode><faultstring>boom</faultstring>"
                           "</soap:Fault></soap:Body></soap:Envelope>");
    const struct {
        const char *letter;
        const char *said;
    } rows[] = {
        {"A", "The service answered with a fault (SOAP Fault): soap:Client : boom"},
        {"F", "Le service a répondu par une erreur (SOAP Fault) : soap:Client : boom"},
    };
    webservices::Feuille12 &f = ready();
    testenv::LoopbackServer::Answer a{fault};
    a.status = 500;
    server.answerAction(Action, a);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.letter);
        // The letter picks the language of the label, A for English and F for French, while the
        // fault's own code and string appear unchanged in both.
        shell::shell.langletter = QString::fromLatin1(r.letter);
        ui::Script::instance().reset();
        shell::setcliptext(QStringLiteral("before"));
        // A fault turns a counter of 0 into 1 but does not move it further, so both rows expect 1
        // afterwards.
        const int call = ws.ncall == 0 ? 1 : ws.ncall;
        answer(QStringLiteral("box ok"));
        f.Commandusr(4).click();
        expectScriptClean();
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("boom")});
        EXPECT_EQ(f.Label21.Caption(), QString::fromUtf8(r.said));
        EXPECT_EQ(f.Label21.BackColor(), Orange);
        EXPECT_EQ(f.List5.ListCount(), 0);
        EXPECT_EQ(shell::getcliptext(), QStringLiteral("before"));
        EXPECT_EQ(ws.ncall, call) << "no next request is asked";
        for (const auto &column : editing::ad.soapresults)
            EXPECT_TRUE(column[0].isEmpty());
    }
    // The language letter is global, so it is put back for the tests that follow.
    shell::shell.langletter = QStringLiteral("A");
}

TEST_F(SoapSend, NoToTheNextRequestMovesTheFormToItsUpdateStage)
{
    webservices::Feuille12 &f = ready();
    struct Row {
        const char *curmodule;
        int check;
        bool checkEnabled;
        bool xy;
    };
    // The current module decides the state of the form: filexist and filenew lock Check2 as
    // unchecked or checked and leave Command7 usable, while callfig leaves Check2 grayed but
    // enabled and turns Command7 off.
    const Row rows[] = {{"filexist", ui::vbUnchecked, false, true}, {"filenew", ui::vbChecked, false, true},
                        {"callfig", ui::vbGrayed, true, false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.curmodule);
        // Refusing the next request disables the send button and enables Frame6, so both are set
        // the opposite way before each row; otherwise the second row could not send and its checks
        // would prove nothing.
        f.Commandusr(4).setEnabled(true);
        f.Frame6.setEnabled(false);
        plot::frame::pf.curmodule = QString::fromUtf8(r.curmodule);
        send(wsdltext::answer(QStringLiteral("5")), QStringLiteral("box no"));
        expectScriptClean();
        EXPECT_FALSE(f.Commandusr(4).Enabled());
        EXPECT_TRUE(f.Frame6.Enabled());
        EXPECT_EQ(f.Check2.Value(), r.check);
        EXPECT_EQ(f.Check2.Enabled(), r.checkEnabled);
        EXPECT_EQ(f.Command7.Enabled(), r.xy);
    }
    // ncall is the number of the next request, so three sent requests leave it at 4, even though
    // the user said no each time; sendcount holds the three themselves.
    EXPECT_EQ(ws.ncall, 4);
    EXPECT_EQ(ws.sendcount, 3);
    // The map step after a request marks the table for the add-data program.
    editing::ad.soapmapped.clear();
    answer(QStringLiteral("box ok"));
    f.Commandusr(3).click();
    EXPECT_EQ(editing::ad.soapmapped, QStringLiteral("O"));
}

TEST_F(SoapSend, PartsInTwoNamespacesAreToldOncePerRowBeforeTheRequest)
{
    wsdltext::Operation op;
    // The result now lies in another namespace than the two parameters. The form takes the
    // result's namespace for the request and lists all three in Text1(10), which gives two rows
    // that differ and so two notices.
    op.outputns = QStringLiteral("http://other/");
    webservices::Feuille12 &f = ready(op);
    EXPECT_EQ(ws.soapnamespace, QStringLiteral("http://other/"));
    EXPECT_EQ(f.Text1(10).Text(), QStringLiteral("http://other/-http://tempuri.org/-http://tempuri.org/"));
    // These two replies belong to the notices and must be queued ahead of the two that send()
    // adds, since the notices open first.
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    // A user is needed for a header to be sent at all; the last check reads the namespace from it.
    f.Text1(0).setText(QStringLiteral("bob"));
    send(wsdltext::answer(QStringLiteral("5")));
    expectScriptClean();
    const QStringList texts = boxTexts();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], msg(1209));
    EXPECT_EQ(texts[1], msg(1209));
    EXPECT_EQ(server.requests().size(), 2u) << "the description and one request, after the notices";
    EXPECT_TRUE(server.requests().back().body.contains("<Header xmlns='http://other/'> "));
}

TEST_F(SoapSend, BadAnswersSayWhyAndReachNothing)
{
    webservices::Feuille12 &f = ready();
    // One good request first, so that there is a filled column 1 that the bad answers could
    // damage, and ncall stands at 2.
    send(wsdltext::answer(QStringLiteral("5")));
    ASSERT_EQ(editing::ad.soapresults.size(), 2u);
    const auto kept = editing::ad.soapresults;
    quint16 refused = 0;
    {
        // Port 0 lets the system choose a free port. The listener closes at the end of the block,
        // so nothing answers there and a connection is refused.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        refused = closed.serverPort();
    }
    const QString endpoint = f.Text1(2).Text();
    struct Row {
        const char *name;
        QByteArray body;
        int status;
        int delayMs;
        bool refusedport;
        const char *reason;
    };
    // The size and time rows depend on the limits set below: 5000 digits against 4000 bytes, and a
    // delay of 1500 ms against 400 ms. The document type row is otherwise a good envelope, so the
    // declaration alone causes the refusal.
    const Row rows[] = {
        {"a refused connection", QByteArray(), 200, 0, true, "Connector:"},
        {"an HTTP error without a SOAP body", QByteArray(), 500, 0, false, "Connector:"},
        {"an HTTP error with a page", QByteArray("<html><body>down</body></html>"), 503, 0, false, "HTTP status 503"},
        {"an answer over the limit", wsdltext::answer(QString(5000, QLatin1Char('9'))), 200, 0, false, "larger than"},
        {"a document type declaration",
         "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x \"y\">]>" + wsdltext::answer(QStringLiteral("&x;")), 200, 0,
         false, "document type declaration"},
        {"not a SOAP envelope", QByteArray("<AddResult>5</AddResult>"), 200, 0, false, "not a SOAP envelope"},
        {"no answer in time", wsdltext::answer(QStringLiteral("5")), 200, 1500, false, "no answer within"},
    };
    // The limits are shared by all requests, so they are lowered after the good request and set
    // back to their defaults after the loop.
    soap::httplimits().maxBytes = 4000;
    soap::httplimits().timeoutMs = 400;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        // Clipboard, text box and list each get a known content, so that both overwriting and
        // clearing would be noticed.
        shell::setcliptext(QStringLiteral("before"));
        f.Text3.setText(QStringLiteral("before"));
        f.List5.Clear();
        f.List5.AddItem(QStringLiteral("before"));
        f.Text1(2).setText(r.refusedport ? QStringLiteral("http://127.0.0.1:%1/adder.asmx").arg(refused) : endpoint);
        testenv::LoopbackServer::Answer a{r.body};
        a.status = r.status;
        a.delayMs = r.delayMs;
        server.answerAction(Action, a);
        answer(QStringLiteral("box ok"));
        f.Commandusr(4).click();
        expectScriptClean();
        ASSERT_EQ(boxTexts().size(), 1);
        // The box is message 1214 followed by the particular reason, which tells the rows apart.
        EXPECT_TRUE(boxTexts()[0].startsWith(msg(1214))) << boxTexts()[0].toStdString();
        EXPECT_TRUE(boxTexts()[0].contains(QLatin1String(r.reason))) << boxTexts()[0].toStdString();
        EXPECT_EQ(editing::ad.soapresults, kept);
        EXPECT_EQ(f.List5.ListCount(), 1);
        EXPECT_EQ(f.Text3.Text(), QStringLiteral("before"));
        EXPECT_EQ(shell::getcliptext(), QStringLiteral("before"));
        EXPECT_EQ(ws.ncall, 2) << "the request keeps its number";
        EXPECT_FALSE(messages::cancelled());
    }
    // The form stays usable: the next good answer fills column 2.
    soap::httplimits() = {};
    f.Text1(2).setText(endpoint);
    send(wsdltext::answer(QStringLiteral("9")));
    expectScriptClean();
    // The failed requests used up no number and left no gap: column 2 comes right after column 1.
    ASSERT_EQ(editing::ad.soapresults.size(), 3u);
    EXPECT_EQ(editing::ad.soapresults[2][0], QStringLiteral(" = 9"));
    EXPECT_EQ(f.Label21.Caption(), QStringLiteral("9"));
}

// An envelope with an empty body counts as an answered request, unlike a fault: message 1201 takes
// the place of the clipboard notice, the next request is asked for, and the counter moves on to 2.
TEST_F(SoapSend, AnAnswerWithoutAResultElementSaysSoAndAsksForTheNext)
{
    webservices::Feuille12 &f = ready();
    // An old entry in the list shows that this answer clears it, whereas the bad answers leave the
    // list as it was.
    f.List5.AddItem(QStringLiteral("before"));
    server.answerAction(Action, {QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/>"
                                            "</s:Envelope>")});
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box yes"));
    f.Commandusr(4).click();
    expectScriptClean();
    const QStringList texts = boxTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], msg(1201));
    EXPECT_TRUE(texts[1].startsWith(msg(1229)));
    EXPECT_EQ(f.List5.ListCount(), 0);
    EXPECT_EQ(ws.ncall, 2);
}
