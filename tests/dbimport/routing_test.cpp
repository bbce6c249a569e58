// The routing layer on sources the tests write: a delimited text file
// (type 11) and a dBase table (type 4).
#include "dbimport/routing.h"
#include "tests/dbimport/fixtures.h"

namespace {

using namespace dbimport;
using testenv::errorOf;

// The db_ functions under test share one open source and one current record in state, so the order
// of calls within a test matters. opentext() does the opening for text files: type and table name
// first, then the connection, db_open() and db_refresh(). Only after these do the tests read
// fields or move.
class Routing : public fixtures::ImportTest {
protected:
    void opentext(const QByteArray &bytes)
    {
        fixtures::writefile(path(QStringLiteral("pts.csv")), bytes);
        state.dbtype = TextSource;
        state.dbtable = QStringLiteral("pts.csv");
        db_setconnect(QStringLiteral("Text; HDR=Yes;FMT=Delimited;;"));
        // The request names a table "elsewhere", yet the record source read back in the next test
        // selects from "dbtable". For a text source the request passed in is therefore not used as
        // it stands.
        ASSERT_EQ(db_open(QStringLiteral("select * from elsewhere"), QStringLiteral("pts.csv"), dir.path()), 1);
        ASSERT_EQ(db_refresh(), 1);
    }
    // The gaps are deliberate: x is empty in record 2 and when in record 3, to show how missing
    // values are read. The apostrophe in l'eau puts a quote character into a text value.
    static constexpr const char *points = "id,x,label,when,stamp\n"
                                          "1,0.5,alpha,2000-01-01,2000-01-01 12:00:00\n"
                                          "2,,l'eau,2000-01-02,2000-01-02 06:00:00\n"
                                          "3,2.5,gamma,,2000-01-03 00:00:00\n";
};

TEST_F(Routing, ReadsFieldsAndValuesOfATextSource)
{
    opentext(points);
    EXPECT_EQ(state.isamtext, QStringLiteral("Text; HDR=Yes;FMT=Delimited;;"));
    EXPECT_EQ(state.adodc1.recordsource, QStringLiteral("select * from \"dbtable\""));
    EXPECT_EQ(db_reccount(), 3);
    EXPECT_EQ(db_itemcount(), 5);
    // db_itemname() counts from 1 and raises an error for 0, while db_fieldname() further down
    // counts from 0: label is index 2 there.
    EXPECT_EQ(db_itemname(1), QStringLiteral("id"));
    EXPECT_EQ(errorOf([] { db_itemname(0); }), runtime::err::SubscriptOutOfRange);
    const struct {
        const char *name;
        // db_fieldpos() turns an index counted from 0 into a position counted from 1, so 2 gives
        // 3. It does not check the index against the fields: 9 gives 10 although there are five.
        std::int16_t fieldpos;  // of the index
        std::int16_t fieldnum;  // of the name
        QString fieldname;
        QString fieldnameof;
    } rows[] = {
        {"third index, exact name", 3, 3, QStringLiteral("label"), QStringLiteral("label")},
        {"name in other letter case", 3, 0, QStringLiteral("label"), QStringLiteral("label")},
        {"index beyond the fields", 10, 0, QString(), QString()},
    };
    // Entry i of both arrays belongs to rows[i]. "LABEL" separates the two lookups by name:
    // db_fieldnum() wants the exact letter case and gives 0, while db_fieldnameof() ignores case
    // and returns the name as the source spells it.
    const QString asked[] = {QStringLiteral("label"), QStringLiteral("LABEL"), QStringLiteral("nothing")};
    const std::int16_t index[] = {2, 2, 9};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(db_fieldpos(index[i]), rows[i].fieldpos);
        EXPECT_EQ(db_fieldnum(asked[i]), rows[i].fieldnum);
        EXPECT_EQ(db_fieldname(index[i]), rows[i].fieldname);
        EXPECT_EQ(db_fieldnameof(asked[i]), rows[i].fieldnameof);
    }
}

TEST_F(Routing, ValuesAndTypesOfEachRecord)
{
    opentext(points);
    ASSERT_EQ(db_movefirst(), 1);
    // 1 January 2000 is day 730135 of the calculation component; the time
    // of day is the fraction.
    const struct {
        std::int16_t field;
        // Values come back as numbers: text and empty fields both read as 0. In record 2 the stamp
        // is 06:00 on 2 January, a quarter of a day, hence 730136 + 0.25 = 730136.25.
        double record1, record2, record3;
        std::int16_t code;
        const char *typename_;
    } rows[] = {
        {0, 1, 2, 3, 3, "4-byte signed integer (DBTYPE_I4)"},
        {1, 0.5, 0, 2.5, 5, "double-precision floating point value (DBTYPE_R8)"},
        {2, 0, 0, 0, 202, "null-terminated Unicode character string"},
        {3, 730135, 730136, 0, 133, "date value (yyyymmdd) (DBTYPE_DBDATE)"},
        {4, 730135.5, 730136.25, 730137, 135, "date-time stamp"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.field);
        // No row expects -1, so the check on code fails if db_fieldtype() leaves it unwritten.
        std::int16_t code = -1;
        EXPECT_EQ(db_fieldtype(row.field, code), QLatin1String(row.typename_));
        EXPECT_EQ(code, row.code);
        // Each field is read through all three records, so the cursor has to go back to the first
        // one here. After the loop it rests on record 3.
        db_movefirst();
        EXPECT_DOUBLE_EQ(db_fieldvalue(row.field), row.record1);
        db_movenext();
        EXPECT_DOUBLE_EQ(db_fieldvalue(row.field), row.record2);
        db_movenext();
        EXPECT_DOUBLE_EQ(db_fieldvalue(row.field), row.record3);
    }
    // The current record is still the third, whose x is 2.5. The name is given as "X", so this
    // lookup ignores letter case; an unknown name gives 0 and no error.
    EXPECT_DOUBLE_EQ(db_valueof(QStringLiteral("X")), 2.5);
    EXPECT_DOUBLE_EQ(db_valueof(QStringLiteral("nothing")), 0);
    double value = 0;
    // Zero is a value like others, not a null.
    EXPECT_FALSE(db_isnull(value));
    EXPECT_FALSE(db_emptyfind({}));
    EXPECT_EQ(typename_of(130), QStringLiteral("null"));
    EXPECT_EQ(typename_of(64), QString());
}

TEST_F(Routing, MovesKeepTheRecordNumberAndAbsorbTheirFailures)
{
    opentext(points);
    int shown = 0;
    links.showrecpos = [&] { ++shown; };
    // The rows form one walk through the three records, each starting where the one before it
    // stopped, so they cannot be reordered. Stepping off the last record still succeeds, with the
    // number staying at 3 and the end flag up; the next step fails with 0 and changes nothing.
    const struct {
        const char *name;
        std::int16_t (*move)();
        std::int16_t result;
        std::int32_t recpos;
        bool eof;
    } rows[] = {
        {"first", db_movefirst, 1, 1, false}, {"next", db_movenext, 1, 2, false},
        {"next to the last", db_movenext, 1, 3, false}, {"past the last", db_movenext, 1, 3, true},
        {"beyond the end", db_movenext, 0, 3, true},   {"last", db_movelast, 1, 3, false},
    };
    int expectshown = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.move(), row.result);
        EXPECT_EQ(state.recpos, row.recpos);
        EXPECT_EQ(db_eof(), row.eof);
        EXPECT_EQ(db_nomatch(), row.eof);
        // A move returns 1 or 0, which is also the number of times the display hook should run for
        // it. The running total goes 1, 2, 3, 4, 4, 5: the failed move shows nothing.
        expectshown += row.result;
        EXPECT_EQ(shown, expectshown);
    }
    EXPECT_EQ(db_close(), 1);
    // Closing twice is no error, it just returns 0. With nothing open, moves also return 0 and
    // field names are empty.
    EXPECT_EQ(db_close(), 0);
    EXPECT_EQ(db_movefirst(), 0);
    EXPECT_EQ(db_fieldname(0), QString());
}

TEST_F(Routing, DBaseSourceReadsItsLiveRecordsAndStaysUnchanged)
{
    const QString file = path(QStringLiteral("PTS.DBF"));
    // The flag in front of each record marks it as deleted. The middle one, with 9.99 and 99, is
    // marked, so the count is 2 and the last record reads 2.50 and 20.
    fixtures::writefile(file, fixtures::dbf({{"X", 'N', 6, 2}, {"Y", 'N', 6, 0}},
                                            {{false, {"1.50", "10"}}, {true, {"9.99", "99"}}, {false, {"2.50", "20"}}}));
    // The digest is taken before opening and compared after closing, so any write to the user's
    // table during the reading would show.
    const QByteArray before = fixtures::digest(file);
    state.dbtype = DBase4;
    state.dbtable = QStringLiteral("PTS");
    db_setconnect(QStringLiteral("dBase IV;"));
    ASSERT_EQ(db_open(QString(), QStringLiteral("PTS.DBF"), dir.path()), 1);
    ASSERT_EQ(db_refresh(), 1);
    EXPECT_EQ(db_reccount(), 2);
    db_movelast();
    EXPECT_DOUBLE_EQ(db_fieldvalue(0), 2.5);
    EXPECT_DOUBLE_EQ(db_valueof(QStringLiteral("Y")), 20);
    EXPECT_EQ(db_fieldsize(0), 6);
    EXPECT_EQ(db_close(), 1);
    EXPECT_EQ(fixtures::digest(file), before);
}

// The data control's connection as the finder and the reports show it: the
// provider, the folder (with the file for a worksheet or a text file) and
// the extended properties, a password among them starred.
TEST(ConnectionText, ByTypeAsTheProviderTakesIt)
{
    const QString provider = QStringLiteral("Provider= Microsoft.Jet.OLEDB.4.0;Data Source = ");
    const struct {
        std::int16_t dbtype;
        // dBase and Paradox show the folder alone; Excel and text sources add the file, joined by
        // one slash whether or not the folder ends with one. Access, Btrieve and ODBC show
        // nothing, so the password in the ODBC row does not appear. An empty "pwd=;" stays as it
        // is, while a filled one becomes "pwd=***;".
        const char *file, *folder, *properties;
        QString shown;
    } rows[] = {
        {DBase3, "SALES.DBF", "/data/f", "dBase III;", provider + "/data/f;Extended Properties=dBase III;"},
        {Paradox3, "stock.db", "/data/f", "Paradox 3.X;pwd=;", provider + "/data/f;Extended Properties=Paradox 3.X;pwd=;"},
        {Paradox3, "stock.db", "/data/f", "Paradox 3.X;pwd=s3cret;",
         provider + "/data/f;Extended Properties=Paradox 3.X;pwd=***;"},
        {ExcelSource, "book.xls", "/data/f/", "Excel 8.0;HDR=yes;",
         provider + "/data/f/book.xls;Extended Properties=Excel 8.0;HDR=yes;"},
        {TextSource, "data.txt", "/data/f", "Text; HDR=Yes;FMT=Delimited;;",
         provider + "/data/f/data.txt;Extended Properties=Text; HDR=Yes;FMT=Delimited;;"},
        {AccessSource, "base.mdb", "/data/f", "", QString()},
        {BtrieveSource, "file.btr", "/data/f", "btrieve;", QString()},
        {OdbcSource, "", "", "odbc; dsn=s;uid=u;pwd=p", QString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.dbtype);
        EXPECT_EQ(connectiontext(row.dbtype, QLatin1String(row.file), QLatin1String(row.folder),
                                 QLatin1String(row.properties)),
                  row.shown);
    }
}

TEST_F(Routing, TheOpenedTextSourceShowsItsConnection)
{
    // The rows above test the text on its own; this checks that opening a source stores that same
    // text in the data control.
    opentext("x,y\n1,2\n");
    EXPECT_EQ(state.adodc1.connectionstring,
              QStringLiteral("Provider= Microsoft.Jet.OLEDB.4.0;Data Source = ") + dir.path()
                  + QStringLiteral("/pts.csv;Extended Properties=Text; HDR=Yes;FMT=Delimited;;"));
}

TEST_F(Routing, CredentialsStayOutOfEveryText)
{
    fixtures::writefile(path(QStringLiteral("pts.csv")), points);
    // User and password are in state before each opening, so a connection text or an error
    // description that took them up would contain the word searched for.
    state.dbuser = QStringLiteral("reader");
    state.dbpassword = QStringLiteral("s3cret");
    const struct {
        std::int16_t dbtype;
        int error;
    } rows[] = {{TextSource, 0}, {Paradox3, db::NoDriver}, {BtrieveSource, db::NoDriver}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.dbtype);
        state.dbtype = row.dbtype;
        try {
            db_open(QString(), QStringLiteral("pts.csv"), dir.path());
            // Reached only when db_open() did not raise, so a row that expects NoDriver fails here
            // if the opening quietly went through.
            EXPECT_EQ(row.error, 0);
            EXPECT_FALSE(state.adodc1.connectionstring.contains(QLatin1String("s3cret")));
            EXPECT_FALSE(state.adocn->connectiontext().contains(QLatin1String("s3cret")));
        } catch (const runtime::vberror &e) {
            EXPECT_EQ(e.number(), row.error);
            EXPECT_FALSE(e.description().contains(QLatin1String("s3cret")));
        }
    }
}

TEST_F(Routing, FormHooksRunOnlyWhereTheyBelong)
{
    int reset = 0, locked = 0;
    links.resetimages = [&] { ++reset; };
    links.lockbuttons = [&] { ++locked; };
    // With 10 the images hook must stay uncalled, with 4 it must run exactly once.
    resetdbimages(10);
    EXPECT_EQ(reset, 0);
    resetdbimages(4);
    EXPECT_EQ(reset, 1);
    db_lockbuttons();
    EXPECT_EQ(locked, 1);
    EXPECT_EQ(db_setname(QStringLiteral("anything")), 1);
}

} // namespace
