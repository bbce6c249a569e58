// The import command driven through its questions on the criteria form, and
// the ODBC road on the browser form, as a person answers them.
#include "dbimport/browserform.h"
#include "dbimport/connect.h"
#include "dbimport/routing.h"
#include "dbimport/criteriaform.h"
#include "dbimport/importcmd.h"
#include "dbimport/selection.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "shell/state.h"
#include "tests/dbimport/fixtures.h"

#include <QSqlDatabase>

#include <vector>

#include <gtest/gtest.h>

using namespace dbimport;

namespace {

// Every test here works in two steps: it first queues the person's answers as script lines, then
// makes one call that runs the dialogue to its end. The queue must therefore follow the exact
// order of the questions, and a box needs its own "box ok" line between the form answers.
// Afterwards the test reads what the run left in the shared state, imp, sel and forms, and the
// boxes the script answered.
class ImportCommand : public fixtures::ImportTest {
protected:
    // Tests of this class end with the import cancelled, so the flag goes back to "N" before the
    // next one starts. The base runs first; the selection and the flag are then set on top of it.
    void SetUp() override
    {
        fixtures::ImportTest::SetUp();
        fixtures::resetselection();
        messages::ops.cancelflag = QStringLiteral("N");
        // A window the script cannot answer abandons the import, as a
        // person closing it would, so that no question is asked forever.
        ui::Script::instance().setFailureHook([](const QString &) { messages::markcancelled(); });
    }
    // ODBCSYSINI and ODBCINI tell unixODBC where its configuration lies, so they are unset to keep
    // one test's data source out of the next. The hook is emptied before the base's own teardown,
    // so a script failure reported there no longer touches the cancel flag.
    void TearDown() override
    {
        qunsetenv("ODBCSYSINI");
        qunsetenv("ODBCINI");
        ui::Script::instance().setFailureHook({});
        fixtures::ImportTest::TearDown();
    }
    // Answers one question on Feuille4 with two script lines, the text and the OK click. A refused
    // answer uses up both, so the question asked again needs another menu() call.
    static void menu(const QString &reply)
    {
        answer(QStringLiteral("type Feuille4.Texte1 ") + reply);
        answer(QStringLiteral("click Feuille4.Commande1"));
    }
    // The input box is a form: its text, then OK.
    static void input(const QString &text)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + text);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    // Looks for the text anywhere in the boxes answered since the script was last reset. Neither
    // their order nor their number is checked; tests that depend on these read answered()
    // themselves.
    static bool boxsaid(const QString &text)
    {
        for (const auto &box : ui::Script::instance().answered())
            if (box.text.contains(text))
                return true;
        return false;
    }
    // A CSV source chosen as type 11, the radical confirmed: the criteria
    // form then waits.
    void opencsv()
    {
        // The header line is no record, so the count is 3. Prices fall from 2.5 to 0.5 in file
        // order, which makes an ascending sort visible: it moves 2.5 to the last record.
        fixtures::writefile(path(QStringLiteral("items.csv")), "name,price\npear,2.5\napple,1.5\nplum,0.5\n");
        answer(QStringLiteral("box ok"));
        menu(QStringLiteral("11"));
        answer(QStringLiteral("dialog ") + path(QStringLiteral("items.csv")));
        // OK without any typing accepts the radical as offered, "items" for items.csv.
        answer(QStringLiteral("click Feuille4.Commande1"));
    }
    // The test's own ODBC data source over an SQLite file; false to skip.
    bool odbcsource(QString &why)
    {
        // An empty text means that ODBC can be used here. Otherwise the text is the reason, handed
        // back through why for GTEST_SKIP.
        why = fixtures::odbcmissing();
        if (!why.isEmpty())
            return false;
        // The rows are made for the key and sort checks. id repeats no value, label has 'two'
        // twice and ok is boolean. The lowest x, 0.5, stands in the second row, so sorting on x
        // has to bring id 1 to the front.
        fixtures::odbcsource({QStringLiteral("create table pts (id integer, x double, label text, ok boolean)"),
                              QStringLiteral("insert into pts values (2, 1.5, 'two', 1)"),
                              QStringLiteral("insert into pts values (1, 0.5, 'one', 0)"),
                              QStringLiteral("insert into pts values (3, 2.5, 'two', 1)")});
        return true;
    }
};

// The four wrong replies are queued without a box line between them, while 7 and 9 are each
// followed by "box ok". A box shown for "abc", say, would upset the order of the script.
TEST_F(ImportCommand, WrongMenuAnswersAskAgainSilentlyAndRefusedTypesSaySo)
{
    answer(QStringLiteral("box ok"));
    for (const char *reply : {"0", "13", "abc", "vide"})
        menu(QString::fromLatin1(reply));
    menu(QStringLiteral("7"));
    answer(QStringLiteral("box ok"));
    menu(QStringLiteral("9"));
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("click Feuille4.Commande3"));
    run_dbimport();
    const auto &boxes = ui::Script::instance().answered();
    // One opening box, one for 7 and one for 9 make three, so the four wrong replies brought none.
    // The check is fatal because the lines below index the boxes.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0].text.contains(messages::msgtext(439).left(20)));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Paradox 3.X : 7-")));
    EXPECT_TRUE(boxes[1].text.endsWith(messages::msgtext(442)));
    EXPECT_TRUE(boxes[2].text.startsWith(QStringLiteral("Excel")));
    EXPECT_TRUE(messages::cancelled());
}

TEST_F(ImportCommand, TextSourceShowsTheCountAndTheFirstField)
{
    opencsv();
    // At the criteria form: the next field, then close.
    answer(QStringLiteral("click Feuille4.suivant"));
    answer(QStringLiteral("click Feuille4.Commande3"));
    run_dbimport();
    Feuille4 &f = Feuille4::instance();
    EXPECT_EQ(state.dbtable, QStringLiteral("items.csv"));
    EXPECT_EQ(imp.dbsetname, QStringLiteral("items"));
    EXPECT_EQ(imp.dbconnect, QStringLiteral("Text; HDR=Yes;FMT=Delimited;;"));
    EXPECT_EQ(imp.maxrec, 3);
    EXPECT_EQ(f.Image2.printedTexts(), (QStringList{messages::msgtext(455), QStringLiteral("3")}));
    // Field indexes count from 0: name is 0, and price, reached by one press of suivant, is 1.
    EXPECT_EQ(sel.scratchpos, 1);
    EXPECT_EQ(sel.showfield, QStringLiteral("price"));
    EXPECT_TRUE(messages::cancelled());
}

// The radical question answered "annul": the set's name is asked (message
// 452) until one is typed, and "annul" to that steps back to the radical
// question after box 29.
TEST_F(ImportCommand, AnnulAtTheRadicalAsksTheSetNameAndAnnulAgainStepsBack)
{
    // Each entry of answers becomes script lines in the loop below. In the third row two cancels
    // lead to box 29, and the empty entry then confirms the radical as offered, so the set is
    // called "items". The words "annul" and "ok" are taken as commands, so no row can use them as
    // a typed name.
    const struct {
        const char *name;
        // "annul" clicks the cancel button, "ok" answers box 29.
        std::vector<const char *> answers;
        const char *setname;
        bool steppedback;
    } rows[] = {
        {"a name typed", {"annul", "mine"}, "mine", false},
        {"an empty name asked again", {"annul", "", "mine"}, "mine", false},
        {"annul twice: the radical again, confirmed", {"annul", "annul", "ok", ""}, "items", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        // SetUp runs once for the whole test, not once per row, so each row clears the script, the
        // import and the messages itself. The flag is set after resetstate(), so that "N" is what
        // the row starts with.
        imp = {};
        messages::resetstate();
        messages::ops.cancelflag = QStringLiteral("N");
        fixtures::writefile(path(QStringLiteral("items.csv")), "name,price\npear,2.5\napple,1.5\nplum,0.5\n");
        answer(QStringLiteral("box ok"));
        menu(QStringLiteral("11"));
        answer(QStringLiteral("dialog ") + path(QStringLiteral("items.csv")));
        for (const char *a : row.answers) {
            if (QLatin1String(a) == QLatin1String("annul")) {
                answer(QStringLiteral("click Feuille4.Commande2"));
                continue;
            }
            if (QLatin1String(a) == QLatin1String("ok")) {
                answer(QStringLiteral("box ok"));
                continue;
            }
            // An empty entry types nothing and just clicks OK. At the set name that brings the
            // question back, at the radical it accepts the name offered.
            if (*a != 0)
                answer(QStringLiteral("type Feuille4.Texte1 ") + QLatin1String(a));
            answer(QStringLiteral("click Feuille4.Commande1"));
        }
        answer(QStringLiteral("click Feuille4.Commande3"));
        run_dbimport();
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u'\n').toStdString();
        EXPECT_EQ(imp.dbsetname, QLatin1String(row.setname));
        // The comparison works both ways: box 29 has to appear in the row that steps back and must
        // be absent from the other two.
        EXPECT_EQ(boxsaid(messages::msgtext(29)), row.steppedback);
    }
}

TEST_F(ImportCommand, OwnSortRequestOtherThanOneSelectIsRefusedAndTheGeneratedOneComesBack)
{
    opencsv();
    answer(QStringLiteral("click Feuille4.suivant"));
    answer(QStringLiteral("click Feuille4.classement"));
    answer(QStringLiteral("type Feuille4.Texte1 y"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    // The typed request replaces the generated one in the entry and is refused by the box with
    // message 361. The next OK is queued without any text, so the sort can succeed only if the
    // generated request is back in the entry.
    answer(QStringLiteral("type Feuille4.Texte1 delete from dbtable"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    answer(QStringLiteral("box ok"));
    // The generated request, applied this time.
    answer(QStringLiteral("click Feuille4.Commande1"));
    answer(QStringLiteral("click Feuille4.Commande3"));
    run_dbimport();
    EXPECT_TRUE(boxsaid(messages::msgtext(361)));
    // Sorted by price: the last record, whose price the display shows, is
    // the dearest.
    EXPECT_TRUE(Feuille4::instance().Texte1.Text().startsWith(QStringLiteral("price\r\n2.5     ")));
    EXPECT_EQ(sel.sortfirst, QStringLiteral("o"));
}

// Calls the steps of the ODBC road and the handlers of the browser form one by one instead of
// running the whole command. The sections share one opened source and build on each other's state,
// so their order matters.
TEST_F(ImportCommand, KeyRefusedForRepeatedOrBooleanValuesAndRecordedForAUniqueField)
{
    QString why;
    if (!odbcsource(why))
        GTEST_SKIP() << why.toStdString();
    // The data source name comes first, then the table. "nosuch" is refused by a box and the table
    // is asked again, so the "box ok" must stand between the two table names.
    input(QStringLiteral("quoreltest"));
    input(QStringLiteral("nosuch"));
    answer(QStringLiteral("box ok"));
    input(QStringLiteral("pts"));
    // The qualifier is needed: a plain odbcsource inside a test finds the fixture's member of that
    // name, which takes a QString.
    dbimport::odbcsource();
    ASSERT_TRUE(state.adocn && state.adocn->isopen());
    ASSERT_TRUE(state.adors && state.adors->isopen());
    ASSERT_TRUE(state.finder);
    Feuille10 &f = Feuille10::instance();
    ASSERT_TRUE(f.adodc.recordset);
    EXPECT_EQ(f.adodc.recordset->recordcount(), 3);
    EXPECT_TRUE(boxsaid(QStringLiteral("nosuch")));
    // The test supplies the record count itself, as it calls odbcsource() directly and not
    // run_dbimport().
    imp.maxrec = 3;

    // The field display: the last record's value, the field's type word.
    sel.scratchpos = 2;
    fieldinfo_ado();
    EXPECT_EQ(f.Image3.printedTexts(), QStringList{QStringLiteral("label")});
    EXPECT_TRUE(f.Texte1.Text().startsWith(QStringLiteral("label\r\ntwo     ")));
    // The first record's label is 'two' as well, so the text above does not prove which record is
    // shown. Position 2, counted from 0, does: it is the third and last.
    EXPECT_EQ(f.adodc.recordset->position(), 2);

    // Field 2, label, is refused for its repeated 'two' and field 3, ok, for being boolean, both
    // with message 831. Field 0, id, is accepted with 833. It comes last, so the key name read
    // after the loop is the one it recorded.
    struct Row {
        int field;
        int message;
    } keys[] = {{2, 831}, {3, 831}, {0, 833}};
    for (const Row &k : keys) {
        SCOPED_TRACE(k.field);
        ui::Script::instance().reset();
        sel.scratchpos = std::int16_t(k.field);
        answer(QStringLiteral("box ok"));
        f.cleprim_Click();
        EXPECT_TRUE(boxsaid(messages::msgtext(k.message)));
    }
    EXPECT_EQ(state.finder->keyname(), QStringLiteral("id"));

    // A sort on x answered "n": the records come in its order.
    sel.scratchpos = 1;
    answer(QStringLiteral("click Feuille10.commande1"));
    f.classement_Click();
    ASSERT_TRUE(f.adodc.recordset);
    // Row 0, field 0 is the id of the first record. The smallest x, 0.5, belongs to id 1, which
    // was inserted second, so a 1 here shows that the records were really reordered.
    EXPECT_EQ(f.adodc.recordset->valueat(0, 0).toInt(), 1);
    EXPECT_EQ(sel.sortfirst, QStringLiteral("o"));

    // Browsing: previous on the first field says so and keeps the index.
    sel.scratchpos = 0;
    f.precedent_Click();
    EXPECT_EQ(f.Image3.printedTexts(), QStringList{messages::msgtext(372)});
    EXPECT_EQ(sel.scratchpos, 0);
    // Field 3 is the last of the four, so suivant has nowhere to go and prints message 373 in
    // place of a field name.
    sel.scratchpos = 3;
    f.suivant_Click();
    EXPECT_EQ(f.Image3.printedTexts(), QStringList{messages::msgtext(373)});
    EXPECT_EQ(sel.fieldmoved, QStringLiteral("o"));
    // The form is a single instance that outlives the test. Its data control holds a plain
    // pointer, so that is cleared before the form's records are freed.
    state.finder.reset();
    state.adors.reset();
    f.adodc.recordset = nullptr;
    f.records.reset();
}

// An unknown data source is not asked for again, unlike an unknown table: one input and one box
// are all the script holds, and the call comes back with the import cancelled.
TEST_F(ImportCommand, OdbcSourceThatCannotOpenIsShownAndCancels)
{
    QString why;
    if (!odbcsource(why))
        GTEST_SKIP() << why.toStdString();
    input(QStringLiteral("nosuchdsn"));
    answer(QStringLiteral("box ok"));
    dbimport::odbcsource();
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    EXPECT_EQ(ui::Script::instance().answered()[0].caption.isEmpty(), false);
    EXPECT_TRUE(messages::cancelled());
}

} // namespace

namespace {

// Lines that begin with "box " go to the script unchanged, the others are typed into the input
// box. The third row thus runs: 98 is refused, "box yes" asks for the version again, 2000 gives
// "9.0;", and the short "n" counts as no for the header.
TEST_F(ImportCommand, ExcelAnswersGiveTheVersionAndHeaderAndAWrongVersionAsksAgain)
{
    struct Row {
        const char *name;
        QStringList lines;
        std::int16_t result;
        const char *version, *header;
        bool cancelled;
    } rows[] = {
        {"97 and yes", {"97", "yes"}, 1, "8.0;", "HDR=yes;", false},
        {"95- and no", {"95-", "no"}, 1, "4.0;", "HDR=no;", false},
        {"a wrong version, again", {"98", "box yes", "2000", "n"}, 1, "9.0;", "HDR=no;", false},
        {"a wrong version, no", {"98", "box no"}, 0, "", "", true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The flag is put back for each row, since a refused version answered "no" leaves the
        // import cancelled.
        messages::ops.cancelflag = QStringLiteral("N");
        for (const QString &line : r.lines) {
            if (line.startsWith(QLatin1String("box ")))
                answer(line);
            else
                input(line);
        }
        // Both texts are new in each row, so the empty values expected after a cancel cannot hide
        // something an earlier row left behind.
        QString version, header;
        EXPECT_EQ(excelversion(version, header), r.result);
        EXPECT_EQ(version, QString::fromLatin1(r.version));
        EXPECT_EQ(header, QString::fromLatin1(r.header));
        EXPECT_EQ(messages::cancelled(), r.cancelled);
        expectScriptClean();
    }
}

// makeconnect() is called directly, so the test sets the source type that decides which questions
// are asked. For Paradox the single question is the password, and the word "vide" stands for none:
// the text keeps "pwd=" with nothing after it.
TEST_F(ImportCommand, ParadoxPasswordVideIsEmptyAndOdbcAsksThreeQuestions)
{
    state.dbtype = Paradox3;
    answer(QStringLiteral("type Feuille4.Texte1 vide"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    makeconnect();
    EXPECT_EQ(imp.dbconnect, QStringLiteral("Paradox 3.X;pwd=;"));
    state.dbtype = OdbcSource;
    // The order of the replies is that of the questions: server, user, password. They end up in
    // dsn, uid and pwd, and the server is also kept in imp.dbserver.
    for (const char *reply : {"srv", "me", "pw"}) {
        answer(QStringLiteral("type Feuille4.Texte1 ") + QString::fromLatin1(reply));
        answer(QStringLiteral("click Feuille4.Commande1"));
    }
    makeconnect();
    EXPECT_EQ(imp.dbconnect, QStringLiteral("odbc; dsn=srv;uid=me;pwd=pw"));
    EXPECT_EQ(imp.dbserver, QStringLiteral("srv"));
    // The entry is masked no longer once the password was given.
    EXPECT_TRUE(Feuille4::instance().Texte1.PasswordChar().isEmpty());
}

} // namespace
