// The provider commands run on the loopback server as the provider: quotes
// and cross rates with the identification asked or read, the header the
// server receives, the results table, the checks of the answers and of the
// currencies, the parameter file saved, and the end in the add-data
// program.
#include "tests/webservices/fixture.h"

#include "dataset/dates.h"
#include "editing/addstate.h"
#include "messages/inputbox.h"
#include "plot/window/window.h"
#include "surfaces/registry.h"
#include "tests/common/testenv.h"
#include "tests/webservices/wsdltext.h"
#include "webservices/links.h"
#include "webservices/provider.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTcpServer>
#include <QTimer>

using webservices::pv;

namespace {

// One distinctive text for each test, so that a search through files and boxes can tell where the
// password went.
const QString Password = QStringLiteral("pw-SECRET-77");

// The same pairs build the server's answer and the expected table, so the two cannot drift apart.
const std::vector<std::pair<QString, QString>> &quoteitems()
{
    static const std::vector<std::pair<QString, QString>> items = {
        {QStringLiteral("Outcome"), QStringLiteral("Success")}, {QStringLiteral("Symbol"), QStringLiteral("MSFT")},
        {QStringLiteral("Last"), QStringLiteral("25.5")},       {QStringLiteral("Date"), QStringLiteral("12/15/2026")},
        {QStringLiteral("Time"), QStringLiteral("10:00")}};
    return items;
}

// The masks of the input box's entry while it is shown, by its prompt.
class MaskWatch {
public:
    // The box is open only while the command runs, so a timer looks at it every 5 ms from the
    // event loop. The lambda holds this, so the object must outlive its timer, which as a member
    // it does.
    MaskWatch()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            messages::feuille13 &box = messages::feuille13::instance();
            // Filed by prompt, because the same box instance serves user name, password and symbol
            // in turn. A prompt shown again replaces its earlier entry.
            if (box.Visible())
                seen_[box.Text1.Text()] = box.Text2.PasswordChar();
        });
        timer_.start();
    }
    // Returns a copy, so asking for a prompt with [] adds nothing to the watcher's own map.
    std::map<QString, QString> seen() const { return seen_; }

private:
    QTimer timer_;
    std::map<QString, QString> seen_;
};

} // namespace

// Runs the commands against a local server that offers two services, one for quotes and one for
// the currency list and rates. The script answers the forms, kept holds the passwords, and the
// progajout link records what would go to the add-data program.
class Provider : public WebServiceTest {
protected:
    void SetUp() override
    {
        WebServiceTest::SetUp();
        pv = {};
        dataset::dates = {};
        editing::ad.soapresults.clear();
        // The main plot window made, so that its picture is surface 11.
        plot::window::mainplot();
        surfaces::setFormMaker(120, [](int) -> ui::Form * { return &webservices::feuille12(); });
        shell::shell.tempdir = QStringLiteral("c:\\temp\\z312");
        // The currency list is written to this folder during a cross-rate run, so it must exist
        // before the command starts.
        QDir().mkpath(drives.native(QStringLiteral("temp/z312")));
        secrets::setstore(std::make_unique<FakeStore>(kept));
        // The commands take the provider's address from this setting, which is how they reach the
        // loopback server.
        companion::writeKey(webservices::ProviderHostKey, 0, server.url(QString()));
        // The parameters are declared in the order the request body is later expected to have:
        // Exchange, Symbol, Extended.
        server.serve("/xRealTime.asmx?WSDL",
                     {wsdltext::provider(server.url(QStringLiteral("/xRealTime.asmx")),
                                   {{QStringLiteral("GetRealQuote"),
                                     {QStringLiteral("Exchange"), QStringLiteral("Symbol"), QStringLiteral("Extended")}}})});
        // One service carries both operations: listcurrencies takes no parameters of its own,
        // while the rate takes From and To.
        server.serve("/xcurrencies.asmx?WSDL",
                     {wsdltext::provider(server.url(QStringLiteral("/xcurrencies.asmx")),
                                   {{QStringLiteral("listcurrencies"), {}},
                                    {QStringLiteral("GetRealTimeCrossRate"), {QStringLiteral("From"), QStringLiteral("To")}}})});
        // The results are copied at the moment of the call, so a test sees what the add-data
        // program would have found, whatever happens to the table later.
        webservices::links.progajout = [this](const QString &mode) {
            ajoutmode = mode;
            ajoutresults = editing::ad.soapresults;
        };
    }
    void TearDown() override
    {
        // The link holds a lambda with a pointer to this fixture, so it is dropped before the
        // fixture goes.
        webservices::links = {};
        WebServiceTest::TearDown();
    }
    // The presentation read, No to the parameter file, the user and the
    // password typed.
    static void opening(bool identity = true)
    {
        answer(QStringLiteral("click Feuille3.Commande1"));
        answer(QStringLiteral("type Feuille3.Texte2 n"));
        answer(QStringLiteral("click Feuille3.Commande1"));
        if (!identity)
            return;
        typed(QStringLiteral("alice"));
        // Keeps the password box open for 60 ms, about twelve ticks of the 5 ms timer, so that
        // MaskWatch is sure to see it.
        answer(QStringLiteral("sleep 60"));
        typed(Password);
    }
    // A run of one rate, No to the summary, the save and the data file.
    static void onerate(const QString &pair)
    {
        opening();
        typed(pair);
        for (int k = 0; k < 3; ++k)
            answer(QStringLiteral("box no"));
    }
    static void typed(const QString &text)
    {
        // Queues two steps, the text and the button that accepts it. Nothing happens until the
        // command runs and asks.
        answer(QStringLiteral("type feuille13.Text2 ") + text);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    // Picks the requests of one operation in the order they arrived, which leaves out the fetches
    // of the service description and calls of other operations.
    std::vector<testenv::LoopbackServer::Request> posts(const QByteArray &action) const
    {
        std::vector<testenv::LoopbackServer::Request> found;
        for (const auto &r : server.requests()) {
            if (r.soapAction == action)
                found.push_back(r);
        }
        return found;
    }
    // No file of the test's folders and no box holds the password.
    void expectPasswordNowhere()
    {
        for (const QString &root : {dir.path(), drives.path()}) {
            QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                EXPECT_FALSE(readAll(file).contains(Password.toLatin1())) << file.toStdString();
            }
        }
        for (const QString &text : boxTexts())
            EXPECT_FALSE(text.contains(Password));
    }
    testenv::DriveRoot drives;
    testenv::LoopbackServer server{200};
    std::map<QString, QString> kept;
    QString ajoutmode;
    std::vector<std::array<QString, 22>> ajoutresults;
};

// Three quotes in one run. The whole script is queued before the run, so its lines must stand in
// the order in which the command asks.
TEST_F(Provider, AQuoteRunAsksAllAndSavesTheIdentificationWithoutThePassword)
{
    server.answerAction("http://tempuri.org/GetRealQuote", {wsdltext::result(QStringLiteral("GetRealQuote"), quoteitems())});
    const QString uid = path(QStringLiteral("quote.uid"));
    // Made before the run, so that its timer is already going when the first box opens.
    MaskWatch watch;
    opening();
    typed(QStringLiteral("MSFT"));
    answer(QStringLiteral("box yes"));  // another quote
    typed(QStringLiteral("IBM"));
    answer(QStringLiteral("box yes"));
    typed(QStringLiteral("AAPL"));
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box yes"));  // save the parameters
    answer(QStringLiteral("dialog ") + uid);
    answer(QStringLiteral("box no"));  // no data file
    webservices::run_quote();
    expectScriptClean();
    EXPECT_FALSE(cancelled());

    EXPECT_EQ(watch.seen()[msg(1211)], QStringLiteral("*")) << "the password is masked";
    EXPECT_EQ(watch.seen()[msg(1210)], QString()) << "the user name is not";
    const auto requests = posts("http://tempuri.org/GetRealQuote");
    ASSERT_EQ(requests.size(), 3u);
    const char *symbols[] = {"MSFT", "IBM", "AAPL"};
    for (std::size_t k = 0; k < requests.size(); ++k) {
        SCOPED_TRACE(symbols[k]);
        const QByteArray &body = requests[k].body;
        EXPECT_TRUE(body.contains("<Username>alice</Username><Password>" + Password.toLatin1() + "</Password>"));
        // The script is never asked for Exchange or Extended, so the command has to supply INET
        // and false itself.
        EXPECT_TRUE(body.contains(QByteArray("<Exchange>INET</Exchange><Symbol>") + symbols[k] + "</Symbol><Extended>false</Extended>"));
    }
    const auto &results = editing::ad.soapresults;
    // Slot 0 stays empty and the answers start at 1, so three quotes give four rows.
    ASSERT_EQ(results.size(), 4u);
    for (std::size_t q = 1; q <= 3; ++q) {
        SCOPED_TRACE(q);
        for (std::size_t i = 0; i < 22; ++i) {
            // An answer has five items, so places 0 to 4 read like "Last = 25.5" and the other 17
            // of the 22 must be empty.
            const QString expected = i < 5 ? quoteitems()[i].first + QStringLiteral(" = ") + quoteitems()[i].second : QString();
            EXPECT_EQ(results[q][i], expected);
        }
    }
    EXPECT_EQ(results[0], (std::array<QString, 22>{}));
    // The last summary lists the three answers.
    const QStringList boxes = boxTexts();
    ASSERT_GE(boxes.size(), 3);
    // The first three boxes are the summaries, one after each quote. Each lists all answers so
    // far, so the first has one "Last = 25.5" and the third has three outcomes.
    const QString &last = boxes[2];
    EXPECT_EQ(last.count(QStringLiteral("Outcome = Success")), 3);
    EXPECT_TRUE(last.endsWith(msg(1217)));
    EXPECT_EQ(boxes[0].count(QStringLiteral("Last = 25.5")), 1);

    const QByteArray bytes = readAll(uid);
    ASSERT_EQ(bytes.size(), 152);
    EXPECT_EQ(bytes.left(50), QByteArray("alice").leftJustified(50, ' '));
    EXPECT_EQ(bytes.mid(50, 20), QByteArray(20, '\0'));
    // The tag and the symbol field together, 2 + 30 bytes. The file gets MSFT, the first symbol of
    // the run, and not AAPL, the last.
    EXPECT_EQ(bytes.mid(70, 32), QByteArray("SYMSFT").leftJustified(32, ' '));
    EXPECT_EQ(kept[QStringLiteral("uid:") + QFileInfo(uid).absoluteFilePath()], Password);
    expectPasswordNowhere();
}

// A parameter file whose user, password and symbol are used as they are. With nothing new in the
// identification, only the date format chosen in the add-data program gives a reason to save.
TEST_F(Provider, AnUnchangedIdentificationIsNotSavedButANewDateFormatIs)
{
    server.answerAction("http://tempuri.org/GetRealQuote", {wsdltext::result(QStringLiteral("GetRealQuote"), quoteitems())});
    const QString uid = path(QStringLiteral("kept.uid"));
    // 50 + 20 + 82 bytes make the 152 of a record; the 82 hold tag, symbol, xyfields and datefmt,
    // the last two being only spaces.
    const QByteArray before =
        QByteArray("bob").leftJustified(50, ' ') + QByteArray(20, '\0') + QByteArray("SYIBM").leftJustified(82, ' ');
    writeAll(uid, before);
    // Planted under the file's key, so the password is found there and the script has no line for
    // typing it.
    kept[QStringLiteral("uid:") + QFileInfo(uid).absoluteFilePath()] = Password;
    // Takes the place of the fixture's link and plays a user who picks another date format there.
    // It runs before the last save question, which is why that question can appear.
    webservices::links.progajout = [this](const QString &mode) {
        ajoutmode = mode;
        dataset::dates.datefmtchosen = QStringLiteral("3");
    };
    answer(QStringLiteral("click Feuille3.Commande1"));
    answer(QStringLiteral("type Feuille3.Texte2 y"));
    answer(QStringLiteral("click Feuille3.Commande1"));
    answer(QStringLiteral("dialog ") + uid);
    answer(QStringLiteral("click feuille13.commande1"));  // the stored symbol as it is offered
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box yes"));  // the data file
    answer(QStringLiteral("box yes"));  // the date format saved
    webservices::run_quote();
    expectScriptClean();
    const auto requests = posts("http://tempuri.org/GetRealQuote");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].body.contains("<Username>bob</Username><Password>" + Password.toLatin1() + "</Password>"));
    EXPECT_TRUE(requests[0].body.contains("<Symbol>IBM</Symbol>"));
    EXPECT_EQ(ajoutmode, QStringLiteral("crtime"));
    const QStringList boxes = boxTexts();
    // The file dialog counts as the first text and the summary as the second, so the data file
    // question is number 2 and the save question number 3.
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes[2], msg(1246));
    EXPECT_EQ(boxes[3], msg(1240) + QLatin1Char(' ') + msg(1242)) << "only the curve settings are offered";
    // Only the 25 bytes of datefmt at 127 may differ; user, symbol and the zero password bytes
    // must come back as they were.
    QByteArray after = before;
    after.replace(127, 25, QByteArray("3").leftJustified(25, ' '));
    EXPECT_EQ(readAll(uid), after);
}

// An outcome containing "error" in any case counts as a failure. Yes asks for the symbol again,
// and No ends the command as cancelled.
TEST_F(Provider, AnAnswerReportingAnErrorIsShownWithItsCauseAndRetried)
{
    server.answerAction("http://tempuri.org/GetRealQuote",
                        {wsdltext::result(QStringLiteral("GetRealQuote"), {{QStringLiteral("Outcome"), QStringLiteral("No such symbol ERROR 7")},
                                                                   {QStringLiteral("Symbol"), QStringLiteral("XYZ")}})});
    opening();
    // An empty symbol is caught before anything is sent, which is why only two requests are
    // counted below for three entries.
    answer(QStringLiteral("click feuille13.commande1"));  // no symbol
    answer(QStringLiteral("box yes"));                     // 1317: asked again
    typed(QStringLiteral("XYZ"));
    answer(QStringLiteral("box yes"));  // retry
    typed(QStringLiteral("XYZ"));
    answer(QStringLiteral("box no"));
    webservices::run_quote();
    expectScriptClean();
    EXPECT_TRUE(cancelled());
    EXPECT_EQ(posts("http://tempuri.org/GetRealQuote").size(), 2u);
    // The cause is the outcome's text up to the word: "No such symbol ERROR 7" is cut before
    // ERROR, and the space in front of it stays.
    const QString expected = msg(1243) + shell::shell.nl + msg(1244) + QStringLiteral("No such symbol ");
    EXPECT_EQ(boxTexts(), (QStringList{msg(1317), expected, expected}));
    // A refused answer must not leave its items in the table, or they would be offered as data.
    EXPECT_EQ(editing::ad.soapresults[1], (std::array<QString, 22>{}));
}

// Three ways for an exchange to fail: no connection, an HTTP status, and an answer with a document
// type declaration. Each must end in a single box, and the add-data program must not be called.
TEST_F(Provider, AFailedExchangeShowsMessage113WithItsCauseAndOffersNoData)
{
    quint16 closed = 0;
    {
        // Listening for a moment gets a port number from the system. The probe is closed at the
        // end of the block, so a connection to that port is then refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closed = probe.serverPort();
    }
    struct Row {
        const char *name;
        QString host;
        testenv::LoopbackServer::Answer answer;
        const char *cause;
    };
    const Row rows[] = {
        {"nothing listens", QStringLiteral("http://127.0.0.1:%1").arg(closed), {}, "refused"},
        {"an HTTP status", QString(), {"<html>busy</html>", 503, "text/html"}, "503"},
        {"a declaration", QString(),
         {"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b\">]><soap:Envelope "
          "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body/></soap:Envelope>"},
         ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Script, message state and results are global and would carry over from the row before.
        ui::Script::instance().reset();
        messages::ops = {};
        editing::ad.soapresults.clear();
        // A row without a host of its own goes to the loopback server, where the answer set below
        // decides how the exchange fails.
        companion::writeKey(webservices::ProviderHostKey, 0, r.host.isEmpty() ? server.url(QString()) : r.host);
        server.answerAction("http://tempuri.org/GetRealQuote", r.answer);
        opening();
        typed(QStringLiteral("MSFT"));
        answer(QStringLiteral("box ok"));
        webservices::run_quote();
        expectScriptClean();
        ASSERT_EQ(boxTexts().size(), 1);
        const QString text = boxTexts().front();
        EXPECT_TRUE(text.startsWith(msg(113) + shell::shell.nl)) << text.toStdString();
        // The start and the cause word do not prove that an explanation was added, so the text
        // must also be clearly longer than the message alone.
        EXPECT_GT(text.size(), msg(113).size() + 4) << "the cause follows";
        EXPECT_TRUE(text.contains(QLatin1String(r.cause), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_EQ(editing::ad.soapresults[1], (std::array<QString, 22>{}));
        EXPECT_TRUE(ajoutmode.isEmpty());
    }
}

TEST_F(Provider, WithoutTheProviderSettingNothingIsSent)
{
    companion::writeKey(webservices::ProviderHostKey, 0, QString());
    answer(QStringLiteral("box ok"));
    webservices::run_crossrate();
    expectScriptClean();
    // Looks at the whole list of requests and not at one operation, since nothing at all may go
    // out.
    EXPECT_TRUE(server.requests().empty());
}

namespace {

// USD, EUR and GBP are in use, while "please use" makes DEM withdrawn. The EUR inside that phrase
// is followed by a space, not by a fourth capital, so it starts no entry.
const QString CurrencyText = QStringLiteral("USDX US dollar EURX euro DEMX mark, please use EUR GBPX pound");

// The list is one item among others, so the command has to find it by its name and not take the
// first.
QByteArray listanswer()
{
    return wsdltext::result(QStringLiteral("listcurrencies"),
                    {{QStringLiteral("Outcome"), QStringLiteral("Success")},
                     {QStringLiteral("Identity"), QStringLiteral("IP")},
                     {QStringLiteral("Delay"), QStringLiteral("0.1")},
                     {QStringLiteral("List"), CurrencyText}});
}

QByteArray rateanswer()
{
    return wsdltext::result(QStringLiteral("GetRealTimeCrossRate"),
                    {{QStringLiteral("Outcome"), QStringLiteral("Success")}, {QStringLiteral("Rate"), QStringLiteral("0.79")}});
}

} // namespace

// A pair goes out only if it parses and both codes are in use. Of five entries DEM is withdrawn,
// XYZ is unknown and the one in capitals does not parse, so two rates are requested.
TEST_F(Provider, ACrossRateRunChecksTheCodesAgainstTheListFetchedOnce)
{
    server.answerAction("http://tempuri.org/listcurrencies", {listanswer()});
    server.answerAction("http://tempuri.org/GetRealTimeCrossRate", {rateanswer()});
    opening();
    typed(QStringLiteral("from usd to dem"));
    answer(QStringLiteral("box ok"));  // 1318: withdrawn
    typed(QStringLiteral("from usd to xyz"));
    answer(QStringLiteral("box ok"));  // 1319: unknown
    typed(QStringLiteral("from usd to gbp"));
    answer(QStringLiteral("box yes"));  // another rate
    typed(QStringLiteral("FROM EUR TO USD"));
    answer(QStringLiteral("box retry"));  // 1314: asked again
    typed(QStringLiteral("from eur to usd"));
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box no"));   // no save
    answer(QStringLiteral("box yes"));  // the data file
    webservices::run_crossrate();
    expectScriptClean();
    EXPECT_FALSE(cancelled());

    const QStringList boxes = boxTexts();
    ASSERT_GE(boxes.size(), 5);
    EXPECT_EQ(boxes[0], msg(1318));
    EXPECT_EQ(boxes[1], msg(1319));
    // Box 2, passed over here, is the summary after the first rate; the parse failure comes next,
    // at 3.
    EXPECT_EQ(boxes[3], msg(1314));
    EXPECT_EQ(posts("http://tempuri.org/listcurrencies").size(), 1u);
    const auto rates = posts("http://tempuri.org/GetRealTimeCrossRate");
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_TRUE(rates[0].body.contains("<From>USD</From><To>GBP</To>"));
    EXPECT_TRUE(rates[1].body.contains("<From>EUR</From><To>USD</To>"));
    EXPECT_TRUE(rates[1].body.contains("<Username>alice</Username>"));
    EXPECT_EQ(ajoutmode, QStringLiteral("crtime"));
    // The empty slot 0 and two rates. They are read from the copy made when the add-data program
    // was called.
    ASSERT_EQ(ajoutresults.size(), 3u);
    EXPECT_EQ(ajoutresults[1][1], QStringLiteral("Rate = 0.79"));
    EXPECT_EQ(ajoutresults[2][0], QStringLiteral("Outcome = Success"));
    const QByteArray list = readAll(drives.native(QStringLiteral("temp/z312/xcurrencies.lst")));
    // The list is stored as one line with its line end, which reading drops again, so the next run
    // parses the same text.
    EXPECT_EQ(list, CurrencyText.toLatin1() + "\r\n");

    // The next run reads the file and asks the provider for no list.
    ui::Script::instance().reset();
    // The file in the temporary folder is left in place on purpose: the second run depends on it.
    editing::ad.soapresults.clear();
    onerate(QStringLiteral("from gbp to eur"));
    webservices::run_crossrate();
    expectScriptClean();
    // The server counts over both runs, so a list count still at 1 means that the second run
    // fetched none, and the rates go from 2 to 3.
    EXPECT_EQ(posts("http://tempuri.org/listcurrencies").size(), 1u);
    EXPECT_EQ(posts("http://tempuri.org/GetRealTimeCrossRate").size(), 3u);
    expectPasswordNowhere();
}

// An empty file exists but yields no entries, so its presence alone must not stop the fetch. The
// fetched list then replaces it.
TEST_F(Provider, AListFileThatGivesNoListIsFetchedAgain)
{
    server.answerAction("http://tempuri.org/listcurrencies", {listanswer()});
    server.answerAction("http://tempuri.org/GetRealTimeCrossRate", {rateanswer()});
    const QString file = drives.native(QStringLiteral("temp/z312/xcurrencies.lst"));
    writeAll(file, QByteArray());
    onerate(QStringLiteral("from usd to eur"));
    webservices::run_crossrate();
    expectScriptClean();
    EXPECT_EQ(posts("http://tempuri.org/listcurrencies").size(), 1u);
    EXPECT_EQ(readAll(file), CurrencyText.toLatin1() + "\r\n");
}

// Without a list no pair can be checked, so the run ends before a pair is asked. No list file may
// be left behind either, as the next run would read it.
TEST_F(Provider, AListAnswerReportingAnErrorEndsTheRunCancelled)
{
    server.answerAction("http://tempuri.org/listcurrencies",
                        {wsdltext::result(QStringLiteral("listcurrencies"), {{QStringLiteral("Outcome"), QStringLiteral("Bad login Error")}})});
    opening();
    answer(QStringLiteral("box ok"));
    webservices::run_crossrate();
    expectScriptClean();
    EXPECT_TRUE(cancelled());
    EXPECT_EQ(boxTexts(), QStringList{msg(1243) + shell::shell.nl + msg(1244) + QStringLiteral("Bad login ")});
    EXPECT_FALSE(QFileInfo::exists(drives.native(QStringLiteral("temp/z312/xcurrencies.lst"))));
    EXPECT_TRUE(posts("http://tempuri.org/GetRealTimeCrossRate").empty());
}

// A cross-rate file gives user and pair but no password. The rest of the run must go on as if the
// password had been typed from the start.
TEST_F(Provider, AStoredPairIsOfferedAndEmptyAnswersAreAskedAgain)
{
    server.answerAction("http://tempuri.org/listcurrencies", {listanswer()});
    server.answerAction("http://tempuri.org/GetRealTimeCrossRate", {rateanswer()});
    const QString uid = path(QStringLiteral("pair.uid"));
    // The 65 bytes from USD on are tocur with 15 and the two blank 25-byte fields, so the record
    // again has 152.
    writeAll(uid, QByteArray("bob").leftJustified(50, ' ') + QByteArray(20, '\0') + "DV"
                      + QByteArray("GBP").leftJustified(15, ' ') + QByteArray("USD").leftJustified(65, ' '));
    answer(QStringLiteral("click Feuille3.Commande1"));
    answer(QStringLiteral("type Feuille3.Texte2 y"));
    answer(QStringLiteral("click Feuille3.Commande1"));
    answer(QStringLiteral("dialog ") + uid);
    // No store holds the password: it is asked, and an empty one first.
    answer(QStringLiteral("click feuille13.commande1"));
    answer(QStringLiteral("box yes"));  // 9: type it again
    typed(Password);
    answer(QStringLiteral("click feuille13.commande1"));  // the stored pair as offered
    answer(QStringLiteral("box yes"));                     // another rate
    typed(QStringLiteral("from usd to gbp"));
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box no"));  // the save offer: the password differs
    answer(QStringLiteral("box no"));
    kept.clear();
    // With no store the password can come only from the user, and the kept map plays no part in
    // this run.
    secrets::setstore(nullptr);
    webservices::run_crossrate();
    expectScriptClean();
    const QStringList boxes = boxTexts();
    // The dialog, the empty password, two summaries, the save offer and the data file question, in
    // that order.
    ASSERT_EQ(boxes.size(), 6);
    EXPECT_EQ(boxes[1], msg(9));
    // The identification question 1245 and not 1242: the password typed differs from the empty one
    // that came with the file.
    EXPECT_EQ(boxes[4], msg(1240) + QLatin1Char(' ') + msg(1245));
    const auto rates = posts("http://tempuri.org/GetRealTimeCrossRate");
    ASSERT_EQ(rates.size(), 2u);
    // Accepting the box as offered sends the stored pair, so the box must have held a text that
    // parses as "from gbp to usd" does.
    EXPECT_TRUE(rates[0].body.contains("<From>GBP</From><To>USD</To>"));
    EXPECT_TRUE(rates[1].body.contains("<From>USD</From><To>GBP</To>"));
    EXPECT_TRUE(rates[1].body.contains("<Username>bob</Username><Password>" + Password.toLatin1()));
}
