// The end of selection over an SQLite source the test makes, and the writer
// of the data set driven through its questions on the criteria form; the
// written sets are read back with the data sets' codecs.
#include "dataset/dataset.h"
#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/endselect.h"
#include "dbimport/selection.h"
#include "dbimport/writer.h"
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/calc/calc.h"
#include "platform/files/bytes.h"
#include "platform/runtime/locale.h"
#include "plot/frame/state.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/dbimport/fixtures.h"

#include <QDir>
#include <QFile>

using namespace dbimport;

namespace {

// Makes one condition of a criterion; a curve's criterion is a list of these, hence the braces
// around the calls.
Condition cond(const char *field, const char *op, QVariantList terms)
{
    return {QString::fromUtf8(field), QString::fromUtf8(op), std::move(terms), false};
}

// The selection, the import state and the answers to the forms are globals, so a test starts from
// the reset in SetUp. The usual path is opensource, one curve() per curve, gather4, then writeset
// and a decoding of the bytes written. The forms ask while writeset runs, so the scripted answers
// are queued before the call, in the order of the questions.
class Writer : public fixtures::ImportTest {
protected:
    void SetUp() override
    {
        fixtures::ImportTest::SetUp();
        // curve() fills only the slots of its own curve, so whatever an earlier test left in the
        // others would otherwise be gathered too.
        sel = {};
        imp = {};
        answers = {};
        dataset::ds = {};
        messages::resetstate();
        messages::ops.cancelflag = QStringLiteral("N");
        // A failure of the script marks the work as cancelled. The hook sits on the shared script
        // instance, so TearDown takes it off again.
        ui::Script::instance().setFailureHook([](const QString &) { messages::markcancelled(); });
    }
    void TearDown() override
    {
        dataset::closefile(0);
        // The data control holds a bare pointer to the records that browsed owns, so it is cleared
        // before they are freed.
        Feuille10::instance().adodc.recordset = nullptr;
        browsed.reset();
        // The test of wrong dates sets this link to the current point; the empty answer is put
        // back for the next test.
        messages::links.curpoint = [] { return QString(); };
        ui::Script::instance().setFailureHook({});
        fixtures::ImportTest::TearDown();
    }
    // A table pts(id, x, y, word) of the rows, open as the import's records
    // with its finder keyed on id.
    void opensource(const QStringList &rows)
    {
        // curve() takes these fields by number from 1: id 1, x 2, y 3, word 4, flag 5 and d 6.
        QStringList statements{QStringLiteral("create table pts (id integer, x double, y double, word text, "
                                              "flag boolean, d date)")};
        // One transaction for all the inserts: without it SQLite would commit each row on its own,
        // which is slow for the test of 40000 rows.
        statements << QStringLiteral("begin");
        for (const QString &r : rows)
            statements << QStringLiteral("insert into pts values (") + r + QLatin1Char(')');
        statements << QStringLiteral("commit");
        const QString file = path(QStringLiteral("src.db"));
        // The finder points to the records and the connection, so it goes first, then the records,
        // then the connection they came from. The order matters when a test opens its source
        // several times.
        state.finder.reset();
        state.adors.reset();
        state.adocn.reset();
        // Tests that loop come back to the same file name; without the removal, create table would
        // meet the table of the round before.
        QFile::remove(file);
        fixtures::makesqlite(file, statements);
        state.adocn = std::make_unique<db::Connection>();
        state.adocn->open({db::SourceKind::Sqlite, file, {}, {}});
        state.dbtable = QStringLiteral("pts");
        state.opentable = state.dbtable;
        state.adors = state.adocn->opentable(state.dbtable);
        state.finder = std::make_unique<multifind>();
        // The finder gets bare pointers to what state owns, so neither may be replaced while it is
        // in use.
        state.finder->RecordSource(state.adors.get(), state.adocn.get());
        state.finder->Connect(state.adocn.get());
        state.finder->PrimaryKey(QStringLiteral("id"), NumericKey);
        // By default the bound is the whole table. It is written here, so a test that clears imp
        // does it before opensource, and one that wants a lower bound sets it after.
        imp.maxrec = state.adors->recordcount();
    }
    // Enters a curve straight into the selection, without the forms. x and y are field numbers,
    // first and last are record numbers, both included. Each call leaves selcurve at its own c, so
    // curves are entered in rising order and the last call gives their number.
    static void curve(int c, int x, int y, int first, int last, const Criterion &criterion = {})
    {
        sel.selcurve = std::int16_t(c);
        sel.selaxes[1][std::size_t(c)] = std::int16_t(x);
        sel.selaxes[2][std::size_t(c)] = std::int16_t(y);
        sel.selfirst[std::size_t(c)] = first;
        sel.sellast[std::size_t(c)] = last;
        // Both ends count: records 39996 to 40000 make 5 points. This is the count before any
        // criterion; gather4 lowers it when fewer records are kept.
        sel.storedpoints[std::size_t(c)] = last - first + 1;
        sel.critconds[std::size_t(c)] = criterion;
        // The text follows the conditions and is empty without them; the tests of a failed
        // criterion look at which texts were cleared.
        sel.crittext[std::size_t(c)] = criterion.empty() ? QString() : multifind::criteriontext(criterion);
    }
    // Reads back the gathered points of curve c in their order, axis 1 as x and axis 2 as y. The
    // length comes from storedpoints, so it is meaningful only after gather4, and a curve without
    // points gives an empty list.
    static std::vector<std::pair<double, double>> points(int c)
    {
        std::vector<std::pair<double, double>> out;
        for (std::int32_t k = 1; k <= sel.storedpoints[std::size_t(c)]; ++k) {
            // The points are stored in blocks, so the running number k is first turned into a
            // block and an offset inside it.
            const PointPlace p = pointplace(k);
            out.emplace_back(state.importpts.at(1, p.offset, p.block, std::int16_t(c)),
                             state.importpts.at(2, p.offset, p.block, std::int16_t(c)));
        }
        return out;
    }
    // The same table on the browser's data control, as the ODBC road
    // leaves it when the selection ends there.
    void browse()
    {
        // A second set of records on the connection of opensource, which must therefore have run
        // before. The fixture owns it and the control only points to it.
        browsed = state.adocn->opentable(state.dbtable);
        Feuille10::instance().adodc.recordset = browsed.get();
    }
    static void reply(const QString &text)
    {
        // With an empty text nothing is typed and the bare click accepts the question's default.
        if (!text.isEmpty())
            answer(QStringLiteral("type Feuille4.Texte1 ") + text);
        answer(QStringLiteral("click Feuille4.Commande1"));
    }
    // The same answer on the browser form, whose button has its own spelling.
    static void reply10(const QString &text)
    {
        if (!text.isEmpty())
            answer(QStringLiteral("type Feuille10.Texte1 ") + text);
        answer(QStringLiteral("click Feuille10.commande1"));
    }
    // Counts the boxes answered whose text is exactly the given message; a box that adds anything
    // to the message is not counted.
    static int boxes(int message)
    {
        int n = 0;
        for (const auto &box : ui::Script::instance().answered())
            n += box.text == messages::msgtext(message) ? 1 : 0;
        return n;
    }
    // n runs through the points of all curves in a row, not within one curve. pointpos counts
    // bytes from 1 and mid from 0, hence the minus 1.
    static dataset::pointrec pointat(const QByteArray &main, std::int16_t ncurves, std::int32_t n)
    {
        return dataset::decode<dataset::pointrec>(main.mid(dataset::pointpos(ncurves, n) - 1, 30));
    }
    static dataset::curverec curveat(const QByteArray &main, int c)
    {
        // The curve records are 62 bytes long and the first starts at byte 104 counted from 1:
        // curve 1 is read at offset 103, curve 2 at offset 165.
        return dataset::decode<dataset::curverec>(main.mid(104 + 62 * (c - 1) - 1, 62));
    }
    // Counts what the writer's temporary entries left in the folder. Their names start with a dot,
    // so they are listed only with the Hidden filter.
    static std::size_t staged(const QString &folder)
    {
        return std::size_t(QDir(folder)
                               .entryList(QStringList{QStringLiteral(".quorel-import-*")}, QDir::AllEntries | QDir::Hidden)
                               .size());
    }
    static void folder(const QString &path)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + path);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    // The questions after the points, answered with their defaults but for
    // the title, on either form; no x digits when the x values are dates.
    static void parameters(int ncurves, bool f10 = false, bool xdates = false, bool warning = true)
    {
        if (warning)
            answer(QStringLiteral("box ok"));  // 461
        const auto ok = f10 ? reply10 : reply;
        // The six are two questions answered by a bare click, then the x digits, the y digits, the
        // columns and the lines. With dates as x values the x digits are not asked, which leaves
        // five.
        for (int i = 0; i < (xdates ? 5 : 6); ++i)
            ok({});
        ok(QStringLiteral("my title"));
        ok({});  // weight: n
        // One question per curve, for its name. As the weights were declined just before, no
        // weight is asked.
        for (int c = 1; c <= ncurves; ++c)
            ok({});
    }
    // A file that cannot be opened gives an empty array, so a test checks the size before it
    // relies on a decoded record, or compares with contents that are not empty.
    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Owns the records shown on the browser's data control; filled by browse() and freed in
    // TearDown.
    std::unique_ptr<db::Recordset> browsed;
};

// A block holds at most 32766 points and the number of blocks is rounded up: 65532 is exactly two
// full blocks, one point more needs a third. No point at all still gives one block, of size 0.
TEST_F(Writer, TableShapeByBlocksOf32766)
{
    const struct {
        std::int32_t maxstored, blockdim;
        std::int16_t nblocks;
    } rows[] = {{0, 0, 1}, {1, 1, 1}, {32766, 32766, 1}, {32767, 32766, 2}, {40000, 32766, 2},
                {65532, 32766, 2}, {65533, 32766, 3}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.maxstored);
        const TableShape t = tableshape(r.maxstored);
        EXPECT_EQ(t.blockdim, r.blockdim);
        EXPECT_EQ(t.nblocks, r.nblocks);
    }
}

TEST_F(Writer, RangesCriteriaAndTheWholeTableGiveContiguousPoints)
{
    opensource({"1, 1.5, 10, 'a', 1, '2000-01-01'", "2, 2.5, 20, 'b', 0, '2000-01-02'",
                "3, 3.5, 30, 'c', 1, '2000-01-03'", "4, 4.5, 40, '12,5', 0, null", "5, 5.5, 50, 'e', 1, null"});
    // No criterion and a range within the table: records 2 to 4 are taken as they stand, three
    // points.
    curve(1, 2, 3, 2, 4);
    // No x is above 100, so the 5 points that curve() announced must come down to 0 without
    // stopping the curves after it.
    curve(2, 2, 3, 1, 5, {cond("x", ">", {100})});
    // Keeps records 3 to 5. Record 5 lies beyond the maxrec of 4 set below and is still expected,
    // as that bound acts on the curve taking the whole table.
    curve(3, 2, 3, 1, 5, {cond("y", ">=", {30})});
    curve(4, 1, 3, 1, 5);
    // Replaces the 5 that opensource counted, so that curve 4, asked for records 1 to 5, ends at
    // record 4.
    imp.maxrec = 4;
    ASSERT_TRUE(gather4());
    EXPECT_EQ(sel.selended, QStringLiteral("O"));
    using P = std::vector<std::pair<double, double>>;
    EXPECT_EQ(points(1), (P{{2.5, 20}, {3.5, 30}, {4.5, 40}}));
    EXPECT_EQ(sel.storedpoints[2], 0) << "no match: no point, the next curve goes on";
    EXPECT_EQ(points(3), (P{{3.5, 30}, {4.5, 40}, {5.5, 50}}));
    EXPECT_EQ(points(4), (P{{1, 10}, {2, 20}, {3, 30}, {4, 40}})) << "the whole table bounded by maxrec";
    // The longest curve, the fourth, has 4 points.
    EXPECT_EQ(imp.maxstored, 4);
}

TEST_F(Writer, EachKindOfValueOnTheCriteriaForm)
{
    opensource({"1, null, 1, 'word', 1, '2000-01-01'"});
    // x: null; y: a word. The criteria form reads what is not a number as 0.
    curve(1, 2, 4, 1, 1);
    // The boolean as x, the date as y.
    curve(2, 5, 6, 1, 1);
    ASSERT_TRUE(gather4());
    EXPECT_EQ(sel.storedpoints[1], 1) << "a one-record source gives its point";
    // The null and the word both come out as 0; neither stops the gathering on this form.
    EXPECT_EQ(points(1).front(), std::make_pair(0.0, 0.0));
    // A true boolean counts as -1, and a date becomes its day number.
    EXPECT_EQ(points(2).front(), std::make_pair(-1.0, double(calc::calcobj().daynumber(1, 1, 2000))));
    // The only date field is used as a y, so the x values are not taken for dates.
    EXPECT_FALSE(imp.xdatefields);
}

// The largest single is about 3.403e38. So 1e300 and -3.5e38 are refused, while 3.4e38 of either
// sign passes; a row without a field name is one that must pass.
TEST_F(Writer, CriteriaFormStopsAtANumberBeyondSingleWithItsRecordAndField)
{
    const struct {
        const char *row, *field;
    } rows[] = {{"1, 1e300, 1, 'w', 0, null", "x"},
                {"1, 1, -3.5e38, 'w', 0, null", "y"},
                {"1, 3.4e38, -3.4e38, 'w', 0, null", nullptr}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        // Empties the list of answered boxes, so that front() below is the box of this row.
        ui::Script::instance().reset();
        opensource({QString::fromUtf8(r.row)});
        curve(1, 2, 3, 1, 1);
        if (!r.field) {
            ASSERT_TRUE(gather4());
            // Compared as doubles: the values are checked against the single range but not rounded
            // to single.
            EXPECT_EQ(points(1).front(), std::make_pair(3.4e38, -3.4e38));
            continue;
        }
        answer(QStringLiteral("box ok"));
        EXPECT_FALSE(gather4());
        expectScriptClean();
        ASSERT_FALSE(ui::Script::instance().answered().empty());
        const QString said = ui::Script::instance().answered().front().text;
        // The box must name the place of the bad value, so that the user can find it in the table.
        EXPECT_TRUE(said.contains(QStringLiteral("Record 1, field ") + QLatin1String(r.field))) << said.toStdString();
        EXPECT_NE(sel.selended, QStringLiteral("O"));
    }
}

TEST_F(Writer, CriteriaFailureOnTheThirdCurveOfFiveStartsAgain)
{
    opensource({"1, 1, 1, 'a', 1, null", "2, 2, 2, 'b', 1, null"});
    // Only curve 3 names a field that the table lacks. Curves 1 and 2 are gathered before it and
    // curves 4 and 5 are never reached.
    for (int c = 1; c <= 5; ++c)
        curve(c, 2, 3, 1, 2, {cond(c == 3 ? "nosuchfield" : "x", ">", {0})});
    sel.selcurve = 5;
    // Any count other than 0 would do: it makes the reset checked below visible.
    sel.selcount = 10;
    answer(QStringLiteral("box ok"));
    EXPECT_FALSE(gather4());
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_EQ(ui::Script::instance().answered().back().text, messages::msgtext(370));
    EXPECT_EQ(sel.selnew, QStringLiteral("new"));
    EXPECT_EQ(sel.selcount, 0);
    // The texts are cleared up to the curve that failed; those of curves 4 and 5 stay as they were
    // entered.
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(sel.crittext[std::size_t(c)].isEmpty()) << c;
    EXPECT_FALSE(sel.crittext[4].isEmpty());
    EXPECT_FALSE(sel.crittext[5].isEmpty());
    EXPECT_NE(sel.selended, QStringLiteral("O"));
    EXPECT_TRUE(Feuille4::instance().Image1.printedTexts().contains(messages::msgtext(371)));
    EXPECT_FALSE(messages::cancelled()) << "the new selection must be able to run";
}

TEST_F(Writer, ThreeCurvesAcrossABlockAreWrittenAndReadBack)
{
    QStringList rows;
    // The first arg fills both %1 places, so id and x are the row number, and y is its remainder
    // by 7. With 40000 rows the longest curve passes the 32766 points of one block.
    for (int i = 1; i <= 40000; ++i)
        rows << QStringLiteral("%1, %1, %2, 'w', 0, null").arg(i).arg(i % 7);
    opensource(rows);
    curve(1, 2, 3, 1, 10);
    curve(2, 2, 3, 1, 40000);
    curve(3, 2, 3, 39996, 40000);
    ASSERT_TRUE(gather4());
    EXPECT_EQ(state.importpts.nblocks(), 2);
    imp.dbsetname = QStringLiteral("imported");
    // The test does not make this folder itself, and the set is read back from it.
    const QString target = path(QStringLiteral("out/deeper"));
    folder(target);
    parameters(3);
    EXPECT_EQ(writeset(Feuille4::instance(), true), WriteEnd::Written);
    const QByteArray main = bytes(target + QStringLiteral("/imported.xy"));
    ASSERT_FALSE(main.isEmpty());
    const auto general = dataset::decode<dataset::generalrec>(main.left(dataset::generalrec::length));
    EXPECT_EQ(general.ncurves, 3);
    EXPECT_EQ(general.title.trimmed(), QStringLiteral("my title"));
    // The columns and lines were only clicked through, so 75 and 20 are the defaults.
    EXPECT_EQ(general.ncols, 75);
    EXPECT_EQ(general.nlines, 20);
    EXPECT_EQ(general.xdates, QStringLiteral("n"));
    EXPECT_EQ(general.xshiftupd, QStringLiteral("n"));
    const std::int32_t counts[] = {10, 40000, 5};
    for (int c = 1; c <= 3; ++c) {
        const auto cr = dataset::decode<dataset::curverec>(main.mid(104 + 62 * (c - 1) - 1, 62));
        EXPECT_EQ(cr.npoints, counts[c - 1]);
        EXPECT_EQ(cr.name.trimmed(), messages::msgtext(577) + QLatin1Char(' ') + QString::number(c));
    }
    // Point 40010 is the last of curve 2, 40011 the first of curve 3.
    const struct {
        std::int32_t n;
        std::int16_t curve;
        std::int32_t point;
        double x;
    } expected[] = {{1, 1, 1, 1}, {10, 1, 10, 10}, {11, 2, 1, 1}, {32777, 2, 32767, 32767},
                    {40010, 2, 40000, 40000}, {40011, 3, 1, 39996}, {40015, 3, 5, 40000}};
    // The file numbers points through all the curves: curve 2 starts at 11, after the 10 points of
    // curve 1. Point 32777 is its point 32767, the first that falls in the second block.
    for (const auto &e : expected) {
        SCOPED_TRACE(e.n);
        const auto p = dataset::decode<dataset::pointrec>(main.mid(dataset::pointpos(3, e.n) - 1, 30));
        EXPECT_EQ(p.curve, e.curve);
        // Within a curve the number starts again at 1, whatever record the curve began with: curve
        // 3 starts at record 39996 and its first point is 1.
        EXPECT_EQ(p.point, e.point);
        EXPECT_EQ(p.x, e.x);
        EXPECT_EQ(p.filtercode, QStringLiteral("0"));
    }
    dataset::XyLayout layout;
    layout.ncurves = 3;
    layout.npoints = 40015;
    const auto comment = dataset::decode<dataset::commentrec>(main.mid(layout.commentPos(25) - 1, 82));
    EXPECT_TRUE(comment.text.trimmed().isEmpty());
    // The file ends exactly where the layout says, with nothing lacking or left over after the
    // last record.
    EXPECT_EQ(main.size(), layout.fileLength());
    EXPECT_TRUE(QDir(target).entryList(QStringList{QStringLiteral(".quorel-import-*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
    EXPECT_EQ(plot::frame::pf.optshown, QStringLiteral("o"));
}

TEST_F(Writer, ExistingTargetAnswersAndAFailedWriteLeaveTheOldSet)
{
    opensource({"1, 1, 1, 'a', 0, null", "2, 2, 2, 'b', 0, null"});
    curve(1, 2, 3, 1, 2);
    ASSERT_TRUE(gather4());
    imp.dbsetname = QStringLiteral("old");
    const QString target = path(QStringLiteral("old.xy"));
    // Far longer than the set to be written, so a partial or shortened overwriting would show in
    // the comparison.
    const QByteArray before(200000, 'k');
    fixtures::writefile(target, before);
    // Abort: the form unloaded, nothing written.
    folder(dir.path());
    answer(QStringLiteral("box abort"));
    // The abort comes before the other questions, so no parameters are queued for this call.
    EXPECT_EQ(writeset(Feuille4::instance(), true), WriteEnd::Unloaded);
    EXPECT_EQ(bytes(target), before);
    // Ignore, then a writing that the file size limit stops.
    folder(dir.path());
    answer(QStringLiteral("box ignore"));
    parameters(1);
    // The file-error question for each write that the limit stops, answered
    // No, then the save's own report.
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box ok"));
    // Starts at the value that the test refuses, so the check passes only if writeset returned
    // something else or raised an error.
    WriteEnd end = WriteEnd::Written;
    try {
        // The limit lives only in this block and is gone before the files are read back.
        const FileSizeLimit small(150);
        end = writeset(Feuille4::instance(), true);
    } catch (const runtime::vberror &) {
        // The failure may come out as an error or as a return value; both are accepted, as long as
        // it is not reported as written.
        end = WriteEnd::Returned;
    }
    EXPECT_NE(end, WriteEnd::Written);
    EXPECT_EQ(bytes(target), before) << "the existing set is left byte for byte";
    EXPECT_TRUE(QDir(dir.path()).entryList(QStringList{QStringLiteral(".quorel-import-*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
}

TEST_F(Writer, GraphQuestionsOutsideTheirLimitsAskAgainAndNamesAndWeightsAreKept)
{
    opensource({"1, 1, 1, 'a', 0, null", "2, 2, 2, 'b', 0, null"});
    curve(1, 2, 3, 1, 2);
    curve(2, 2, 3, 1, 1);
    ASSERT_TRUE(gather4());
    imp.dbsetname = QStringLiteral("limits");
    folder(dir.path());
    answer(QStringLiteral("box ok"));  // 461
    answer(QStringLiteral("click Feuille4.Commande1"));
    // These two clicks pass the questions that come before the x digits.
    answer(QStringLiteral("click Feuille4.Commande1"));
    // x digits: 1 and 8 are refused with a box, a word silently.
    reply(QStringLiteral("1"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("8"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("many"));
    // The limits themselves are accepted: 2 for the x digits, and 7 for the y digits in the next
    // answer.
    reply(QStringLiteral("2"));
    reply(QStringLiteral("7"));
    // Columns 19 and 81, then 20; lines 4 and 26, then 25. The refusal stays
    // above the question asked again.
    reply(QStringLiteral("19"));
    // Saves the page as it stands when the columns are asked again after 19, to check that the
    // refusal is still on it.
    answer(QStringLiteral("text Feuille4.Image1 ") + path(QStringLiteral("cols.txt")));
    reply(QStringLiteral("81"));
    reply(QStringLiteral("20"));
    reply(QStringLiteral("4"));
    answer(QStringLiteral("text Feuille4.Image1 ") + path(QStringLiteral("lines.txt")));
    reply(QStringLiteral("26"));
    reply(QStringLiteral("25"));
    answer(QStringLiteral("click Feuille4.Commande1"));  // the default title
    // Accepting the weights adds one question per curve, asked once all the names have been given.
    reply(QStringLiteral("O"));
    // Curve 1 named, curve 2 by default; weight 1 asked again after a word.
    reply(QStringLiteral("first"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    reply(QStringLiteral("heavy"));
    reply(QStringLiteral("2.5"));
    reply(QStringLiteral("0.5"));
    ASSERT_EQ(writeset(Feuille4::instance(), true), WriteEnd::Written);
    // One box each for 1 and 8; the word was refused without one.
    EXPECT_EQ(boxes(236), 2);
    EXPECT_TRUE(bytes(path(QStringLiteral("cols.txt"))).contains(messages::msgtext(129).toUtf8()));
    EXPECT_TRUE(bytes(path(QStringLiteral("lines.txt"))).contains(messages::msgtext(132).toUtf8()));
    const QByteArray main = bytes(path(QStringLiteral("limits.xy")));
    const auto general = dataset::decode<dataset::generalrec>(main.left(dataset::generalrec::length));
    EXPECT_EQ(general.xdigits, 2);
    EXPECT_EQ(general.ydigits, 7);
    EXPECT_EQ(general.ncols, 20);
    EXPECT_EQ(general.nlines, 25);
    EXPECT_EQ(general.weighted, QStringLiteral("O"));
    // The default title is the message followed by the name of the table.
    EXPECT_EQ(general.title.trimmed(), messages::msgtext(754) + QStringLiteral("pts"));
    EXPECT_EQ(curveat(main, 1).name.trimmed(), QStringLiteral("first"));
    EXPECT_EQ(curveat(main, 2).name.trimmed(), messages::msgtext(577) + QStringLiteral(" 2"));
    EXPECT_EQ(curveat(main, 1).weight, 2.5f);
    EXPECT_EQ(curveat(main, 2).weight, 0.5f);
    EXPECT_EQ(curveat(main, 1).npoints, 2);
    EXPECT_EQ(curveat(main, 2).npoints, 1);
}

// "annul" to the weights question, to a curve's name or to its weight
// shows box 29 and asks that same question again; the answers after it
// are the ones kept.
TEST_F(Writer, AnnulAtTheWeightsANameOrAWeightAsksThatQuestionAgain)
{
    opensource({"1, 1, 1, 'a', 0, null", "2, 2, 2, 'b', 0, null"});
    curve(1, 2, 3, 1, 2);
    curve(2, 2, 3, 1, 1);
    ASSERT_TRUE(gather4());
    imp.dbsetname = QStringLiteral("again");
    folder(dir.path());
    answer(QStringLiteral("box ok"));  // 461
    answer(QStringLiteral("click Feuille4.Commande1"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    reply(QStringLiteral("2"));
    reply(QStringLiteral("7"));
    reply(QStringLiteral("20"));
    reply(QStringLiteral("25"));
    answer(QStringLiteral("click Feuille4.Commande1"));  // the default title
    // Each annul is followed by the real answer to the same question. If the writer moved on
    // instead, all the later answers would land one question too far and the values checked below
    // would be wrong.
    reply(QStringLiteral("annul"));
    answer(QStringLiteral("box ok"));  // 29
    reply(QStringLiteral("O"));
    reply(QStringLiteral("annul"));
    answer(QStringLiteral("box ok"));  // 29
    reply(QStringLiteral("first"));
    answer(QStringLiteral("click Feuille4.Commande1"));
    reply(QStringLiteral("annul"));
    answer(QStringLiteral("box ok"));  // 29
    reply(QStringLiteral("2.5"));
    reply(QStringLiteral("0.5"));
    ASSERT_EQ(writeset(Feuille4::instance(), true), WriteEnd::Written);
    // One for the weights question, one for the name of curve 1 and one for its weight.
    EXPECT_EQ(boxes(29), 3);
    const QByteArray main = bytes(path(QStringLiteral("again.xy")));
    const auto general = dataset::decode<dataset::generalrec>(main.left(dataset::generalrec::length));
    EXPECT_EQ(general.weighted, QStringLiteral("O"));
    EXPECT_EQ(curveat(main, 1).name.trimmed(), QStringLiteral("first"));
    EXPECT_EQ(curveat(main, 2).name.trimmed(), messages::msgtext(577) + QStringLiteral(" 2"));
    EXPECT_EQ(curveat(main, 1).weight, 2.5f);
    EXPECT_EQ(curveat(main, 2).weight, 0.5f);
}

TEST_F(Writer, WrongDatesAreReportedUntilAStarOnTheCriteriaFormOnly)
{
    messages::links.curpoint = [] { return QString::number(state.curpoint); };
    runtime::ScopedLocale dayfirst(runtime::Locale(u'.', u',', QStringLiteral("dd/MM/yyyy")));
    for (const bool f10 : {false, true}) {
        SCOPED_TRACE(f10 ? "Feuille10" : "Feuille4");
        ui::Script::instance().reset();
        // Clears the nodatewarn that the star of the first round sets; the browser round expects
        // it empty. It comes before opensource, which fills imp.maxrec.
        imp = {};
        answers = {};
        opensource({"1, 12.5, 1, 'a', 0, null", "2, 45.5, 2, 'b', 0, null", "3, 46.5, 3, 'c', 0, null",
                    "4, 47.5, 4, 'd', 0, null"});
        curve(1, 2, 3, 1, 4);
        ASSERT_TRUE(gather4());
        imp.dbsetname = f10 ? QStringLiteral("browsed") : QStringLiteral("criteria");
        folder(dir.path());
        // 12.5 has the look of a date; the days 45 to 47 are wrong dates.
        const QString form = f10 ? QStringLiteral("Feuille10") : QStringLiteral("Feuille4");
        answer(QStringLiteral("type %1.Texte1 o").arg(form));
        answer(QStringLiteral("click %1.%2").arg(form, f10 ? QStringLiteral("commande1") : QStringLiteral("Commande1")));
        answer(QStringLiteral("box ok"));  // 461
        // On Feuille4 the question stays until the star.
        if (!f10) {
            // This answers the wrong date of record 2, so the page saved next shows record 3. The
            // star then ends the reports, and record 4 is not asked about.
            reply(QStringLiteral("go on"));
            answer(QStringLiteral("text Feuille4.Image1 ") + path(QStringLiteral("1159.txt")));
            reply(QStringLiteral("*"));
        }
        // The warning box was already answered above, so it is left out here.
        parameters(1, f10, true, false);
        // The two forms are different classes, so both sides are cast to their common base for the
        // choice to have one type.
        DbForm &f = f10 ? static_cast<DbForm &>(Feuille10::instance()) : static_cast<DbForm &>(Feuille4::instance());
        ASSERT_EQ(writeset(f, !f10), WriteEnd::Written);
        const QByteArray main = bytes(path(imp.dbsetname + QStringLiteral(".xy")));
        const auto general = dataset::decode<dataset::generalrec>(main.left(dataset::generalrec::length));
        EXPECT_EQ(general.xdates, QStringLiteral("O"));
        EXPECT_GT(pointat(main, 1, 1).x, 0);
        // The points with a wrong date are kept and written with x at 0, not dropped.
        for (std::int32_t n = 2; n <= 4; ++n)
            EXPECT_EQ(pointat(main, 1, n).x, 0) << n;
        EXPECT_EQ(imp.nodatewarn, f10 ? QString() : QStringLiteral("o"));
        if (!f10) {
            EXPECT_TRUE(bytes(path(QStringLiteral("1159.txt"))).contains("The date of the record 3 is false"));
        }
        dataset::closefile(0);
    }
}

// In the rows, elsewhere means that a second folder is given and used, and overwritten that the
// old file of the first folder is replaced.
TEST_F(Writer, ExistingTargetAnswersOnBothForms)
{
    const struct {
        const char *name;
        bool f10;
        const char *answer;
        WriteEnd end;
        bool elsewhere, overwritten;
    } rows[] = {
        {"Feuille4, retry: another folder", false, "retry", WriteEnd::Written, true, false},
        {"Feuille10, abort", true, "abort", WriteEnd::Unloaded, false, false},
        {"Feuille10, retry: another folder", true, "retry", WriteEnd::Written, true, false},
        {"Feuille10, ignore: written over", true, "ignore", WriteEnd::Written, false, true},
    };
    const QByteArray before(5000, 'k');
    int run = 0;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        opensource({"1, 1, 1, 'a', 0, null", "2, 2, 2, 'b', 0, null"});
        curve(1, 2, 3, 1, 2);
        ASSERT_TRUE(gather4());
        imp.dbsetname = QStringLiteral("old");
        // Each row gets folders of its own, so an old.xy written by one row cannot raise the
        // question in the next.
        const QString first = path(QStringLiteral("first%1").arg(++run));
        const QString second = path(QStringLiteral("second%1").arg(run));
        // Only the first folder is made here; the second is left to the writer.
        QDir().mkpath(first);
        fixtures::writefile(first + QStringLiteral("/old.xy"), before);
        folder(first);
        answer(QStringLiteral("box ") + QLatin1String(r.answer));
        if (r.elsewhere)
            folder(second);
        // An abort ends the writing before these questions, and their answers would stay unused in
        // the script.
        if (r.end == WriteEnd::Written)
            parameters(1, r.f10);
        DbForm &f = r.f10 ? static_cast<DbForm &>(Feuille10::instance()) : static_cast<DbForm &>(Feuille4::instance());
        EXPECT_EQ(writeset(f, !r.f10), r.end);
        dataset::closefile(0);
        // The question comes once per row: the second folder has no old.xy that would raise it
        // again.
        EXPECT_EQ(boxes(1446), 1);
        const QByteArray old = bytes(first + QStringLiteral("/old.xy"));
        EXPECT_EQ(old == before, !r.overwritten);
        const QByteArray written = bytes((r.elsewhere ? second : first) + QStringLiteral("/old.xy"));
        if (r.end == WriteEnd::Written) {
            ASSERT_GT(written.size(), dataset::generalrec::length);
            EXPECT_EQ(dataset::decode<dataset::generalrec>(written.left(dataset::generalrec::length)).ncurves, 1);
        }
        // Whatever the answer, no temporary entry may stay beside the old set.
        EXPECT_EQ(staged(first), 0u);
    }
}

TEST_F(Writer, BrowserRoadReadsEachKindOfValueAndWritesTheSet)
{
    // The decimal comma of a French locale.
    runtime::ScopedLocale comma(runtime::Locale(u',', u' ', QStringLiteral("dd/MM/yyyy")));
    // With the decimal comma the texts '12,5' and '3,25' read as 12.5 and 3.25.
    opensource({"1, null, 1, '12,5', 1, '2000-01-01'", "2, 2.5, 2, '3,25', 0, '2000-01-02'"});
    browse();
    // Curve 1: the date as x and the boolean as y; curve 2: a null then a
    // number as x, text as y.
    curve(1, 6, 5, 1, 2);
    curve(2, 2, 4, 1, 2);
    imp.dbsetname = QStringLiteral("kinds");
    folder(dir.path());
    parameters(2, true);
    // This one call gathers the points and writes the set, so gather4 and writeset are not called
    // and every answer is queued beforehand.
    finselect10();
    expectScriptClean();
    const QByteArray main = bytes(path(QStringLiteral("kinds.xy")));
    ASSERT_FALSE(main.isEmpty());
    const double day1 = calc::calcobj().daynumber(1, 1, 2000);
    const double day2 = calc::calcobj().daynumber(2, 1, 2000);
    const struct {
        // Points 1 and 2 belong to curve 1, 3 and 4 to curve 2. True gives -1 and false 0, and the
        // null x becomes 0.
        double x, y;
    } expected[] = {{day1, -1}, {day2, 0}, {0, 12.5}, {2.5, 3.25}};
    for (std::int32_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const dataset::pointrec p = pointat(main, 2, n);
        EXPECT_EQ(p.x, expected[n - 1].x);
        EXPECT_EQ(p.y, expected[n - 1].y);
    }
    // Not every x field is a date field: the x values are plain numbers.
    EXPECT_EQ(dataset::decode<dataset::generalrec>(main.left(dataset::generalrec::length)).xdates, QStringLiteral("n"));
    EXPECT_EQ(plot::frame::pf.optshown, QStringLiteral("o"));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_FALSE(state.adors) << "the import's own records are closed";
}

TEST_F(Writer, BrowserRoadStopsAtAWordWithItsRecordAndFieldAndWritesNothing)
{
    // The text '7' reads as a number, so the stop comes at record 2. The criteria form would have
    // read the word as 0.
    opensource({"1, 1, 1, '7', 0, null", "2, 2, 2, 'seven', 0, null"});
    browse();
    curve(1, 2, 4, 1, 2);
    answer(QStringLiteral("box ok"));
    // The finisher takes the selection up again at the radical: closed.
    answer(QStringLiteral("click Feuille10.commande3"));
    finselect10();
    expectScriptClean();
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    const QString said = ui::Script::instance().answered().front().text;
    EXPECT_TRUE(said.contains(QLatin1String("Record 2, field word"))) << said.toStdString();
    EXPECT_NE(sel.selended, QStringLiteral("O"));
    // No answer for the folder was queued: the stop comes before the writer asks anything.
    EXPECT_TRUE(QDir(dir.path()).entryList(QStringList{QStringLiteral("*.xy")}).isEmpty());
}

TEST_F(Writer, BrowserCriteriaFailureOnTheThirdCurveOfFiveGoesBackToTheBrowserOnce)
{
    opensource({"1, 1, 1, 'a', 1, null", "2, 2, 2, 'b', 1, null"});
    browse();
    for (int c = 1; c <= 5; ++c)
        curve(c, 2, 3, 1, 2, {cond(c == 3 ? "nosuchfield" : "x", ">", {0})});
    sel.selcount = 10;
    answer(QStringLiteral("box ok"));
    // Saves the browser's page when it is shown again after the failure; the click that follows
    // closes it.
    answer(QStringLiteral("text Feuille10.image1 ") + path(QStringLiteral("browser.txt")));
    answer(QStringLiteral("click Feuille10.commande3"));
    finselect10();
    expectScriptClean();
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_EQ(ui::Script::instance().answered().front().text, messages::msgtext(370));
    EXPECT_TRUE(bytes(path(QStringLiteral("browser.txt"))).contains(messages::msgtext(371).toUtf8()));
    // On the criteria form gather4 leaves "new" here for its caller; on this road finselect10 has
    // already acted on it.
    EXPECT_TRUE(sel.selnew.isEmpty()) << "cleared once the entry went back to the browser";
    EXPECT_EQ(sel.selcount, 0);
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(sel.crittext[std::size_t(c)].isEmpty()) << c;
    // Curve 4 was not reached, so its text is kept, as on the criteria form.
    EXPECT_FALSE(sel.crittext[4].isEmpty());
    EXPECT_NE(sel.selended, QStringLiteral("O"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QStringList{QStringLiteral("*.xy")}).isEmpty());
}

} // namespace
