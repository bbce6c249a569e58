// The import's source types, connect strings and the criteria form's own
// rules: answers, record counting by move reason, key types, type words and
// the table list.
#include "dbimport/browserform.h"
#include "dbimport/connect.h"
#include "dbimport/criteriaform.h"
#include "dbimport/dbform.h"
#include "dbimport/links.h"
#include "dbimport/routing.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/vberror.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "tests/common/scriptfixture.h"
#include "tests/dbimport/fixtures.h"

#include <gtest/gtest.h>

using namespace dbimport;

// The text source is the odd one out: its table keeps the whole file name, "data.txt", while the
// other types drop the extension from table and base alike. Both results start empty for each row,
// so nothing left from the row before can pass for an answer.
TEST(SourceTypes, TableAndRadicalComeFromTheFileName)
{
    struct Row {
        std::int16_t type;
        const char *file, *table, *base;
    } rows[] = {
        {DBase3, "SALES.DBF", "SALES", "SALES"}, {Paradox3, "stock.db", "stock", "stock"},
        {TextSource, "data.txt", "data.txt", "data"}, {AccessSource, "shop.mdb", "shop", "shop"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.file);
        QString table, base;
        tablefromfile(r.type, QString::fromLatin1(r.file), table, base);
        EXPECT_EQ(table, QString::fromLatin1(r.table));
        EXPECT_EQ(base, QString::fromLatin1(r.base));
    }
    EXPECT_EQ(odbcbase(QStringLiteral("prices.csv")), QStringLiteral("prices"));
    EXPECT_EQ(odbcbase(QStringLiteral("prices.txt")), QStringLiteral("prices"));
    EXPECT_EQ(odbcbase(QStringLiteral("prices")), QStringLiteral("prices"));
}

// The answer to the sort's question keeps a request of one's own: "O" in
// either case in both languages, "Y" in either case in English only.
TEST(SortQuestion, AnOwnRequestIsOInBothLanguagesAndYInEnglish)
{
    // Only the single letter counts: the full words "oui" and "yes" are refused in both languages,
    // as is an empty answer.
    const struct {
        const char *answer;
        bool french, english;
    } rows[] = {
        {"O", true, true}, {"o", true, true}, {"Y", false, true}, {"y", false, true},
        {"N", false, false}, {"", false, false}, {"oui", false, false}, {"yes", false, false},
    };
    // Both values are global and this test has no fixture to restore them, so they are saved here
    // and put back after the loop. The loop uses EXPECT rather than ASSERT, so a failing row
    // cannot return before the restoring.
    const QString letter = shell::shell.langletter;
    const QString answer = messages::msg.answer;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        messages::msg.answer = QString::fromLatin1(row.answer);
        shell::shell.langletter = QStringLiteral("F");
        EXPECT_EQ(DbForm::ownrequest(), row.french);
        shell::shell.langletter = QStringLiteral("U");
        EXPECT_EQ(DbForm::ownrequest(), row.english);
    }
    shell::shell.langletter = letter;
    messages::msg.answer = answer;
}

// makeconnect takes the type from state.dbtype and leaves its string in imp.dbconnect, with the
// same text in state.isamtext. The strings are compared whole, so the doubled semicolon that ends
// the text source's line is part of what is expected.
TEST(SourceTypes, ConnectStringsOfTheTypesWithoutQuestions)
{
    struct Row {
        std::int16_t type;
        const char *connect;
    } rows[] = {
        {FoxPro20, "FoxPro 2.0;"}, {FoxPro25, "FoxPro 2.5;"}, {DBase3, "dBase III;"}, {DBase4, "dBase IV;"},
        {DBase5, "dBase V;"}, {LotusSource, "Lotus WK1;"}, {BtrieveSource, "btrieve;"},
        {TextSource, "Text; HDR=Yes;FMT=Delimited;;"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.type);
        state.dbtype = r.type;
        makeconnect();
        EXPECT_EQ(imp.dbconnect, QString::fromLatin1(r.connect));
        EXPECT_EQ(state.isamtext, imp.dbconnect);
    }
    // The version and header parts each bring their own semicolon: "Excel " followed by "8.0;" and
    // "HDR=yes;" gives "Excel 8.0;HDR=yes;".
    imp.excelver = QStringLiteral("8.0;");
    imp.excelhdr = QStringLiteral("HDR=yes;");
    state.dbtype = ExcelSource;
    makeconnect();
    EXPECT_EQ(imp.dbconnect, QStringLiteral("Excel 8.0;HDR=yes;"));
    // Type 1 builds nothing: the string keeps what it held.
    state.dbtype = AccessSource;
    // This has to follow the Excel step, whose string is the value that must survive the call.
    makeconnect();
    EXPECT_EQ(imp.dbconnect, QStringLiteral("Excel 8.0;HDR=yes;"));
}

TEST(SourceTypes, ExcelVersionsAnsweredExactly)
{
    // The answer must match a known spelling, capitals included: "Excel 95-" is found, but "excel
    // 97" and the unknown "98" give an empty string.
    EXPECT_EQ(excelversiontext(QStringLiteral("97")), QStringLiteral("8.0;"));
    EXPECT_EQ(excelversiontext(QStringLiteral("Excel 95-")), QStringLiteral("4.0;"));
    EXPECT_EQ(excelversiontext(QStringLiteral("2002+")), QStringLiteral("11.0;"));
    EXPECT_EQ(excelversiontext(QStringLiteral("excel 97")), QString());
    EXPECT_EQ(excelversiontext(QStringLiteral("98")), QString());
}

TEST(SourceTypes, MenuLinesAndRefusedTypes)
{
    const QStringList lines = menulines();
    // ASSERT rather than EXPECT, because lines[3] is read next and a shorter list must end the
    // test before that.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Btrieve : 8-  ") + messages::msgtext(442)));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("ODBC : 12-   ")));
    // The loop walks the numeric values of the source types, so it relies on every value from
    // Paradox3 up to LotusSource being a refused one. A new accepted type numbered inside that
    // range would fail here.
    for (std::int16_t t = Paradox3; t <= LotusSource; ++t)
        EXPECT_TRUE(typerefused(t)) << t;
    for (std::int16_t t : {FoxPro20, DBase3, TextSource, OdbcSource})
        EXPECT_FALSE(typerefused(t)) << t;
}

TEST(FieldTypes, KeyTypesAndTypeWords)
{
    // Key type and type word are independent of each other: codes 3, 5 and 131 share NumericKey
    // but have three different words, while 7 and 135 share both. The last four codes expect a
    // plain 0 as their key and still have a word to show.
    struct Row {
        int code;
        std::int32_t key;
        int word;
    } rows[] = {
        {3, NumericKey, 818}, {5, NumericKey, 433}, {131, NumericKey, 820}, {7, DateKey, 434},
        {135, DateKey, 434}, {202, TextKey, 435}, {72, TextKey, 823}, {11, 0, 427}, {128, 0, 819},
        {9, 0, 827}, {13, 0, 827},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(keytypeof(r.code), r.key);
        EXPECT_EQ(typeword(r.code), messages::msgtext(r.word));
    }
}

class CriteriaFormTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // resetselection covers the selection, the import's values and the messages, but not
        // dbimport::state, so the record position is cleared separately below.
        fixtures::resetselection();
        state.recpos = 0;
    }
};

// The replies are queued before each ask, which takes them while it waits. An untouched box yields
// the default "n", and a typed 42 replaces it. Cancel drops the typed 42 and answers "annul". ask
// returns true even then, so a caller learns of the cancel from the answer and not from the return
// value.
TEST_F(CriteriaFormTest, OkGivesTheTextOrTheDefaultAndCancelAnnul)
{
    Feuille4 &f = Feuille4::instance();
    messages::msg.defanswer = QStringLiteral("n");
    answer(QStringLiteral("click Feuille4.Commande1"));
    ASSERT_TRUE(f.ask({QStringLiteral("question")}));
    EXPECT_EQ(messages::msg.answer, QStringLiteral("n"));
    answer(QStringLiteral("type Feuille4.Texte1 42"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    ASSERT_TRUE(f.ask({QStringLiteral("question")}));
    EXPECT_EQ(messages::msg.answer, QStringLiteral("42"));
    answer(QStringLiteral("type Feuille4.Texte1 42"));
    answer(QStringLiteral("click Feuille4.Commande2"));
    ASSERT_TRUE(f.ask({QStringLiteral("question")}));
    EXPECT_EQ(messages::msg.answer, QStringLiteral("annul"));
}

TEST_F(CriteriaFormTest, RecordNumberFollowsTheMoveReasons)
{
    std::vector<std::vector<QVariant>> rows{{1}, {2}, {3}};
    db::Recordset rs({{QStringLiteral("a"), db::type::Integer, 4}}, rows);
    Feuille4 &f = Feuille4::instance();
    // The control now refers to a recordset local to this test, so the link must be cleared before
    // the test returns.
    state.adodc1.recordset = &rs;
    // With three records, reason 12 goes to 1 and 15 to the last, 3. Reason 13 adds one but stops
    // at 3, and 14 takes one off but stops at 1, except that a position of 0 stays 0. Reason 8
    // sets 0, and 10 leaves the position alone.
    struct Row {
        int start, reason, after;
    } cases[] = {
        {2, 12, 1}, {1, 14, 1}, {0, 14, 0}, {3, 14, 2}, {3, 13, 3}, {1, 13, 2}, {1, 15, 3}, {2, 8, 0}, {2, 10, 2},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " reason " << c.reason);
        state.recpos = c.start;
        f.adodc_validate(c.reason);
        EXPECT_EQ(state.recpos, c.after);
    }
    state.adodc1.recordset = nullptr;
}

TEST_F(CriteriaFormTest, TableListOfNineNamesPausesAfterFourAndEight)
{
    Feuille4 &f = Feuille4::instance();
    QStringList names;
    for (int i = 1; i <= 9; ++i)
        names << QStringLiteral("t%1").arg(i);
    // Nine names at four to a page pause after t4 and after t8, so two clicks are needed before
    // the name can be typed. The unknown name then brings up a box, which "box ok" closes.
    answer(QStringLiteral("click Feuille4.Commande1"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    answer(QStringLiteral("type Feuille4.Texte1 nosuch"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    answer(QStringLiteral("box ok"));
    // After the refusal the list runs again from its start, so both pauses have to be passed a
    // second time before t9 is accepted.
    for (int i = 0; i < 2; ++i)
        answer(QStringLiteral("click Feuille4.Commande1"));
    answer(QStringLiteral("type Feuille4.Texte1 t9"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    QString chosen;
    ASSERT_TRUE(tablelist(f, names, 4, chosen));
    EXPECT_EQ(chosen, QStringLiteral("t9"));
    // The refused name was named in its box.
    bool named = false;
    for (const auto &box : ui::Script::instance().answered())
        named = named || box.text.contains(QStringLiteral("nosuch"));
    EXPECT_TRUE(named);
    // t9 stands alone on the third page, so finding it printed shows that the listing went on past
    // the second pause.
    const QStringList printed = f.Image1.printedTexts();
    EXPECT_TRUE(printed.contains(QStringLiteral("t9")));
    EXPECT_TRUE(printed.contains(messages::msgtext(445)));
}

TEST_F(CriteriaFormTest, TableListOfOneNameAsksOnlyTheLastQuestion)
{
    // One name never fills a page, so there is no pause; a pause would use up the only click
    // queued here.
    answer(QStringLiteral("type Feuille4.Texte1 x"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    QString chosen;
    ASSERT_TRUE(tablelist(Feuille4::instance(), {QStringLiteral("x")}, 4, chosen));
    EXPECT_EQ(chosen, QStringLiteral("x"));
}

TEST_F(CriteriaFormTest, AWalkOverManyRecordsWritesTheDisplayOnceWhenTheFormIsSeen)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < 5000; ++i)
        rows.push_back({i});
    state.adors = std::make_unique<db::Recordset>(std::vector<db::Field>{{QStringLiteral("n"), db::type::Integer, 4}},
                                                  rows);
    Feuille4 &f = Feuille4::instance();
    // Hidden, the form only notes that its display is due instead of writing the box at each move.
    // That is what keeps the 5000 steps below from causing a single change.
    f.Hide();
    // These hooks join the db_ move functions to the form: the first updates the record position
    // for the given reason, the second asks for the display.
    links.setrecpos = [&f](int reason) { f.adodc_validate(reason); };
    links.showrecpos = [&f] { f.adodc_reposition(); };
    int writes = 0;
    // Counts the actual writes to the box, through its change event.
    f.Texte1.Change = [&writes] { ++writes; };
    db_movefirst();
    while (db_movenext() == 1 && !db_eof()) {
    }
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(f.displaypending());
    f.flushdisplay();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(f.Texte1.Text(), messages::msgtext(366));
    // A later writer of the box wins over a pending display.
    db_movefirst();
    // settext also drops the display left pending by the move to the first record, so the flush
    // that follows has nothing to write and the question stays.
    f.settext(QStringLiteral("question"));
    f.flushdisplay();
    EXPECT_EQ(f.Texte1.Text(), QStringLiteral("question"));
    // The form is a shared instance that outlives this test, and the handler refers to the local
    // counter, so it must be removed before the counter goes. The hooks in links are global too
    // and are emptied for the same reason of not reaching later tests.
    f.Texte1.Change = {};
    links = {};
    state.adors.reset();
}

TEST_F(CriteriaFormTest, CloseCancelsAndClosesTheSourceOnlyWhenRecordsWereCounted)
{
    Feuille4 &f = Feuille4::instance();
    for (int maxrec : {0, 3}) {
        SCOPED_TRACE(maxrec);
        state.adocn = std::make_unique<db::Connection>();
        state.adors = std::make_unique<db::Recordset>(std::vector<db::Field>{{QStringLiteral("n"), db::type::Integer, 4}},
                                                      std::vector<std::vector<QVariant>>{{1}});
        imp.maxrec = maxrec;
        imp.accessword = QStringLiteral("ado");
        // Set anew in each round, since the first round leaves the import cancelled and the check
        // after the second click would otherwise prove nothing.
        messages::ops.cancelflag = QStringLiteral("N");
        const auto before = messages::ops.opcount;
        f.Commande3_Click();
        EXPECT_TRUE(messages::cancelled());
        EXPECT_TRUE(imp.accessword.isEmpty());
        EXPECT_EQ(messages::ops.opcount, before + 1);
        // The recordset object stays in place in both rounds; only whether it is open differs.
        // With maxrec 0 it is left open, with 3 it is closed.
        EXPECT_EQ(state.adors->isopen(), maxrec == 0);
    }
    // This fixture does not clear the import's objects as ImportTest does, so they are released
    // here in the same order, recordset before connection.
    state.adors.reset();
    state.adocn.reset();
}

namespace {

// The close of either form by its window, by the program and by the
// session, each answer of the confirmation: the form always unloads.
class QueryUnloadTest : public testenv::ScriptTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        fixtures::resetselection();
    }
    // The last row leaves the cancel and ending flags set, so they are cleared before another test
    // can start with them.
    void TearDown() override
    {
        messages::resetstate();
        shell::shell.cmdword.clear();
        ScriptTest::TearDown();
    }
    DbForm &form() const
    {
        // The casts give both branches the common type DbForm&, without which the conditional
        // would not compile.
        return GetParam() ? static_cast<DbForm &>(Feuille10::instance()) : static_cast<DbForm &>(Feuille4::instance());
    }
    QString name() const { return QString::fromLatin1(GetParam() ? "Feuille10" : "Feuille4"); }
};

TEST_P(QueryUnloadTest, EveryAnswerOfTheConfirmation)
{
    struct Row {
        // In the declined session end the form goes back to waiting, so a click on OK is queued to
        // finish it. That click is no box, hence a count of 1 and no cancel. At the close box even
        // "no" cancels, as it only declines to leave the program.
        const char *name;
        int mode;
        std::vector<const char *> answers;
        bool cancelled, ending;
        int boxes;
    } rows[] = {
        {"the close box, staying in the program", ui::vbFormControlMenu, {"box no"}, true, false, 1},
        {"the close box, leaving the program", ui::vbFormControlMenu, {"box yes"}, true, true, 1},
        {"the program's unload", ui::vbFormCode, {}, false, false, 0},
        {"the session ends, declined: the form waits once more", ui::vbAppWindows, {"box no", "click %1.%2"}, false,
         false, 1},
        {"the session ends, accepted", ui::vbAppTaskManager, {"box yes"}, true, true, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        messages::resetstate();
        DbForm &f = form();
        // Each row ends with the form unloaded, so it is loaded again here.
        f.Load();
        // The click line becomes "click Feuille4.Commande1" or "click Feuille10.commande1", since
        // the two forms spell the button differently.
        for (const char *a : r.answers)
            answer(QString::fromLatin1(a).arg(name(), QString::fromLatin1(GetParam() ? "commande1" : "Commande1")));
        EXPECT_TRUE(f.unloadWith(r.mode));
        EXPECT_FALSE(f.Loaded());
        EXPECT_EQ(messages::cancelled(), r.cancelled);
        EXPECT_EQ(messages::ops.endingflag == QLatin1String("o"), r.ending);
        EXPECT_EQ(int(ui::Script::instance().answered().size()), r.boxes);
        EXPECT_EQ(shell::forms.formstate[f.number()][0], QStringLiteral("unloaded"));
        // Checked within the loop, because the script reset at the top of the next row would
        // discard an unused answer unseen.
        expectScriptClean();
    }
}

// The generator ends each test's name with its form, as in
// Forms/QueryUnloadTest.EveryAnswerOfTheConfirmation/Feuille10, instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Forms, QueryUnloadTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("Feuille10") : std::string("Feuille4");
                         });

// Three steps run in order and the second fails. Error 3426 or "ignore" skips it and goes on,
// giving 1, 3. "retry" runs that step alone again, giving 1, 2, 3 with no second 1. "abort" stops
// before the third step and marks the import cancelled.
TEST(FieldDisplaySteps, Error3426GoesOnSilentlyAndOtherErrorsAsk)
{
    struct Row {
        const char *name;
        int error;
        const char *reply;  // "" when no box is expected
        std::vector<int> ran;
        bool cancelled;
    } rows[] = {
        {"3426 passes to the next step", 3426, "", {1, 3}, false},
        {"another error, ignored", 13, "box ignore", {1, 3}, false},
        {"another error, retried", 13, "box retry", {1, 2, 3}, false},
        {"another error, aborted", 13, "box abort", {1}, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        messages::resetstate();
        // An empty reply means that no box may appear, so nothing is queued; the check after the
        // run compares the same condition with the boxes answered.
        if (*r.reply)
            ui::Script::instance().queue(QString::fromLatin1(r.reply));
        std::vector<int> ran;
        int tries = 0;
        displaysteps({
            [&] { ran.push_back(1); },
            [&] {
                // The step fails once; a retry succeeds.
                if (tries++ == 0)
                    throw runtime::vberror(r.error, QStringLiteral("failed"));
                // Reached only when the step did not throw, so a 2 in the list stands for a
                // successful retry.
                ran.push_back(2);
            },
            [&] { ran.push_back(3); },
        });
        EXPECT_EQ(ran, r.ran);
        EXPECT_EQ(messages::cancelled(), r.cancelled);
        EXPECT_EQ(ui::Script::instance().answered().empty(), *r.reply == 0);
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty());
    }
    // The script is shared by the whole process and this test has no fixture, so the last row's
    // answers are cleared by hand.
    ui::Script::instance().reset();
}

} // namespace
