// The web-service form: the connection on the loopback server with its one
// retry and its messages, the demonstration list, the connected and
// intranet modes, a new data set, the change tracking and the parameter
// copy, and the close box.
#include "tests/webservices/fixture.h"

#include "dataset/records.h"
#include "platform/files/filenum.h"
#include "platform/soap/wsdl.h"
#include "webservices/links.h"

#include <QCoreApplication>
#include <QTcpServer>

using webservices::ws;

// connect() goes through loaded(), so a test may call it with the form loaded or not. Setting
// Text2 already runs the form's change handling before Command5 is pressed; a new address there
// empties the lists and takes the green away.
class WebServiceForm : public WebServiceTest {
protected:
    // Types the address into the connect box and presses "connect".
    void connect(const QString &address)
    {
        webservices::Feuille12 &f = loaded();
        f.Text2.setText(address);
        f.Command5.click();
    }
    // The background Text2 takes once a description has been read. The failure tests check that it
    // is absent, and some tests set it by hand to see it taken back.
    static constexpr long Green = 0x00FF00;
};

TEST_F(WebServiceForm, AGoodDescriptionConnectsAtOnce)
{
    testenv::LoopbackServer server;
    // The server is given only the completed path. The typed address has two blanks in front and
    // no ?WSDL, so the connection succeeds only if the completion ran before the request.
    server.serve("/calc.asmx?WSDL", {wsdl()});
    webservices::Feuille12 &f = loaded();
    EXPECT_FALSE(f.Frame1.Enabled());
    EXPECT_FALSE(f.Frame4.Enabled());
    connect(QStringLiteral("  ") + server.url(QStringLiteral("/calc.asmx")));
    EXPECT_EQ(ws.wsdlurl, server.url(QStringLiteral("/calc.asmx?WSDL")));
    EXPECT_EQ(f.Text2.BackColor(), Green);
    // The flags hold -1 for true and 0 for false, so they are compared with -1 and not with 1.
    EXPECT_EQ(ws.wsdlconnected, -1);
    EXPECT_EQ(ws.formready, -1);
    EXPECT_EQ(f.Text1(2).Text(), ws.wsdlurl);
    EXPECT_TRUE(f.Frame1.Enabled() && f.Frame3.Enabled() && f.Frame4.Enabled());
    EXPECT_TRUE(f.Commandusr(0).Enabled());
    EXPECT_FALSE(f.Commandusr(1).Enabled());
    ASSERT_TRUE(ws.reader);
    EXPECT_EQ(ws.reader->GetSoapServices().Count(), 1);
    // The service URL set by the connection is a change of row 3.
    EXPECT_EQ(ws.soafields[3][2], ws.wsdlurl);
    EXPECT_EQ(ws.soafields[3][3], QStringLiteral("1"));
    EXPECT_TRUE(f.Command4.Enabled());
}

TEST_F(WebServiceForm, AFailureThenASuccessOffersTheUpdateAndStaysUnconnected)
{
    testenv::LoopbackServer server;
    testenv::LoopbackServer::Answer once{wsdl()};
    // The first request fails and the second gets the description, which makes the two requests
    // counted at the end. Message 1208 and the offer 1207 share a single box here, unlike the two
    // boxes that follow a double failure. The address box turns green and the first step button
    // opens, yet wsdlconnected stays 0.
    once.failFirst = 1;
    server.serve("/calc.wsdl", once);
    answer(QStringLiteral("box yes"));
    connect(server.url(QStringLiteral("/calc.wsdl")));
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts()[0].contains(msg(1208).left(30))) << boxTexts()[0].toStdString();
    EXPECT_TRUE(boxTexts()[0].contains(msg(1207).left(30)));
    EXPECT_EQ(form().Text2.BackColor(), Green);
    EXPECT_TRUE(form().Commandusr(0).Enabled());
    EXPECT_EQ(ws.wsdlconnected, 0);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(WebServiceForm, TwoFailuresSayWhyAndOfferTheUpdate)
{
    testenv::LoopbackServer server;
    server.serve("/html.wsdl", {QByteArray("<html><body>moved</body>")});
    server.serve("/decl.wsdl", {"<?xml version=\"1.0\"?>\n<!DOCTYPE d [<!ENTITY e SYSTEM \"" +
                                server.url(QStringLiteral("/entity")).toLatin1() + "\">]>\n<d>&e;</d>"});
    server.serve("/decl1.wsdl", {"<!DOCTYPE d [<!ENTITY e SYSTEM \"" + server.url(QStringLiteral("/entity")).toLatin1() +
                                 "\">]><d>&e;</d>"});
    // The 3000 blanks alone use up the limit of 3000 bytes set further down, so the description
    // behind them is what goes over it.
    server.serve("/big.wsdl", {QByteArray(3000, ' ') + wsdl()});
    quint16 refused = 0;
    {
        // Listening on port 0 lets the system pick a free port. The server is destroyed at the end
        // of the block, which leaves a port number where nothing listens and a connection is
        // refused.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        refused = closed.serverPort();
    }
    struct Row {
        const char *name;
        QString address;
        int message;          // the box's first line: 1249 for a document unreadable from line 1
        const char *reason;   // a part of the box's text
        bool updateYes;
    };
    const Row rows[] = {
        {"an answer that is no XML", server.url(QStringLiteral("/html.wsdl")), 1249, "reason is:", true},
        {"a refused connection", QStringLiteral("http://127.0.0.1:%1/s.wsdl").arg(refused), 1203, "Connector:", false},
        {"a document type declaration", server.url(QStringLiteral("/decl.wsdl")), 1203, "document type declaration",
         false},
        {"a document type declaration on line 1", server.url(QStringLiteral("/decl1.wsdl")), 1249,
         "document type declaration", false},
        {"a description over the limit", server.url(QStringLiteral("/big.wsdl")), 1203, "larger than", false},
    };
    // The limit holds for every row, but the other answers are far shorter than 3000 bytes and
    // fail for their own reasons. TearDown puts the default limits back.
    soap::httplimits().maxBytes = 3000;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The reset drops the boxes of the row before, so that exactly two are counted: the
        // reason, answered with ok, then the offer to update, answered with yes or no.
        ui::Script::instance().reset();
        answer(QStringLiteral("box ok"));
        answer(r.updateYes ? QStringLiteral("box yes") : QStringLiteral("box no"));
        connect(r.address);
        ASSERT_EQ(boxTexts().size(), 2);
        EXPECT_TRUE(boxTexts()[0].startsWith(msg(r.message).left(30))) << boxTexts()[0].toStdString();
        EXPECT_TRUE(boxTexts()[0].contains(QLatin1String(r.reason))) << boxTexts()[0].toStdString();
        if (r.message == 1203) {
            EXPECT_TRUE(boxTexts()[0].contains(QStringLiteral("-21"))) << "the failure number";
        }
        EXPECT_TRUE(boxTexts()[1].contains(msg(1207).left(30)));
        EXPECT_NE(form().Text2.BackColor(), Green);
        EXPECT_FALSE(form().Frame4.Enabled()) << "the step buttons stay out of reach";
        // Yes copies the completed address into the service box although the connection failed; no
        // leaves the box empty. The box is emptied again below, because the first row's address
        // would otherwise still stand there when the second row expects nothing.
        EXPECT_EQ(form().Text1(2).Text(), r.updateYes ? ws.wsdlurl : QString());
        form().Text1(2).setText(QString());
        expectScriptClean();
    }
    for (const testenv::LoopbackServer::Request &request : server.requests())
        EXPECT_NE(request.path, QByteArray("/entity")) << "no entity is fetched";
}

TEST_F(WebServiceForm, TheDemonstrationListFillsTheConnectBox)
{
    // Number n of the list is kept under FirstDemoKey + n - 1, so the entry for 12 is written at
    // an offset of 11. The entry for 2 is left unset on purpose, for the row that chooses it.
    companion::writeKey(webservices::FirstDemoKey, 0, QStringLiteral("http://h/one.asmx"));
    companion::writeKey(webservices::FirstDemoKey + 11, 0, QStringLiteral("http://h/twelve.asmx"));
    webservices::Feuille12 &f = loaded();
    EXPECT_TRUE(webservices::demolist().contains(QStringLiteral("\r\n 12 : http://h/twelve.asmx : retrieves name")));
    struct Row {
        const char *answer;
        const char *text2;  // nullptr: left as it was
        bool notice;
    };
    // The order of the rows matters, since they share one loaded form. The first choice brings the
    // notice and the later ones do not, which is why 12 stands here twice with different values.
    // An unknown number, an unset entry, 0, a cancel and a letter each leave the address box
    // empty.
    const Row rows[] = {
        {"12", " http://h/twelve.asmx", true},
        {"1", "http://h/one.asmx", false},
        {"19", "", false},
        {"2", "", false},  // an endpoint that is not set
        {"12", " http://h/twelve.asmx", false},
        {"0", "", false},
        {"cancel", "", false},
        {"x", "", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.answer);
        ui::Script::instance().reset();
        answer(QStringLiteral("input ") + QLatin1String(r.answer));
        if (r.notice)
            answer(QStringLiteral("box ok"));
        f.command10.click();
        EXPECT_EQ(f.Text2.Text(), QString::fromLatin1(r.text2));
        // The input box counts as an answered box too, so a row without the notice has one text
        // and a row with it has two.
        EXPECT_EQ(boxTexts().size(), r.notice ? 2 : 1);
        expectScriptClean();
    }
    // The script was reset at the start of the last row, so the first answer still held is that
    // row's input box. Its caption is French although SetUp chose the letter A.
    const ui::Script::Answered &query = ui::Script::instance().answered().front();
    EXPECT_EQ(query.caption, QString::fromUtf8("Services soap de démonstration"));
}

TEST_F(WebServiceForm, AFreshFormShowsTheNoticeAlsoForANumberOutsideTheList)
{
    // In the table above, 19 came after the notice had been shown. Here it is the first choice on
    // a fresh form, which shows that the notice depends on the first use and not on finding an
    // entry.
    webservices::Feuille12 &f = loaded();
    answer(QStringLiteral("input 19"));
    answer(QStringLiteral("box ok"));
    f.command10.click();
    EXPECT_TRUE(boxTexts().back().contains(msg(1248).left(30)));
}

TEST_F(WebServiceForm, TheIntranetServerIsAskedOnlyOnceTheFormIsReady)
{
    webservices::Feuille12 &f = loaded();
    EXPECT_EQ(ws.proxyflag, 1);
    ws.intranetsrv = QStringLiteral("kept");
    // Each click on Check1 swaps the mode: the first, third and fifth go to intranet mode, the
    // second and fourth back to connected mode. Only a change to intranet mode with formready at
    // -1 asks for a server.
    f.Check1.click();
    EXPECT_EQ(ws.proxyflag, 0);
    EXPECT_EQ(ws.intranetsrv, QStringLiteral("kept")) << "nothing asked before a connection";
    EXPECT_EQ(ws.soacounts[16], 0);

    f.Check1.click();
    EXPECT_EQ(ws.intranetsrv, QString()) << "connected mode empties it";
    testenv::LoopbackServer server;
    server.serve("/calc.wsdl", {wsdl()});
    connect(server.url(QStringLiteral("/calc.wsdl")));
    ASSERT_EQ(ws.formready, -1);
    // The answers must be queued before the click, which uses them up while it runs. The 26
    // letters are refused with message 89, yes asks again, and the second name is taken. Rows 16
    // and 17 then hold the mode and the server.
    answer(QStringLiteral("type feuille13.Text2 ") + QString(26, QLatin1Char('s')));
    answer(QStringLiteral("click feuille13.commande1"));
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("type feuille13.Text2 10.0.0.7"));
    answer(QStringLiteral("click feuille13.commande1"));
    f.Check1.click();
    EXPECT_TRUE(boxTexts().front().contains(msg(89).left(20)));
    EXPECT_EQ(ws.intranetsrv, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(ws.soafields[16][2], QStringLiteral("0"));
    EXPECT_EQ(ws.soafields[17][2], QStringLiteral("10.0.0.7"));
    EXPECT_EQ(ws.soafields[17][3], QStringLiteral("1"));
    EXPECT_TRUE(f.Command4.Enabled());

    // Too long again, and No: the answer is emptied, which is localhost.
    f.Check1.click();
    // The click just before went back to connected mode, so the next one asks for the server
    // again.
    answer(QStringLiteral("type feuille13.Text2 ") + QString(26, QLatin1Char('s')));
    answer(QStringLiteral("click feuille13.commande1"));
    answer(QStringLiteral("box no"));
    f.Check1.click();
    EXPECT_EQ(ws.intranetsrv, QStringLiteral("localhost"));
}

TEST_F(WebServiceForm, ChangesAreTrackedOnceTheFormIsReadyAndParamsCopiesThem)
{
    webservices::Feuille12 &f = loaded();
    // Loading the form may leave marks of its own. Column 3 is set to "0" in every row up to and
    // including LastSoaRow, so that a "1" seen later comes from this test's own edits.
    for (int row = 0; row <= webservices::LastSoaRow; ++row)
        ws.soafields[row][3] = QStringLiteral("0");
    // Text1(n) belongs to row n + 1: Text1(0) writes row 1 and Text1(2) row 3. Its counter,
    // however, is soacounts[0], so the two indexes must not be mixed up.
    f.Text1(0).setText(QStringLiteral("before"));
    EXPECT_EQ(ws.soacounts[0], 1);
    EXPECT_EQ(ws.soafields[1][3], QStringLiteral("0")) << "not ready: counted, not marked";
    EXPECT_FALSE(f.Command4.Enabled());

    // Setting the flag by hand stands in for a connection, so this test needs no server.
    ws.formready = -1;
    ws.soafields[1][2] = QStringLiteral("same");
    f.Text1(0).setText(QStringLiteral(" same "));
    EXPECT_EQ(ws.soafields[1][3], QStringLiteral("0")) << "blanks alone are no change";
    // The comparison leaves out the blanks at both ends, but the text is stored as typed: " same "
    // equals "same" and marks nothing, while "alice " is a change and keeps its trailing blank.
    f.Text1(0).setText(QStringLiteral("alice "));
    EXPECT_EQ(ws.soafields[1][2], QStringLiteral("alice "));
    EXPECT_EQ(ws.soafields[1][3], QStringLiteral("1"));
    EXPECT_TRUE(f.Frame6.Enabled() && f.Command4.Enabled());
    // The send button is disabled first, so that finding it enabled afterwards can only come from
    // the text put into Text1(6).
    f.Commandusr(4).setEnabled(false);
    f.Text1(6).setText(QStringLiteral("AddResult;intA=2"));
    EXPECT_TRUE(f.Commandusr(4).Enabled()) << "a parameter text enables send";

    f.List1.AddItem(QStringLiteral("old service"));
    f.Text2.setBackColor(Green);
    f.Text2.setText(QStringLiteral("http://other/x.wsdl"));
    EXPECT_EQ(f.List1.ListCount(), 0) << "a new address empties the lists";
    EXPECT_NE(f.Text2.BackColor(), Green);
    EXPECT_EQ(ws.soafields[3][2], QStringLiteral("http://other/x.wsdl"));
    EXPECT_EQ(ws.soacounts[3], 1);

    // Command4 copies the tracked texts into soaprec, sets soachanged to "o" and disables itself
    // until there is another change. Only the start of each record field is compared, which leaves
    // open what follows the text.
    f.Command4.click();
    EXPECT_FALSE(f.Command4.Enabled());
    EXPECT_EQ(ws.soachanged, QStringLiteral("o"));
    EXPECT_EQ(ws.soaprec.name.left(5), QByteArray("alice"));
    EXPECT_EQ(ws.soaprec.address.left(19), QByteArray("http://other/x.wsdl"));
}

TEST_F(WebServiceForm, ANewDataSetGetsItsGeneralRecordAndBlankComments)
{
    const QString file = path(QStringLiteral("new.xy"));
    shell::shell.modword = QStringLiteral("soapcall");
    webservices::Feuille12 &f = loaded();
    // The answers are used in the order they are queued, so this list is also the expected course
    // of the dialogue. The empty text typed first is turned down with message 97, and yes opens
    // the entry again for the "o".
    answer(QStringLiteral("dialog ") + file);
    answer(QStringLiteral("box yes"));   // 423: go on with the empty file
    answer(QStringLiteral("box ok"));    // 424: standard values
    answer(QStringLiteral("type feuille13.Text2 "));
    answer(QStringLiteral("click feuille13.commande1"));
    answer(QStringLiteral("box yes"));   // 97: enter it again
    answer(QStringLiteral("type feuille13.Text2 o"));
    answer(QStringLiteral("click feuille13.commande1"));
    f.Command9.click();
    expectScriptClean();
    const QStringList texts = boxTexts();
    // The three boxes are looked up from the end, so any entry answered earlier does not shift
    // them.
    ASSERT_GE(texts.size(), 3);
    EXPECT_TRUE(texts[texts.size() - 3].contains(msg(423).left(20))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts[texts.size() - 2].contains(msg(424).left(20)));
    EXPECT_TRUE(texts.back().contains(msg(97).left(20)));
    EXPECT_EQ(plot::frame::pf.curmodule, QStringLiteral("filenew"));
    EXPECT_EQ(dataset::ds.emptyset, QStringLiteral("o"));
    const dataset::generalrec g = dataset::decode<dataset::generalrec>(files::Get(3, 1, dataset::generalrec::length));
    EXPECT_EQ(g.nlines, 25);
    EXPECT_EQ(g.ncols, 80);
    EXPECT_EQ(g.xdigits, 5);
    EXPECT_EQ(g.xdates, QStringLiteral("o"));
    EXPECT_EQ(g.dateopt, 1);
    // The file has 25 lines of 82 bytes, the 80 columns of the general record and 2 bytes more per
    // line: 2050 bytes in all.
    EXPECT_EQ(files::LOF(4), 25 * 82);
}

TEST_F(WebServiceForm, EveryWayOutClosesTheFormAndTheCloseBoxNeverRefuses)
{
    struct Row {
        const char *name;
        void (*act)(webservices::Feuille12 &);
        QStringList answers;
        bool loaded;
        bool cancelled;
        bool ending;
    };
    // Only ok keeps the form loaded, since it merely hides it. The close box unloads the form and
    // cancels whatever the answer is; the answer decides only whether the whole program ends.
    const Row rows[] = {
        {"ok hides the form", [](webservices::Feuille12 &f) { f.Command1.click(); }, {}, true, false, false},
        {"fermer unloads it and cancels", [](webservices::Feuille12 &f) { f.Command2.click(); }, {}, false, true, false},
        {"close box, stay in the program", [](webservices::Feuille12 &f) { f.unloadWith(ui::vbFormControlMenu); },
         {QStringLiteral("box no")}, false, true, false},
        {"close box, leave the program", [](webservices::Feuille12 &f) { f.unloadWith(ui::vbFormControlMenu); },
         {QStringLiteral("box yes")}, false, true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        // The cancel and ending flags outlive the form. Without this reset, the row for "fermer"
        // would leave its cancel behind for the rows after it.
        messages::ops = {};
        shell::forms = {};
        webservices::Feuille12 &f = loaded();
        for (const QString &a : r.answers)
            answer(a);
        r.act(f);
        EXPECT_EQ(f.Loaded(), r.loaded);
        EXPECT_EQ(messages::cancelled(), r.cancelled);
        EXPECT_EQ(messages::ops.endingflag == QLatin1String("o"), r.ending);
        expectScriptClean();
        if (f.Loaded())
            f.Unload();
    }
}

TEST_F(WebServiceForm, CaptionsAndTipsFollowTheLanguage)
{
    struct Row {
        const char *letter;
        const char *close, *user, *send, *tip;
    };
    const Row rows[] = {
        {"F", "fermer", "Identifiant", "envoyer", "Zone adresse du service"},
        {"A", "close", "User Id", "send", "Web service address area"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.letter);
        shell::forms = {};
        // The letter must be set before the form is loaded, because the captions are chosen during
        // the load. The unload at the end of the row makes the next language load the form afresh.
        shell::shell.langletter = QLatin1String(r.letter);
        webservices::Feuille12 &f = loaded();
        EXPECT_EQ(f.Command2.Caption(), QLatin1String(r.close));
        EXPECT_EQ(f.Label1.Caption(), QLatin1String(r.user));
        EXPECT_EQ(f.Commandusr(4).Caption(), QLatin1String(r.send));
        EXPECT_EQ(f.Commandusr(0).Caption(), QStringLiteral("Service")) << "the step buttons keep their design captions";
        EXPECT_EQ(f.Text2.ToolTipText(), QLatin1String(r.tip));
        EXPECT_EQ(f.Text1(1).PasswordChar(), QStringLiteral("*"));
        EXPECT_FALSE(f.Command4.Enabled() || f.Command7.Enabled() || f.Check2.Enabled());
        EXPECT_EQ(f.Timer1.Interval(), 0) << "the blink timer never ticks";
        f.Unload();
    }
}

TEST_F(WebServiceForm, Check2ChoosesTheKindOfSetAndXYHandsTheAnswersOn)
{
    webservices::Feuille12 &f = loaded();
    f.Check2.setEnabled(true);
    struct Row {
        int value;
        const char *curmodule;
        bool xy;
    };
    // The grayed value also means a new set but keeps Command7 out of reach. The unchecked row
    // must stay last, because it leaves Command7 enabled for the click further down.
    const Row rows[] = {{ui::vbChecked, "filenew", true}, {ui::vbGrayed, "filenew", false}, {ui::vbUnchecked, "filexist", true}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        f.Check2.setValue(r.value);
        EXPECT_EQ(plot::frame::pf.curmodule, QLatin1String(r.curmodule));
        EXPECT_EQ(f.Command7.Enabled(), r.xy);
    }
    QString mode;
    // Starting from true makes the test fail if the hook is never called. Inside the hook the form
    // is reached with form(), as loaded() would load it again and hide the answer.
    bool loadedThen = true;
    webservices::links.progajout = [&](const QString &word) {
        mode = word;
        loadedThen = form().Loaded();
    };
    f.Command7.click();
    // The hook holds references to mode and loadedThen. It must be dropped before the test
    // returns, as the fixture's TearDown resets shell::links but not these links.
    webservices::links = {};
    EXPECT_EQ(mode, QStringLiteral("frmsoap"));
    EXPECT_FALSE(loadedThen) << "the form is unloaded before the add-data program runs";
}

TEST_F(WebServiceForm, AnExistingSetFillsTheDataFileBoxAndACancelClosesTheForm)
{
    const QString set = path(QStringLiteral("existing.xy"));
    // The demonstration set is copied into the test's own folder, so opening it through the form
    // cannot change the original.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/demo/sine_cosine.xy"), set));
    shell::shell.modword = QStringLiteral("soapcall");
    webservices::Feuille12 &f = loaded();
    answer(QStringLiteral("dialog ") + set);
    f.Command3.click();
    expectScriptClean();
    EXPECT_EQ(plot::frame::pf.curmodule, QStringLiteral("filexist"));
    EXPECT_EQ(f.Text1(11).Text(), set);
    EXPECT_TRUE(f.Frame1.Enabled());
    // The set opened by the first choice is closed before the second one begins.
    dataset::closefile(0);

    ui::Script::instance().reset();
    answer(QStringLiteral("box no"));  // not the set in use
    answer(QStringLiteral("dialog cancel"));
    answer(QStringLiteral("box yes"));  // abort the choice
    f.Command3.click();
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_FALSE(f.Loaded()) << "a cancelled choice closes the form";
}

TEST_F(WebServiceForm, ClosingOffersToDropASetThatReceivedNoData)
{
    using dataset::ds;
    webservices::Feuille12 &f = loaded();
    ds.emptyset = QStringLiteral("o");
    shell::shell.modword = QStringLiteral("soapcall");
    QStringList members;
    // The names count from set2 to set6, so setfile7 gets set6; they need only differ from each
    // other. Each file is created empty and closed at the end of its turn, before the form is
    // asked to delete it.
    for (QString *member : {&ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5, &ds.setfile7}) {
        *member = path(QStringLiteral("set%1").arg(members.size() + 2));
        QFile file(*member);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        members << *member;
    }
    answer(QStringLiteral("box yes"));
    f.Command2.click();
    EXPECT_TRUE(boxTexts().front().contains(msg(729).left(30)));
    for (const QString &member : members)
        EXPECT_FALSE(QFile::exists(member)) << member.toStdString();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_FALSE(f.Loaded());
}

TEST_F(WebServiceForm, ACancelledFileChoiceFromTheFormAbandonsNothing)
{
    webservices::Feuille12 &f = loaded();
    f.Text2.setBackColor(0x00FF00);
    shell::shell.modword = QStringLiteral("soapcall");
    answer(QStringLiteral("dialog cancel"));
    // No declines to abandon, so the cancelled dialog only puts the address box back to its
    // default colour. Answering yes after a cancelled dialog, as in the test of the existing set,
    // cancels and closes the form.
    answer(QStringLiteral("box no"));
    f.Command8.click();
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(f.Text2.BackColor(), f.defcolor);
    EXPECT_TRUE(f.Loaded());
}
