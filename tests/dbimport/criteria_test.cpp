// The criteria builders of both forms: every operator's text, first and
// later criteria, refused operators and terms, the date hints and warnings,
// and for each text the records the finder then finds on a fixture table.
#include "dataset/dates.h"
#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/dates.h"
#include "dbimport/select.h"
#include "dbimport/selection.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/locale.h"
#include "tests/dbimport/formtest.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

using namespace dbimport;
using messages::msgtext;

namespace {

// One row of the fixture table, kept in memory too so that a plain C++ condition can say which ids
// a search should find. The members stand in the order of the table's columns, so field index 1 is
// price, 2 is qty and 3 is made.
struct Good {
    int id;
    double price;
    int qty;
    QDate made;
};
// Several values sit exactly on the limits the tests use. Price 2 must fall outside "price<2", qty
// 5 outside "qty>5", and 7 May 1990 outside "made after 7 May 1990". Changing a row also changes
// the ids written out in some tests, such as 1 and 4 for qty 3.
const std::vector<Good> goods{
    {1, 0.5, 3, {1990, 5, 1}}, {2, 1.5, 7, {1990, 5, 7}},    {3, 2.5, 11, {1990, 6, 15}},
    {4, 5, 3, {1991, 1, 1}},   {5, 7.25, 20, {1989, 12, 31}}, {6, 2, 5, {1990, 5, 20}},
};

using Predicate = std::function<bool(const Good &)>;

// The expected ids come from the C++ condition alone, without the finder, in the order the rows
// were inserted. Callers compare them with found() as ordered lists, so order counts as well as
// content.
std::vector<int> idswhere(const Predicate &p)
{
    std::vector<int> ids;
    for (const Good &g : goods)
        if (p(g))
            ids.push_back(g.id);
    return ids;
}

// The fixture table "goods" on SQLite, open as the import's source with its
// finder keyed on id, and shown on both forms; the short date is day first.
class Builders : public fixtures::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        const QString file = path(QStringLiteral("goods.db"));
        QStringList statements{QStringLiteral("create table goods (id integer, price double, qty integer, made date)")};
        // The placeholders are plain %1 and not %L1, so arg() writes the price with a point
        // whatever locale is in force, and the SQL stays valid. The date goes in as ISO text.
        for (const Good &g : goods)
            statements << QStringLiteral("insert into goods values (%1, %2, %3, '%4')")
                              .arg(g.id)
                              .arg(g.price)
                              .arg(g.qty)
                              .arg(g.made.toString(Qt::ISODate));
        fixtures::makesqlite(file, statements);
        opensource(file, QStringLiteral("goods"));
        // critere10 stops with message 830 when this key is empty, so it must be set for the
        // Feuille10 runs. The selection is one curve with number 1, which is why the tests read
        // index 1 of crittext, critconds and critfields; index 0 of selfields is only a filler.
        imp.keyfield = QStringLiteral("id");
        sel.selcurve = 1;
        sel.selcount = 1;
        sel.selfields = {QString(), QStringLiteral("price")};
    }
    // The table of the SQLite file open as the import's source, with its
    // finder keyed on id, and shown on Feuille10.
    void opensource(const QString &file, const QString &table)
    {
        // The order matters: the connection opens first, the table is opened through it, and the
        // finder and the form then receive plain pointers to both. Whoever replaces the source
        // must drop the finder and the recordset before this connection is overwritten.
        state.adocn = std::make_unique<db::Connection>();
        state.adocn->open({db::SourceKind::Sqlite, file, {}, {}});
        state.opentable = table;
        state.adors = state.adocn->opentable(state.opentable);
        state.adors->cursorlocation = db::ClientCursor;
        state.finder = std::make_unique<multifind>();
        state.finder->RecordSource(state.adors.get(), state.adocn.get());
        state.finder->Connect(state.adocn.get());
        state.finder->PrimaryKey(QStringLiteral("id"), NumericKey);
        Feuille10::instance().adodc.recordset = state.adors.get();
    }
    // The builder on the field of that index, answered with the replies.
    void build(int field, const QStringList &replies)
    {
        // The builders take no arguments: the field index reaches them through scratchpos, and the
        // replies must all be queued before the call because the questions are asked while it
        // runs. A reply starting with "box " answers a message box, "screen term" records the
        // displayed lines under the name "term", "annul" cancels, and other text is typed and
        // confirmed.
        sel.scratchpos = std::int16_t(field);
        for (const QString &r : replies) {
            if (r.startsWith(QLatin1String("box ")))
                answer(r);
            else if (r.startsWith(QLatin1String("screen ")))
                screen(r.mid(7));
            else if (r == QLatin1String("annul"))
                cancel();
            else
                ok(r);
        }
        if (f10)
            critere10();
        else
            critere4();
    }
    // The ids the finder finds for curve 1's conditions.
    std::vector<int> found() const
    {
        // The search starts from the first row, wherever an earlier search left the recordset.
        // FindFirst already stands on a match when it succeeds, so the id is read before FindNext
        // moves on; without a match the list is empty. Column 0 is id.
        std::vector<int> ids;
        state.adors->moveto(0);
        if (!state.finder->FindFirst(sel.critconds[1]))
            return ids;
        do
            ids.push_back(state.adors->value(0).toInt());
        while (state.finder->FindNext());
        return ids;
    }
    // The texts of the message boxes answered so far, in order. Comparing the whole list also
    // proves that no further box was answered.
    static std::vector<QString> boxtexts()
    {
        std::vector<QString> texts;
        for (const auto &box : ui::Script::instance().answered())
            texts.push_back(box.text);
        return texts;
    }
    // As a member it is built before SetUp runs and lasts as long as the fixture. A test that
    // needs another short date or decimal sign declares a local one on top of it.
    runtime::ScopedLocale dayfirst{runtime::Locale(u'.', u',', QStringLiteral("dd/MM/yyyy"))};
};

// One operator with its answers and both expected results. The first reply is the operator's
// number, followed by one term, or by two for operators 7 and 8. The condition in matches must say
// the same as the two texts, since it supplies the ids the finder is checked against.
struct OperatorRow {
    const char *name;
    int field;  // 1 price, 2 qty, 3 made
    QStringList replies;
    const char *text4;   // Feuille4's text
    const char *text10;  // Feuille10's text
    Predicate matches;
};

// The texts are compared character by character, so the spacing is part of the expectation:
// Feuille10 writes two spaces on each side of "between" for numbers, but one for dates and for
// "not between". A date typed as 1990-05-20 is expected back as #20/05/1990#, in the short-date
// form.
const std::vector<OperatorRow> &operatorrows()
{
    static const std::vector<OperatorRow> rows{
        {"1 equal", 1, {"1", "2.5"}, "price=2.5", "\"price\" = 2.5", [](const Good &g) { return g.price == 2.5; }},
        {"2 superior", 2, {"2", "5"}, "qty>5", "\"qty\" > 5", [](const Good &g) { return g.qty > 5; }},
        {"3 inferior", 1, {"3", "2"}, "price<2", "\"price\" < 2", [](const Good &g) { return g.price < 2; }},
        {"4 superior or equal", 2, {"4", "7"}, "qty>=7", "\"qty\" >= 7", [](const Good &g) { return g.qty >= 7; }},
        {"5 inferior or equal", 1, {"5", "1.5"}, "price<=1.5", "\"price\" <= 1.5",
         [](const Good &g) { return g.price <= 1.5; }},
        {"6 different", 2, {"6", "3"}, "qty<>3", "\"qty\" <> 3", [](const Good &g) { return g.qty != 3; }},
        {"7 between", 1, {"7", "1", "2.5"}, "price between 1 and 2.5", "\"price\"  between  1 and 2.5",
         [](const Good &g) { return g.price >= 1 && g.price <= 2.5; }},
        {"8 not between", 2, {"8", "3", "7"}, "qty not between 3 and 7", "\"qty\" not between 3 and 7",
         [](const Good &g) { return g.qty < 3 || g.qty > 7; }},
        {"a date, typed as the short date", 3, {"2", "07/05/1990"}, "made>#07/05/1990#", "\"made\" > #07/05/1990#",
         [](const Good &g) { return g.made > QDate(1990, 5, 7); }},
        {"a date typed year first, written back", 3, {"5", "1990-05-20"}, "made<=#20/05/1990#",
         "\"made\" <= #20/05/1990#", [](const Good &g) { return g.made <= QDate(1990, 5, 20); }},
        {"dates between", 3, {"7", "01/05/1990", "31/05/1990"}, "made between #01/05/1990# and #31/05/1990#",
         "\"made\" between #01/05/1990# and #31/05/1990#",
         [](const Good &g) { return g.made >= QDate(1990, 5, 1) && g.made <= QDate(1990, 5, 31); }},
    };
    return rows;
}

// Each test of this suite runs once per form, false for Feuille4 and true for Feuille10. The flag
// f10 steers build() and the choice of the expected text.
class BothBuilders : public Builders, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Builders::SetUp();
        f10 = GetParam();
    }
};

TEST_P(BothBuilders, EveryOperatorsFirstCriterionAndTheRecordsTheFinderFinds)
{
    for (const OperatorRow &r : operatorrows()) {
        SCOPED_TRACE(r.name);
        // With the count at 0 the builder must start a new text, so the leftover "earlier" has to
        // vanish instead of being joined with "and".
        sel.critcount = 0;
        sel.crittext[1] = QStringLiteral("earlier");
        build(r.field, r.replies);
        EXPECT_EQ(sel.crittext[1], QString::fromUtf8(f10 ? r.text10 : r.text4));
        // A "between" is also held as a single condition with two terms, so the size is 1 for
        // every row of the table.
        ASSERT_EQ(sel.critconds[1].size(), 1u);
        EXPECT_EQ(found(), idswhere(r.matches));
        EXPECT_EQ(sel.critcount, 1);
        EXPECT_EQ(sel.critpending, QStringLiteral("o"));
        EXPECT_EQ(sel.fieldmoved, QStringLiteral("n"));
        EXPECT_TRUE(dbform().selectionner.Enabled());
        EXPECT_TRUE(dbform().critere.Enabled());
        EXPECT_FALSE(messages::cancelled());
        expectScriptClean();
    }
}

TEST_P(BothBuilders, LaterCriteriaAreJoinedWithAndAndTheFinderFindsBoth)
{
    // The count is not reset between these presses, so each one adds to the same series. Price
    // above 1 leaves ids 2 to 6, qty up to 7 reduces them to 2, 4 and 6, and the last range keeps
    // all three.
    build(1, {"2", "1"});
    build(2, {"5", "7"});
    build(1, {"7", "1", "5"});
    // On Feuille10 a later comparison is written without the spaces that a first one has: "qty"<=7
    // here, against "qty" <= 7 as a first criterion.
    const QString expected = f10 ? QStringLiteral("\"price\" > 1 and \"qty\"<=7 and \"price\"  between  1 and 5")
                                 : QStringLiteral("price>1 and qty<=7 and price between 1 and 5");
    EXPECT_EQ(sel.crittext[1], expected);
    // Each field is appended with its separator in front, so the list begins with ", ", and a
    // field used twice appears twice.
    EXPECT_EQ(sel.critfields[1], QStringLiteral(", price, qty, price"));
    EXPECT_EQ(sel.critcount, 3);
    // The lower limit of "between 1 and 5" is left out because price above 1 already covers it.
    EXPECT_EQ(found(), idswhere([](const Good &g) { return g.price > 1 && g.qty <= 7 && g.price <= 5; }));
    // A new series (the count back at 0) replaces text and conditions.
    sel.critcount = 0;
    build(2, {"1", "3"});
    EXPECT_EQ(sel.crittext[1], f10 ? QStringLiteral("\"qty\" = 3") : QStringLiteral("qty=3"));
    EXPECT_EQ(found(), (std::vector<int>{1, 4}));
}

// The replies queued before build() come first: the question is recorded, 9 is refused, and the
// repeated question is recorded again. Then 0, 2.5, abc and an empty reply are refused without a
// box, the cancel brings message 29, and operator 8 is finally accepted.
TEST_P(BothBuilders, RefusedOperatorsAskAgainWith278AndVideSilently)
{
    messages::msg.defanswer = QStringLiteral("vide");
    screen(QStringLiteral("first"));
    ok(QStringLiteral("9"));
    screen(QStringLiteral("refused"));
    build(1, {"0", "2.5", "abc", "", "annul", "box ok", "8", "1", "2"});
    const QStringList first = lines(QStringLiteral("first"));
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first[0], QStringLiteral("selection : price"));
    EXPECT_EQ(first[1], QStringLiteral("criterium : price"));
    EXPECT_EQ(first[4], QStringLiteral("different : 6 ; between : 7 ; not between : 8"));
    // A repeated question shows the same five lines with message 278 added below them.
    EXPECT_EQ(lines(QStringLiteral("refused")), first + QStringList{msgtext(278)});
    EXPECT_EQ(boxtexts(), std::vector<QString>{msgtext(29)});
    EXPECT_EQ(sel.crittext[1], f10 ? QStringLiteral("\"price\" not between 1 and 2")
                                   : QStringLiteral("price not between 1 and 2"));
    EXPECT_EQ(sel.critfields[1], QStringLiteral(", price")) << "a cancel does not append the field again";
}

// Each refused term needs its own "box ok", and only the term is asked again: operator 1 is given
// once, and the fourth term, 4, completes "price=4".
TEST_P(BothBuilders, TermsThatAreNeitherDateNorNumberAreRefusedWith274)
{
    messages::msg.defanswer = QStringLiteral("vide");
    build(1, {"1", "abc", "box ok", "", "box ok", "x1", "box ok", "4"});
    EXPECT_EQ(boxtexts(), (std::vector<QString>{msgtext(274), msgtext(274), msgtext(274)}));
    EXPECT_EQ(ui::Script::instance().answered()[0].caption, QStringLiteral("message"));
    EXPECT_EQ(sel.crittext[1], f10 ? QStringLiteral("\"price\" = 4") : QStringLiteral("price=4"));
}

// The date in the first term makes the whole condition a date condition, so the 5 is written as
// #5#. Only the text and the flag are checked here; no search is run.
TEST_P(BothBuilders, BetweenWithADateFirstAndANumberSecondWritesBothAsDates)
{
    build(3, {"7", "07/05/1990", "5"});
    EXPECT_EQ(sel.crittext[1], f10 ? QStringLiteral("\"made\" between #07/05/1990# and #5#")
                                   : QStringLiteral("made between #07/05/1990# and #5#"));
    ASSERT_EQ(sel.critconds[1].size(), 1u);
    EXPECT_TRUE(sel.critconds[1][0].isdate);
}

// The cancel comes at the second term, after a date was accepted as the first. The builder then
// starts again from the operator, and "1" with "3" must give a plain number: a date flag left from
// the first attempt would turn qty=3 into a date condition.
TEST_P(BothBuilders, ACancelAtATermClearsTheDateFlagOfThatPress)
{
    build(2, {"7", "07/05/1990", "annul", "box ok", "1", "3"});
    EXPECT_EQ(sel.crittext[1], f10 ? QStringLiteral("\"qty\" = 3") : QStringLiteral("qty=3"));
    ASSERT_EQ(sel.critconds[1].size(), 1u);
    EXPECT_FALSE(sel.critconds[1][0].isdate);
    EXPECT_EQ(found(), (std::vector<int>{1, 4}));
}

// The separator counts as well as the order of day and month: dd/MM/yyyy gives "fr", but
// dd.MM.yyyy gives "autre" and a warning. The last row has the same pattern with "fr" already
// stored; that order is kept and no warning appears.
TEST_P(BothBuilders, TheHintFollowsTheShortDateAndAnUnknownOneWarnsWith364)
{
    struct Row {
        const char *pattern;
        const char *before;  // dateorder before the press
        const char *order;
        const char *hint;  // "" for message 363
        const char *typed;
        bool warned;
    } rows[] = {
        {"dd/MM/yyyy", "", "fr", "jj-mm -aaaa", "07/05/1990", false},
        {"d-M-yyyy", "", "fr", "jj-mm -aaaa", "7-5-1990", false},
        {"M/d/yyyy", "", "us", "mm-jj-aaaa", "5/7/1990", false},
        {"yyyy-MM-dd", "", "ansi", "aaaa-mm-jj", "1990-05-07", false},
        {"dd.MM.yyyy", "", "autre", "", "07.05.1990", true},
        {"dd.MM.yyyy", "fr", "fr", "jj-mm -aaaa", "07.05.1990", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.pattern + std::string(" after ") + r.before);
        // Without this reset, boxtexts() would still list the warning answered in an earlier row.
        ui::Script::instance().reset();
        runtime::ScopedLocale format(runtime::Locale(u'.', u',', QString::fromLatin1(r.pattern)));
        // The press stores its result in this global, so each row sets its own starting value;
        // otherwise the order found by one row would decide the next.
        dataset::dates.dateorder = QString::fromLatin1(r.before);
        sel.critcount = 0;
        // The screen is recorded between the operator and the term, so the picture is of the
        // term's question, whose fourth line carries the hint.
        QStringList replies{QStringLiteral("2"), QStringLiteral("screen term"), QString::fromLatin1(r.typed)};
        if (r.warned)
            replies << QStringLiteral("box ok");
        build(3, replies);
        EXPECT_EQ(dataset::dates.dateorder, QString::fromLatin1(r.order));
        const QString hint = *r.hint ? QString::fromLatin1(r.hint) : msgtext(363);
        const QStringList term = lines(QStringLiteral("term"));
        ASSERT_EQ(term.size(), 7);
        EXPECT_EQ(term[3], QStringLiteral("(if it is a date, enter it under the format :  ") + hint);
        EXPECT_EQ(boxtexts().empty(), !r.warned);
        if (r.warned) {
            EXPECT_EQ(boxtexts()[0], msgtext(364));
        }
        // 7 May 1990 written back in the short-date form, between "#".
        const QString written = QDate(1990, 5, 7).toString(QString::fromLatin1(r.pattern));
        // Only the end of the text is compared, because the part before the date differs between
        // the forms. With the pattern d-M-yyyy the ending is #7-5-1990#.
        EXPECT_TRUE(sel.crittext[1].endsWith(u'#' + written + u'#')) << sel.crittext[1].toStdString();
        EXPECT_EQ(found(), idswhere([](const Good &g) { return g.made > QDate(1990, 5, 7); }));
        expectScriptClean();
    }
}

// Two dates are typed under an unknown short date but a single warning is expected. The range of
// May 1990 includes both limits and finds ids 1, 2 and 6.
TEST_P(BothBuilders, TheSecondTermOfBetweenShowsNo364)
{
    runtime::ScopedLocale format(runtime::Locale(u'.', u',', QStringLiteral("dd.MM.yyyy")));
    build(3, {"7", "01.05.1990", "box ok", "31.05.1990"});
    EXPECT_EQ(boxtexts(), std::vector<QString>{msgtext(364)});
    EXPECT_EQ(found(), idswhere([](const Good &g) { return g.made >= QDate(1990, 5, 1) && g.made <= QDate(1990, 5, 31); }));
}

// No replies are passed because the scripted click on the form's button answers the first
// question. The field name has been appended by then, so critfields changes although the
// criterion's text does not.
TEST_P(BothBuilders, ClosingTheFormDuringAQuestionLeavesTheTextAndTheButtonsOff)
{
    sel.crittext[1] = QStringLiteral("kept");
    answer(QStringLiteral("click %1.%2").arg(form(), QString::fromLatin1(f10 ? "commande3" : "Commande3")));
    build(1, {});
    EXPECT_EQ(sel.crittext[1], QStringLiteral("kept"));
    EXPECT_EQ(sel.critfields[1], QStringLiteral(", price"));
    EXPECT_FALSE(dbform().selectionner.Enabled());
    EXPECT_TRUE(messages::cancelled());
}

INSTANTIATE_TEST_SUITE_P(Forms, BothBuilders, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             // These names replace the index in the test's full name, so a failure
                             // tells which form it concerns.
                             return info.param ? std::string("Feuille10") : std::string("Feuille4");
                         });

// The key is checked before anything is recorded: unlike a form closed during a question, this
// leaves even critfields empty. No operator or term is queued, since no question is reached.
TEST_F(Builders, Feuille10WithoutAKeyShows830AndChangesNothing)
{
    f10 = true;
    imp.keyfield.clear();
    answer(QStringLiteral("box ok"));
    critere10();
    EXPECT_EQ(boxtexts(), std::vector<QString>{msgtext(830)});
    EXPECT_EQ(sel.critcount, 0);
    EXPECT_EQ(sel.critpending, QStringLiteral("n"));
    EXPECT_TRUE(sel.critfields[1].isEmpty());
    EXPECT_TRUE(sel.crittext[1].isEmpty());
}

TEST_F(Builders, Feuille10WritesNumbersWithAPointAndDelimitsOddFieldNames)
{
    f10 = true;
    runtime::ScopedLocale comma(runtime::Locale(u',', u' ', QStringLiteral("dd/MM/yyyy")));
    // The finder goes first because it was given plain pointers to the recordset and the
    // connection, then the recordset, and only then does opensource() replace the connection.
    state.finder.reset();
    state.adors.reset();
    const QString file = path(QStringLiteral("odd.db"));
    fixtures::makesqlite(file, {QStringLiteral("create table odd (id integer, \"unit [price]\" double)"),
                                QStringLiteral("insert into odd values (1, 2.5)"),
                                QStringLiteral("insert into odd values (2, 3.5)")});
    opensource(file, QStringLiteral("odd"));
    // The term is typed with the locale's decimal comma, but the criterion must carry a point:
    // "3,5" becomes 3.5. Only the second row, with exactly 3.5, meets ">=".
    build(1, {"4", "3,5"});
    EXPECT_EQ(sel.crittext[1], QStringLiteral("\"unit [price]\" >= 3.5"));
    EXPECT_EQ(found(), std::vector<int>{2});
}

// The space before the last hyphen in the "fr" hint is part of the expected text. "autre" has no
// pattern of its own and shows message 363 instead.
TEST(DateHints, TheFourOrders)
{
    EXPECT_EQ(datehint(QStringLiteral("fr")), QStringLiteral("jj-mm -aaaa"));
    EXPECT_EQ(datehint(QStringLiteral("us")), QStringLiteral("mm-jj-aaaa"));
    EXPECT_EQ(datehint(QStringLiteral("ansi")), QStringLiteral("aaaa-mm-jj"));
    EXPECT_EQ(datehint(QStringLiteral("autre")), msgtext(363));
}

// A date needs three parts with one and the same separator and a year of two or four digits, so
// 07/05-1990 and 7/5/199 are refused, as is 31 February. Year first is accepted although the short
// date is day first. The point serves both purposes here: 7.5.2012 is a date, while 2.5 is not.
TEST(DateTerms, WhatReadsAsADate)
{
    runtime::ScopedLocale dayfirst(runtime::Locale(u'.', u',', QStringLiteral("dd/MM/yyyy")));
    struct Row {
        const char *text;
        bool date;
        QDate value;
    } rows[] = {
        {"07/05/1990", true, {1990, 5, 7}}, {"7-5-90", true, {1990, 5, 7}},  {"1990-05-07", true, {1990, 5, 7}},
        {"7.5.2012", true, {2012, 5, 7}},   {"31/02/1990", false, {}},       {"2.5", false, {}},
        {"1990", false, {}},                {"abc", false, {}},              {"07/05-1990", false, {}},
        {"7/5/199", false, {}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        QDate got;
        EXPECT_EQ(readdate(QString::fromLatin1(r.text), got), r.date);
        // The value is compared only for texts that read as dates; what got holds after a refusal
        // is left open.
        if (r.date) {
            EXPECT_EQ(got, r.value);
        }
    }
    // The same kind of text now reads month first: 5/7/1990 is 7 May, where the day-first locale
    // above would make it 5 July. shortdate() writes it back without leading zeros, as the pattern
    // M/d/yyyy asks.
    runtime::ScopedLocale monthfirst(runtime::Locale(u'.', u',', QStringLiteral("M/d/yyyy")));
    QDate got;
    ASSERT_TRUE(readdate(QStringLiteral("5/7/1990"), got));
    EXPECT_EQ(got, QDate(1990, 5, 7));
    EXPECT_EQ(shortdate(got), QStringLiteral("5/7/1990"));
}

} // namespace
