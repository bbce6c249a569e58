// The command "progsoap": the presentation, the parameter file reloaded or
// not, the form, and the save offer at the end, with and without a secret
// store for the password.
#include "tests/webservices/fixture.h"
#include "tests/common/writefile.h"

#include "platform/files/filenum.h"

#include <QFile>

using webservices::ws;

// Runs the command from start to end against a local server and checks what it leaves behind: the
// bytes of the parameter file, the secret store, the form's texts and the cancel state. A test
// first queues its answers in the order the boxes and forms will ask for them, then calls the
// command, then expects the script to be clean. The script, the store, the messages and the chosen
// file are shared by the whole process, so rows reset the ones they depend on. The last test uses
// the plain fixture and checks only how the fetch limits are read from the settings.
class SoapCaller : public WebServiceTest {
protected:
    void SetUp() override
    {
        WebServiceTest::SetUp();
        server.serve("/calc.wsdl", {wsdl()});
        }
    // The presentation read, then the answer to the parameter-file question.
    static void start(const QString &reload)
    {
        answer(QStringLiteral("click Feuille3.Commande1"));
        // With "y" the command goes on to a file dialog; with an empty text or "n" it asks whether
        // to begin with a WSDL address. The answers queued after start() must match.
        answer(QStringLiteral("type Feuille3.Texte2 ") + reload);
        answer(QStringLiteral("click Feuille3.Commande1"));
    }
    QByteArray fileBytes(const QString &file)
    {
        QFile f(file);
        // An ASSERT cannot be used in a function that returns a value. After a failed open the
        // test is already marked as failed and the caller gets empty bytes.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    testenv::LoopbackServer server;
};

TEST_F(SoapCaller, ThePasswordGoesToTheStoreAndNeverIntoTheFile)
{
    struct Row {
        const char *name;
        bool store;
        const char *reloaded;  // the password after a reload
    };
    const Row rows[] = {
        {"with a secret store", true, "s3cret&<"},
        {"without one it is typed again", false, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        webservices::resetsoapstate();
        ui::Script::instance().reset();
        // The map lives outside the store, so the test can look at what was saved after the
        // command has ended.
        std::map<QString, QString> kept;
        secrets::setstore(r.store ? std::make_unique<FakeStore>(kept) : nullptr);
        const QString file = path(QStringLiteral("%1.soa").arg(r.store ? "kept" : "plain"));
        dataset::choice.soapcallfile.clear();

        start(QString());
        answer(QStringLiteral("box ok"));  // 1202: begin with a WSDL address
        answer(QStringLiteral("type feuille12.Text2 ") + server.url(QStringLiteral("/calc.wsdl")));
        answer(QStringLiteral("click feuille12.Command5"));
        answer(QStringLiteral("type feuille12.Text1(0) alice"));
        answer(QStringLiteral("type feuille12.Text1(1) s3cret&<"));
        // Command4 has to come before Command1 for the save offer to follow; a run that closes the
        // form with Command2 instead gets no such question.
        answer(QStringLiteral("click feuille12.Command4"));
        answer(QStringLiteral("click feuille12.Command1"));
        answer(QStringLiteral("box yes"));  // 1227: save them
        answer(QStringLiteral("dialog ") + file);
        webservices::run_soapcaller();
        expectScriptClean();
        const QByteArray bytes = fileBytes(file);
        // The fields checked below lie end to end: the user name fills bytes 10 to 59, the
        // password 60 to 79 and the address 80 to 229. Name and address are padded with spaces,
        // but the empty password is zero bytes, with or without a store.
        ASSERT_EQ(bytes.size(), 1130);
        EXPECT_EQ(bytes.mid(10, 50), QByteArray("alice").leftJustified(50, ' '));
        EXPECT_EQ(bytes.mid(80, 150), server.url(QStringLiteral("/calc.wsdl")).toLatin1().leftJustified(150, ' '));
        EXPECT_EQ(bytes.mid(60, 20), QByteArray(20, '\0'));
        // Only the letters before "&<" are searched for, so a password written with those two
        // signs escaped would be found as well.
        EXPECT_FALSE(bytes.contains("s3cret"));
        EXPECT_EQ(kept.size(), r.store ? 1u : 0u);
        for (const ui::Script::Answered &a : ui::Script::instance().answered())
            EXPECT_FALSE(a.text.contains(QLatin1String("s3cret"))) << "no box shows the password";

        // A later run reloads the file into the form; the form is hidden
        // by "ok", and its next showing starts from the file.
        ui::Script::instance().reset();
        // Blanked so that the password expected after the reload can only come from the store, not
        // from what was typed in the first run.
        form().Text1(1).setText(QString());
        start(QStringLiteral("y"));
        answer(QStringLiteral("dialog ") + file);
        answer(QStringLiteral("click feuille12.Command1"));
        answer(QStringLiteral("box no"));
        webservices::run_soapcaller();
        expectScriptClean();
        EXPECT_EQ(form().Text1(0).Text(), QStringLiteral("alice"));
        EXPECT_EQ(form().Text1(1).Text(), QString::fromLatin1(r.reloaded));
        EXPECT_EQ(form().Text2.Text(), server.url(QStringLiteral("/calc.wsdl")));
        form().Unload();
    }
}

TEST_F(SoapCaller, AClearPasswordOfAnOlderFileIsUsedAndWrittenEmpty)
{
    std::map<QString, QString> kept;
    secrets::setstore(std::make_unique<FakeStore>(kept));
    // Each replacement below puts in as many bytes as it takes out, so the record keeps its 1130
    // bytes and the fields stay at their offsets.
    QByteArray older(1130, '\0');
    older.replace(10, 3, "bob");
    older.replace(60, 20, QByteArray("clearpw").leftJustified(20, ' '));
    older.replace(9, 1, "1");
    const QString file = path(QStringLiteral("older.soa"));
    ASSERT_NO_FATAL_FAILURE(testenv::writefile(file, older));
    start(QStringLiteral("y"));
    answer(QStringLiteral("dialog ") + file);
    answer(QStringLiteral("type feuille12.Text1(7) AddResult"));
    answer(QStringLiteral("click feuille12.Command4"));
    answer(QStringLiteral("click feuille12.Command1"));
    answer(QStringLiteral("box yes"));
    webservices::run_soapcaller();
    expectScriptClean();
    // The store was empty when the command began, so this text can only have come from the file.
    EXPECT_EQ(form().Text1(1).Text(), QStringLiteral("clearpw"));
    const QByteArray bytes = fileBytes(file);
    EXPECT_EQ(bytes.mid(60, 20), QByteArray(20, '\0')) << "the next save writes it empty";
    EXPECT_EQ(bytes.mid(10, 3), QByteArray("bob"));
    // Stops the test here if nothing was kept, as the next line reads the first entry of the map.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->second, QStringLiteral("clearpw"));
}

TEST_F(SoapCaller, TheCommandEndsWithoutWritingWhenNothingWasCopied)
{
    struct Row {
        const char *name;
        QStringList answers;
        bool cancelled;
        bool shown;
    };
    const Row rows[] = {
        {"the question cancelled", {QStringLiteral("click Feuille3.Commande1"), QStringLiteral("click Feuille3.commande2")},
         true, false},
        {"fermer before params", {QStringLiteral("click Feuille3.Commande1"), QStringLiteral("type Feuille3.Texte2 n"),
                                  QStringLiteral("click Feuille3.Commande1"), QStringLiteral("box ok"),
                                  QStringLiteral("click feuille12.Command2")},
         true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        // Both rows expect a cancel, so one left over from the first must not be able to satisfy
        // the second.
        messages::ops = {};
        for (const QString &a : r.answers)
            answer(a);
        webservices::run_soapcaller();
        expectScriptClean();
        EXPECT_EQ(messages::cancelled(), r.cancelled);
        EXPECT_EQ(shell::shell.modword, QStringLiteral("soapcall"));
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.soa")}).size(), 0);
        // A cancelled question can end the command before the form is loaded, so there may be
        // nothing to unload.
        if (form().Loaded())
            form().Unload();
    }
}

TEST_F(SoapCaller, TheParameterFileChoiceLeavesTheDataFileAsItWas)
{
    const QString file = path(QStringLiteral("p.soa"));
    ASSERT_NO_FATAL_FAILURE(testenv::writefile(file, QByteArray(1130, ' ')));
    struct Row {
        const char *name;
        // Kind 0 only chooses the file and kind 1 also opens it. Both give a number above 0 on
        // success, so the number alone does not tell that the file is open.
        int kind;
        QStringList answers;
        bool number;
        bool open;
    };
    const Row rows[] = {
        {"cancelled", 1, {QStringLiteral("dialog cancel"), QStringLiteral("box no")}, false, false},
        {"chosen only", 0, {QStringLiteral("dialog ") + file}, true, false},
        {"chosen and opened", 1, {QStringLiteral("dialog ") + file}, true, true},
    };
    shell::shell.modword = QStringLiteral("soapcall");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        messages::ops = {};
        // Set afresh in each row as a marker: choosing a parameter file must not replace the name
        // of the current data file.
        dataset::ds.datafile = QStringLiteral("c:\\sets\\current.xy");
        for (const QString &a : r.answers)
            answer(a);
        const int number = webservices::opensoapfile(r.kind);
        expectScriptClean();
        EXPECT_EQ(number > 0, r.number);
        EXPECT_EQ(number > 0 && files::isOpen(number), r.open);
        EXPECT_EQ(dataset::ds.datafile, QStringLiteral("c:\\sets\\current.xy"));
        if (r.number) {
            EXPECT_EQ(dataset::choice.soapcallfile, file);
        }
        dataset::closefile(0);
    }
}

// Settings 28 (the time-out in seconds) and 29 (the size limit in bytes) are
// both the number after the comma of their line; anything but a whole number
// above 0 leaves the default.
TEST_F(WebServiceTest, TheFetchLimitsAreTheNumbersAfterTheCommaOfSettings28And29)
{
    struct Row {
        // The number before the comma. The row with 7 and no text shows that it is never taken as
        // a limit: both defaults stay.
        std::int16_t value;
        const char *text;
        // Seconds become milliseconds, while bytes are taken as they are: " 45 " gives 45000 here
        // and 45 for the size.
        int timeoutMs;     // from the text as setting 28
        qint64 maxBytes;   // from the text as setting 29
    };
    const soap::HttpLimits defaults;
    const Row rows[] = {
        {0, "3", 3000, 3},
        {0, " 45 ", 45000, 45},
        {7, "", defaults.timeoutMs, defaults.maxBytes},
        {0, "0", defaults.timeoutMs, defaults.maxBytes},
        {0, "-5", defaults.timeoutMs, defaults.maxBytes},
        {0, "2.5", defaults.timeoutMs, defaults.maxBytes},
        {0, "ten", defaults.timeoutMs, defaults.maxBytes},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        companion::writeKey(webservices::TimeoutKey, r.value, QString::fromLatin1(r.text));
        companion::writeKey(webservices::SizeLimitKey, r.value, QString::fromLatin1(r.text));
        // Without this, the 45000 and 45 of the second row would still stand when the later rows
        // expect the defaults.
        soap::httplimits() = {};
        webservices::readsoapsettings();
        EXPECT_EQ(soap::httplimits().timeoutMs, r.timeoutMs);
        EXPECT_EQ(soap::httplimits().maxBytes, r.maxBytes);
    }
}
