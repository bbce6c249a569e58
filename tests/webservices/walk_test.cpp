// The walk of a WSDL through the form's step buttons and lists: listing and
// selecting services, ports and operations, reading the parts, proposing
// the parameter text, parsing the edited text and giving the parts their
// typed values.
#include "tests/webservices/fixture.h"
#include "tests/webservices/wsdltext.h"

#include "platform/soap/wsdl.h"

using webservices::ws;

// Each test serves its own WSDL text, connects the form to it and works the step buttons and
// lists; results are read both from the controls and from the shared ws state. The flags connected
// and selected in ws hold -1 once set and 0 until then, so the expectations compare with those
// numbers.
class WsdlWalk : public WebServiceTest {
protected:
    // Returns the form after its connect button was pressed on a freshly served text. The check
    // inside is an EXPECT because the ASSERT macros of GoogleTest return without a value and so do
    // not compile in a function that returns one.
    webservices::Feuille12 &connectTo(const QByteArray &text)
    {
        // The counter gives every call a path of its own, /w1.wsdl and then /w2.wsdl, so a second
        // text in the same test is fetched from a new address.
        const QString path = QStringLiteral("/w%1.wsdl").arg(++served);
        server.serve(path.toLatin1(), {text});
        webservices::Feuille12 &f = loaded();
        f.Text2.setText(server.url(path));
        f.Command5.click();
        EXPECT_EQ(ws.wsdlconnected, -1);
        return f;
    }
    // Service, port and operation, each selected without a click, then the
    // map step with its notice.
    webservices::Feuille12 &walked(const QByteArray &text)
    {
        webservices::Feuille12 &f = connectTo(text);
        // The three clicks get through only when the text offers one service, one port and one
        // operation; with two services the port button stays disabled until a line is chosen.
        for (int step = 0; step < 3; ++step)
            f.Commandusr(step).click();
        // The answer is scripted before the click, since the notice comes up while the click is
        // being handled.
        answer(QStringLiteral("box ok"));
        f.Commandusr(3).click();
        return f;
    }
    // Looks a part up by its element name in the selected operation. An unknown name fails the
    // test but still returns the first part, so that the reference is valid; this needs an
    // operation with at least one part.
    static const soap::WsdlPart &part(const QString &name)
    {
        for (const soap::WsdlPart &p : ws.operation->Parts) {
            if (p.ElementName == name)
                return p;
        }
        ADD_FAILURE() << name.toStdString();
        return ws.operation->Parts.front();
    }
    // Copies the lines out so that one comparison covers their number, their text and their order.
    static QStringList items(const ui::ListBox &list)
    {
        QStringList lines;
        for (int i = 0; i < list.ListCount(); ++i)
            lines << list.List(i);
        return lines;
    }
    testenv::LoopbackServer server;
    int served = 0;
};

TEST_F(WsdlWalk, OneOfEachIsSelectedWithoutAClickAndTheTextIsProposed)
{
    // One service with the default operation, so each step has a single candidate and selects it
    // by itself.
    webservices::Feuille12 &f = connectTo(wsdltext::make({QStringLiteral("Adder")}));
    // Each step button is enabled by the step before it; the checks on both sides of a click hold
    // that chain in place.
    EXPECT_FALSE(f.Commandusr(1).Enabled());
    f.Commandusr(0).click();
    EXPECT_EQ(ws.svcselected, -1);
    EXPECT_EQ(f.Text1(3).Text(), QStringLiteral("Adder"));
    EXPECT_EQ(f.Label13.Caption(), QStringLiteral("the Adder service"));
    EXPECT_TRUE(f.Commandusr(1).Enabled());
    EXPECT_FALSE(f.Commandusr(2).Enabled());
    f.Commandusr(1).click();
    EXPECT_EQ(f.Text1(4).Text(), QStringLiteral("AdderSoap"));
    f.Commandusr(2).click();
    EXPECT_EQ(ws.opselected, -1);
    EXPECT_EQ(items(f.List3), QStringList{QStringLiteral("Add")});
    EXPECT_EQ(f.Text1(5).Text(), QStringLiteral("Add"));
    EXPECT_EQ(f.Label13.Caption(), QStringLiteral("does Add"));
    EXPECT_EQ(ws.soapaction, QStringLiteral("http://tempuri.org/Add"));
    EXPECT_EQ(f.Text1(9).Text(), ws.soapaction);
    EXPECT_EQ(f.blinktarget, 0) << "no choice was asked for";
    EXPECT_TRUE(f.Commandusr(3).Enabled());
    EXPECT_FALSE(f.Commandusr(4).Enabled());

    answer(QStringLiteral("box ok"));
    f.Commandusr(3).click();
    expectScriptClean();
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_EQ(boxTexts()[0], msg(1205));
    EXPECT_EQ(f.Text1(6).Text(), QStringLiteral("AddResult; intA; intB"));
    // The return value is listed before the parameters, and each line is the part name, a comma
    // and the type. The proposed text keeps the same order.
    EXPECT_EQ(items(f.List4), (QStringList{QStringLiteral("AddResult, int"), QStringLiteral("intA, int"),
                                           QStringLiteral("intB, int")}));
    // One return value and two parameters.
    EXPECT_EQ(ws.partcount, 3);
    EXPECT_EQ(ws.resultindex, -1);
    EXPECT_EQ(ws.soapnamespace, QStringLiteral("http://tempuri.org/"));
    EXPECT_EQ(f.Text1(10).Text(), ws.soapnamespace);
    EXPECT_TRUE(f.Commandusr(4).Enabled());

    // A click in the operation list reads the parts at once and waits for
    // the parameter text before it sends.
    f.Text1(6).setText(QStringLiteral("edited"));
    answer(QStringLiteral("box ok"));
    // Setting the index acts as the user's click, which also replaces the text "edited" by a new
    // proposal.
    f.List3.setListIndex(0);
    expectScriptClean();
    EXPECT_EQ(f.Text1(6).Text(), QStringLiteral("AddResult; intA; intB"));
    // Three lines from the map step and three from this click.
    EXPECT_EQ(f.List4.ListCount(), 6) << "the parts list is appended to";
    EXPECT_FALSE(f.Commandusr(4).Enabled());
    // The change of the text is what enables the send button again; no further click is needed.
    f.Text1(6).setText(QStringLiteral("AddResult; intA=1; intB=2"));
    EXPECT_TRUE(f.Commandusr(4).Enabled());

    // The service button again appends the services once more.
    f.Commandusr(0).click();
    EXPECT_EQ(items(f.List1), (QStringList{QStringLiteral("Adder"), QStringLiteral("Adder")}));
    EXPECT_EQ(ws.svcselected, -1);
}

TEST_F(WsdlWalk, TwoServicesAskForAChoiceUntilALineIsClicked)
{
    // With two candidates nothing may be selected automatically, so the walk must stop at the
    // first step.
    webservices::Feuille12 &f = connectTo(wsdltext::make({QStringLiteral("First"), QStringLiteral("Second")}));
    f.Commandusr(0).click();
    EXPECT_EQ(items(f.List1), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    // A value other than 0 means that a choice is being asked for; it returns to 0 below once a
    // line is clicked.
    EXPECT_EQ(f.blinktarget, 1);
    EXPECT_EQ(ws.svcselected, 0);
    EXPECT_FALSE(f.Commandusr(1).Enabled());

    // A click in the port list before a port was listed.
    answer(QStringLiteral("box ok"));
    // The line is put in by hand, as no port has been read yet. The click on it must give the
    // message and leave the port unselected, and the list is emptied again before the real walk
    // goes on.
    f.List2.AddItem(QStringLiteral("stray"));
    f.List2.setListIndex(0);
    EXPECT_EQ(boxTexts().back(), msg(1201));
    EXPECT_EQ(ws.portselected, 0);
    f.List2.Clear();

    // The index counts from 0, so this is "Second"; a selection that fell back on the first
    // service would show in the text and caption below.
    f.List1.setListIndex(1);
    EXPECT_EQ(ws.svcselected, -1);
    EXPECT_EQ(f.Text1(3).Text(), QStringLiteral("Second"));
    EXPECT_EQ(f.Label13.Caption(), QStringLiteral("the Second service"));
    EXPECT_EQ(f.blinktarget, 0);
    EXPECT_TRUE(f.Commandusr(1).Enabled());
    f.Commandusr(1).click();
    EXPECT_EQ(f.Text1(4).Text(), QStringLiteral("SecondSoap"));
    expectScriptClean();
}

TEST_F(WsdlWalk, TheEditedTextIsParsedAndTheValuesTyped)
{
    walked(wsdltext::make({QStringLiteral("Adder")}));
    // One edited text with the box it raises, if any, and the outcome. The two value columns are
    // read only for rows that are not refused.
    struct Row {
        const char *name;
        const char *text;
        const char *answer;   // the box shown, answered so; nullptr: none
        int message;          // its text
        bool refused;
        const char *intA;     // the value given, nullptr: none
        const char *intB;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 3000000000 lies above
    // the int limit of 2147483647. The last row has AddResult and the twelve names a to l,
    // thirteen entries, one more than allowed; it ends in the same message as the range error.
    const Row rows[] = {
        {"the proposed text edited", "AddResult; intA=2; intB=3", nullptr, 0, false, "2", "3"},
        {"halves go to the even neighbour", "AddResult;intA=2.5;intB=3.5", nullptr, 0, false, "2", "4"},
        {"a single entry", "intA=2", "box ok", 1239, true, nullptr, nullptr},
        {"separators in a value, No", "AddResult; intA=1.2.3; intB=3", "box no", 1232, true, nullptr, nullptr},
        {"separators in a value, Yes", "AddResult; intA=1.2.3; intB=3", "box yes", 1232, false, "1.2.3", "3"},
        {"letters are text", "AddResult; intA=abc; intB=3", nullptr, 0, false, "abc", "3"},
        {"a first entry without = that names no result", "Sum; intA=1; intB=3", "box ok", 1231, true, nullptr, nullptr},
        {"a bare result name first", "TotalResult; intA=1; intB=3", nullptr, 0, false, "1", "3"},
        {"a later entry without =", "AddResult; intA; intB=3", "box ok", 1206, true, nullptr, nullptr},
        {"beyond the 32-bit range", "AddResult; intA=3000000000; intB=3", "box ok", 236, true, nullptr, nullptr},
        {"more than 12 entries", "AddResult;a=1;b=1;c=1;d=1;e=1;f=1;g=1;h=1;i=1;j=1;k=1;l=1", "box ok", 236, true,
         nullptr, nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Without the reset the boxes of an earlier row would be counted in this one.
        ui::Script::instance().reset();
        form().Text1(6).setText(QString::fromUtf8(r.text));
        if (r.answer)
            answer(QString::fromUtf8(r.answer));
        // Called directly, so the rows test the parsing alone and nothing is sent.
        webservices::setpartvalues();
        expectScriptClean();
        ASSERT_EQ(boxTexts().size(), r.answer ? 1u : 0u);
        if (r.answer) {
            // Only the beginning is compared, which leaves room for text that follows the message
            // in the box.
            EXPECT_TRUE(boxTexts()[0].startsWith(msg(r.message))) << boxTexts()[0].toStdString();
        }
        EXPECT_EQ(ws.parseerr, r.refused ? -1 : 0);
        // A refused text has no values worth comparing; the flag and the box are the whole result.
        if (r.refused)
            continue;
        EXPECT_EQ(part(QStringLiteral("intA")).Value, QString::fromUtf8(r.intA));
        EXPECT_EQ(part(QStringLiteral("intB")).Value, QString::fromUtf8(r.intB));
        EXPECT_FALSE(part(QStringLiteral("AddResult")).hasValue) << "the return value is never sent";
    }

    // A shorter text leaves no value of the earlier one behind.
    form().Text1(6).setText(QStringLiteral("AddResult; intA=7;"));
    // The text ends in a semicolon, so its third entry is empty. The 3 that accepted rows gave
    // intB must be gone, from the part as well as from the table of parsed entries.
    webservices::setpartvalues();
    EXPECT_EQ(part(QStringLiteral("intA")).Value, QStringLiteral("7"));
    EXPECT_NE(part(QStringLiteral("intB")).Value, QStringLiteral("3"));
    EXPECT_TRUE(ws.paramtable[2][2].isEmpty());
}

TEST_F(WsdlWalk, ATypeOutsideTheTableGetsTextOnlyAndTheResultIndexStays)
{
    // This first walk is needed to bring the result index to -1; the second operation is then
    // mapped on top of that state.
    walked(wsdltext::make({QStringLiteral("Adder")}));
    ASSERT_EQ(ws.resultindex, -1);
    wsdltext::Operation flag;
    flag.name = QStringLiteral("Toggle");
    flag.result = QStringLiteral("Answer");
    // The boolean parameter is the type under test; the single beside it shows that a number is
    // still converted in the same text.
    flag.params = {{QStringLiteral("on"), QStringLiteral("boolean")}, {QStringLiteral("ratio"), QStringLiteral("single")}};
    walked(wsdltext::make({QStringLiteral("Switch")}, flag));
    expectScriptClean();
    EXPECT_EQ(ws.resultindex, -1) << "kept from the earlier operation";
    EXPECT_EQ(form().Text1(6).Text(), QStringLiteral("Answer; on; ratio"));
    const struct {
        const char *text;
        bool valued;
        const char *on;
        // In the first row the 1 is a number, which boolean does not take, so the part stays
        // without a value; "true" is letters and goes in as text. The ratio is written back as a
        // plain number, 1e3 as 1000.
        const char *ratio;
    } rows[] = {{"Answer=; on=1; ratio=0.1", false, "", "0.1"}, {"Answer=; on=true; ratio=1e3", true, "true", "1000"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        form().Text1(6).setText(QString::fromUtf8(r.text));
        webservices::setpartvalues();
        ASSERT_EQ(ws.parseerr, 0);
        EXPECT_EQ(part(QStringLiteral("on")).hasValue, r.valued);
        EXPECT_EQ(part(QStringLiteral("on")).Value, QString::fromUtf8(r.on));
        EXPECT_EQ(part(QStringLiteral("ratio")).Value, QString::fromUtf8(r.ratio));
    }
}

TEST_F(WsdlWalk, InitSelectsByTheNamesOfAReloadedFile)
{
    webservices::Feuille12 &f = connectTo(wsdltext::make({QStringLiteral("First"), QStringLiteral("Adder")}));
    // The blanks around the name check that it is trimmed before it is compared with the services.
    f.Text1(3).setText(QStringLiteral(" Adder "));
    f.Text1(4).setText(QStringLiteral("AdderSoap"));
    f.Text1(5).setText(QStringLiteral("Add"));
    f.Text1(6).setText(QStringLiteral("AddResult; intA=4; intB=5"));
    // One click does the work of all the steps, guided by the names already in the text fields.
    f.Command6.click();
    expectScriptClean();
    EXPECT_EQ(ws.svcselected, -1);
    EXPECT_EQ(ws.portselected, -1);
    EXPECT_EQ(ws.opselected, -1);
    // The list gets the matching service alone; "First" from the same text is left out.
    EXPECT_EQ(items(f.List1), QStringList{QStringLiteral("Adder")});
    EXPECT_EQ(items(f.List2), QStringList{QStringLiteral("AdderSoap")});
    EXPECT_EQ(f.Text1(5).Text(), QStringLiteral("Add"));
    EXPECT_EQ(ws.soapaction, QStringLiteral("http://tempuri.org/Add"));
    EXPECT_EQ(ws.partcount, 3);
    EXPECT_EQ(f.Text1(6).Text(), QStringLiteral("AddResult; intA=4; intB=5")) << "the reloaded text is kept";
    // The kept text already carries values, so sending is possible without an edit.
    EXPECT_TRUE(f.Commandusr(4).Enabled());
    webservices::setpartvalues();
    EXPECT_EQ(part(QStringLiteral("intB")).Value, QStringLiteral("5"));
}
