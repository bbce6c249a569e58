// The data layer: the file readers, the type codes of each road, the
// statements the connection accepts, read-only sources, missing drivers, the
// ODBC road through unixODBC, and the data control's arrows.
#include "platform/db/connection.h"
#include "platform/db/datacontrol.h"
#include "platform/db/readers.h"
#include "tests/dbimport/fixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <functional>
#include <memory>

namespace {

using fixtures::ImportTest;
using testenv::errorOf;

// Exercises the db namespace from raw bytes up to recordsets. The readers are called directly on
// byte arrays built in the test, while the connection tests write a file under the fixture's path,
// open it through a Source made by src, and check what opentable, openquery or columns gives back.
// Refusals are checked by number, through errorOf, which gives 0 when nothing is thrown, or in a
// catch block when the description matters too. The ODBC tests lean on process-wide environment
// variables and unset them when they are done.
db::Source src(db::SourceKind kind, const QString &path, const QString &user = {}, const QString &password = {})
{
    return {kind, path, user, password};
}

class DataLayer : public ImportTest {};

TEST_F(DataLayer, DelimitedTextKeepsQuotedCommasAndTypesItsColumns)
{
    // The header ends in CRLF and the records in a bare LF, so one text covers both line ends. The
    // comma in "Smith, J" lies inside quotes and does not split the record, and a doubled quote
    // inside quotes stands for one quote character.
    const db::Table t = db::readdelimited(
        "name,x,when,n\r\n"
        "\"Smith, J\",1.5,2000-01-01,4\n"
        "\"say \"\"hi\"\"\",2,2001-02-03,5\n"
        "plain,,,6\n");
    ASSERT_EQ(t.fields.size(), 4u);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0][0].toString(), QStringLiteral("Smith, J"));
    EXPECT_EQ(t.rows[1][0].toString(), QStringLiteral("say \"hi\""));
    // An empty value is null, not 0 and not an empty text, and it has no say in the column's type:
    // x holds 1.5, 2 and nothing, and is still Double.
    EXPECT_TRUE(t.rows[2][1].isNull());
    // One decimal is enough to make a column Double, so x is Double although 2 is whole; n holds
    // whole numbers alone and is Integer.
    const struct {
        size_t column;
        int type;
    } rows[] = {{0, db::type::Text}, {1, db::type::Double}, {2, db::type::Date}, {3, db::type::Integer}};
    for (const auto &row : rows) {
        SCOPED_TRACE(t.fields[row.column].name.toStdString());
        EXPECT_EQ(t.fields[row.column].type, row.type);
    }
    EXPECT_EQ(t.rows[1][2].toDate(), QDate(2001, 2, 3));
}

// The typing pass reads each value only as long as the column may still be
// numeric or dated: a value that settles the column early must not hide a
// later one that changes it, and the widths of text columns come from every
// value.
TEST_F(DataLayer, EachColumnIsTypedByAllItsValues)
{
    // definedsize is 8 for numbers and dates. For text it is the length of the longest value,
    // counted over values read before the column turned to text as well: "2000-01-01",
    // "2001-02-03", "soon" gives 10, not 4. A column without values is Text of width 1, never 0.
    const struct {
        const char *name;
        QStringList values;
        int type;
        int definedsize;
    } rows[] = {
        {"whole numbers", {"1", "2", "", "30"}, db::type::Integer, 8},
        {"a decimal last", {"1", "2", "3.5"}, db::type::Double, 8},
        {"an exponent among wholes", {"1", "2e3", "3"}, db::type::Double, 8},
        {"a text after numbers", {"1", "2", "pear"}, db::type::Text, 4},
        {"a number after texts", {"pear", "plum", "7"}, db::type::Text, 4},
        {"dates", {"2000-01-01", "", "2001-02-03"}, db::type::Date, 8},
        {"a time among dates", {"2000-01-01", "2001-02-03 10:30"}, db::type::DateTime, 8},
        {"a text after dates", {"2000-01-01", "2001-02-03", "soon"}, db::type::Text, 10},
        {"a number after dates", {"2000-01-01", "12"}, db::type::Text, 10},
        {"no values", {"", " ", ""}, db::type::Text, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A second column keeps a line with an empty value a record.
        QByteArray text = "v,w\n";
        for (const QString &v : row.values)
            text += v.toUtf8() + ",x\n";
        const db::Table t = db::readdelimited(text);
        EXPECT_EQ(t.fields[0].type, row.type);
        EXPECT_EQ(t.fields[0].definedsize, row.definedsize);
    }
}

TEST_F(DataLayer, EmptyOrNamelessTextIsRefusedWithAMessage)
{
    // No bytes at all, line ends alone, and a header whose second name is empty. The last text has
    // a full record under it, so the empty name by itself is what gets it refused.
    for (const char *bytes : {"", "\n\n", "a,,b\n1,2,3\n"}) {
        SCOPED_TRACE(bytes);
        try {
            db::readdelimited(bytes);
            // Reached only when the reader throws nothing. Without this line an accepted text
            // would run past the catch block and the test would pass.
            ADD_FAILURE() << "accepted";
        } catch (const runtime::vberror &e) {
            EXPECT_EQ(e.number(), 3274);
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
}

// A record shorter than the header gives its values to the first fields;
// the fields after them are empty, and are typed by the values the other
// records give them.
TEST_F(DataLayer, ARecordShorterThanTheHeaderLeavesTheLastFieldsEmpty)
{
    // Records of one, two, three and one values under four names. Column a holds 1 to 4 and is
    // Integer, b holds x and y and is Text, c takes Date from the single value in the third
    // record, and d, which never gets a value, falls back to Text.
    const db::Table t = db::readdelimited("a,b,c,d\n1\n2,x\n3,y,2000-01-01\n4\n");
    ASSERT_EQ(t.rows.size(), 4u);
    const int types[] = {db::type::Integer, db::type::Text, db::type::Date, db::type::Text};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t.fields[std::size_t(c)].type, types[c]);
    }
    // A row keeps only the values its record had, so it can be shorter than the field list. Code
    // that indexes t.rows directly must look at the row's size first.
    EXPECT_EQ(t.rows[0].size(), 1u);
    EXPECT_EQ(t.rows[2].size(), 3u);
    EXPECT_EQ(t.rows[2][2].toDate(), QDate(2000, 1, 1));
    EXPECT_EQ(t.fields[1].definedsize, 1);
}

// A header of more columns than a table can take is refused with the count
// and the limit, whatever follows it; one of the limit's width is read.
TEST_F(DataLayer, AHeaderWiderThanATableIsRefusedWithItsCount)
{
    // Builds a header line of numbered names: header(3) gives c1,c2,c3 and a line end. The comma
    // is put before each name but the first, so no empty last name appears, which would be refused
    // for another reason.
    const auto header = [](int columns) {
        QByteArray text;
        for (int c = 1; c <= columns; ++c)
            text += (c > 1 ? "," : "") + QByteArray("c") + QByteArray::number(c);
        return text + '\n';
    };
    // headerwidth only counts: it returns the width even when that is past the limit, where
    // readdelimited throws on the same header.
    EXPECT_EQ(db::headerwidth(header(db::MaxColumns + 1) + "1\n"), db::MaxColumns + 1);
    try {
        db::readdelimited(header(db::MaxColumns + 1) + "1\n2\n");
        ADD_FAILURE() << "accepted";
    } catch (const runtime::vberror &e) {
        EXPECT_EQ(e.number(), db::TooManyColumns);
        EXPECT_TRUE(e.description().contains(QString::number(db::MaxColumns + 1))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QString::number(db::MaxColumns))) << e.description().toStdString();
    }
    const QString csv = path(QStringLiteral("widest.csv"));
    QFile text(csv);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The records hold one and two values under MaxColumns names. The recordset must still have
    // every field and both records, however few values there are.
    text.write(header(db::MaxColumns) + "1\n2,x\n");
    // QFile buffers what is written, so the file has to be closed before the connection reads the
    // same path.
    text.close();
    db::Connection c;
    c.open(src(db::SourceKind::Delimited, csv));
    // The table of a delimited source is opened under the fixed name MemoryTable, not under a name
    // taken from the file.
    const auto rs = c.opentable(QLatin1String(db::MemoryTable));
    EXPECT_EQ(rs->fieldcount(), db::MaxColumns);
    EXPECT_EQ(rs->recordcount(), 2);
}

// The in-memory table of a text file opened whole gives every value as a
// request through the engine gives it: numbers, dates, times, texts, empty
// values inside a record and after its last value.
TEST_F(DataLayer, ATextFileOpenedWholeAnswersAsARequestDoes)
{
    const QString csv = path(QStringLiteral("mixed.csv"));
    QFile text(csv);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // Each record brings its own edge: a quoted leading blank with an empty last value, an empty
    // number with a T between day and time, a lone value with five fields missing after it, and an
    // empty first value with a quoted empty name.
    text.write("n,x,day,at,name,note\n"
               "1,1.5,2000-01-01,2000-01-01 10:30,\" a\",\n"
               "2,,2001-02-03,2000-01-02T11:00:05,,z\n"
               "3\n"
               ",2.25,,,\"\",\n");
    text.close();
    db::Connection c;
    c.open(src(db::SourceKind::Delimited, csv));
    const auto whole = c.opentable(QLatin1String(db::MemoryTable));
    // The request spells the in-memory table's name out as dbtable, so this text has to change
    // along with that name.
    const auto asked = c.openquery(QStringLiteral("select * from dbtable"), {}, QLatin1String(db::MemoryTable));
    // The counts are asserted, not just expected, because the loops below index both recordsets
    // with the same record and field numbers.
    ASSERT_EQ(whole->recordcount(), 4);
    ASSERT_EQ(asked->recordcount(), 4);
    ASSERT_EQ(whole->fieldcount(), asked->fieldcount());
    for (int f = 0; f < whole->fieldcount(); ++f) {
        EXPECT_EQ(whole->fields()[std::size_t(f)].name, asked->fields()[std::size_t(f)].name);
        EXPECT_EQ(whole->fields()[std::size_t(f)].type, asked->fields()[std::size_t(f)].type);
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "record " << r << ", field " << f);
            const QVariant &got = whole->valueat(r, f);
            const QVariant &want = asked->valueat(r, f);
            // The type is compared apart from the value because QVariant's equality converts
            // between numeric types: a whole 1 and a double 1.0 are equal to it, and a difference
            // of type between the two roads would go unseen.
            EXPECT_EQ(got.typeId(), want.typeId());
            EXPECT_EQ(got, want) << got.toString().toStdString() << " / " << want.toString().toStdString();
        }
    }
    EXPECT_EQ(whole->valueat(0, 4).toString(), QStringLiteral(" a"));
    // Record 2 is the line that holds only 3. Field 5 lies past its last value, and valueat
    // answers with an invalid QVariant there instead of failing on the short row.
    EXPECT_FALSE(whole->valueat(2, 5).isValid());
}

TEST_F(DataLayer, DBaseSkipsDeletedRecordsAndEmptiesMemos)
{
    // A field is given as name, type letter, length and decimals, and a record as its deletion
    // mark and its texts. The record marked true is left out, so the third one becomes row 1 in
    // the checks below.
    const QByteArray bytes = fixtures::dbf(
        {{"NAME", 'C', 8, 0}, {"X", 'N', 8, 2}, {"N", 'N', 4, 0}, {"D", 'D', 8, 0}, {"OK", 'L', 1, 0}, {"NOTE", 'M', 10, 0}},
        {{false, {"alpha", "1.25", "7", "20000101", "T", "0000000001"}},
         {true, {"gone", "9.00", "9", "19991231", "F", "0000000002"}},
         {false, {" beta", "", "8", "", "?", "0000000003"}}});
    const db::Table t = db::readdbase(bytes);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0][0].toString(), QStringLiteral("alpha"));
    // The blank in front belongs to the value and stays, whereas "alpha", shorter than the field's
    // 8 characters, comes back without any padding behind it.
    EXPECT_EQ(t.rows[1][0].toString(), QStringLiteral(" beta"));
    EXPECT_DOUBLE_EQ(t.rows[0][1].toDouble(), 1.25);
    // An empty number is null, so that it cannot be taken for a measured 0.
    EXPECT_TRUE(t.rows[1][1].isNull());
    EXPECT_EQ(t.rows[0][3].toDate(), QDate(2000, 1, 1));
    EXPECT_TRUE(t.rows[0][4].toBool());
    // A question mark is how dBASE writes a logical value that was never set. It has to stay apart
    // from false, hence null.
    EXPECT_TRUE(t.rows[1][4].isNull());
    // A memo field holds only the number of a block in a separate memo file. readdbase is given
    // the bytes of the table alone, so the value is emptied rather than shown as 0000000001.
    EXPECT_EQ(t.rows[0][5].toString(), QString());
    // The decimals decide between the two numeric fields: X has 2 and is Double, N has 0 and is
    // Integer. The emptied memo still counts as Text.
    const int types[] = {db::type::Text, db::type::Double, db::type::Integer, db::type::Date, db::type::Boolean,
                         db::type::Text};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(t.fields[i].name.toStdString());
        EXPECT_EQ(t.fields[i].type, types[i]);
    }
    // Ten bytes are fewer than the 32 a dBASE header takes, so there is nothing to read the field
    // list from.
    EXPECT_EQ(errorOf([] { db::readdbase(QByteArray(10, '\0')); }), 3274);
    QByteArray cut = bytes;
    // A record takes 1 + 8 + 8 + 4 + 8 + 1 + 10 = 40 bytes, the first being the deletion mark.
    // Cutting 30 bytes leaves the last record incomplete under an unchanged header, and this must
    // be an error rather than a table with fewer rows.
    cut.chop(30);
    EXPECT_EQ(errorOf([&] { db::readdbase(cut); }), 3274);
}

TEST_F(DataLayer, DBaseIntegerFieldsShorterThanTheirFourBytesAreDamage)
{
    for (int length : {1, 3}) {
        SCOPED_TRACE(length);
        const QByteArray bytes = fixtures::dbf({{"NAME", 'C', 4, 0}, {"I", 'I', length, 0}},
                                               {{false, {"ab", QByteArray(length, 'x')}}});
        EXPECT_EQ(errorOf([&] { db::readdbase(bytes); }), 3274);
    }
    // The lowest byte comes first: 7 + 1 * 256 = 263. The length 4 is passed because a QByteArray
    // made from a bare C string would stop at the first zero byte.
    const QByteArray whole = fixtures::dbf({{"I", 'I', 4, 0}}, {{false, {QByteArray("\x07\x01\0\0", 4)}}});
    EXPECT_EQ(db::readdbase(whole).rows.at(0).at(0).toLongLong(), 263);
}

TEST_F(DataLayer, SqliteTypesFollowTheDeclaredTypes)
{
    const QString file = path(QStringLiteral("types.db"));
    fixtures::makesqlite(file, {QStringLiteral("create table t (i integer, b bigint, d double, s float, m decimal(8,2), "
                                               "x text, dd date, dt datetime, f boolean, bin blob)"),
                                QStringLiteral("insert into t values (1, 2, 3.5, 4.5, 5.25, 'a', '2000-01-01', "
                                               "'2000-01-01 12:00:00', 1, x'00')")});
    db::Connection c;
    c.open(src(db::SourceKind::Sqlite, file));
    const auto rs = c.opentable(QStringLiteral("t"));
    // Expected codes in column order: integer 3, bigint 20, double 5, float 4, decimal 131, text
    // 202, date 133, datetime 135, boolean 11, blob 128. The numbers are written out instead of
    // taken from db::type, so a renumbered constant would show up here.
    const int types[] = {3, 20, 5, 4, 131, 202, 133, 135, 11, 128};
    ASSERT_EQ(rs->fieldcount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(rs->fields()[i].name.toStdString());
        EXPECT_EQ(rs->fields()[i].type, types[i]);
    }
    // A freshly opened recordset stands on its first record, so value can be read without a move.
    // The date was stored as text and comes back as a date because the column was declared as one.
    EXPECT_EQ(rs->value(6).toDate(), QDate(2000, 1, 1));
    EXPECT_DOUBLE_EQ(rs->value(4).toDouble(), 5.25);
}

TEST_F(DataLayer, OnlyOneSelectIsAcceptedAndTheSourceStaysUnchanged)
{
    const QString file = path(QStringLiteral("keep.db"));
    fixtures::makesqlite(file, {QStringLiteral("create table t (a integer)"), QStringLiteral("insert into t values (1)")});
    const QByteArray before = fixtures::digest(file);
    db::Connection c;
    c.open(src(db::SourceKind::Sqlite, file));
    // A semicolon is accepted at the very end or inside a text, but not with another statement
    // behind it. The word select inside a comment does not make a delete acceptable, and a with
    // clause is judged by the statement it leads to.
    const struct {
        const char *sql;
        bool accepted;
    } rows[] = {
        {"select * from t", true},
        {"  SELECT a FROM t;  ", true},
        {"select ';' from t", true},
        {"select * from t; delete from t", false},
        {"update t set a = 2", false},
        {"delete from t", false},
        {"drop table t", false},
        {"/* select */ delete from t", false},
        {"select 1 -- trailing\n", true},
        {"with x as (select 1) delete from t", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.sql);
        // The same text is judged twice, by isoneselect alone and on the way through openquery. An
        // accepted statement must also run without error on table t, so a new accepted row has to
        // be valid SQL for that table.
        EXPECT_EQ(db::isoneselect(QString::fromUtf8(row.sql)), row.accepted);
        const int error = errorOf([&] { c.openquery(QString::fromUtf8(row.sql)); });
        if (row.accepted)
            EXPECT_EQ(error, 0);
        else
            EXPECT_EQ(error, db::RefusedStatement);
    }
    // Closed before the second digest is taken, so that anything written on closing would be
    // noticed as well.
    c.close();
    EXPECT_EQ(fixtures::digest(file), before);
}

TEST_F(DataLayer, NamesAreQuotedAndMustBeInTheCatalogue)
{
    const QString file = path(QStringLiteral("names.db"));
    fixtures::makesqlite(file, {QStringLiteral("create table \"my \"\"odd\"\" [table]\" (\"a b\" integer, \"it's\" text)"),
                                QStringLiteral("insert into \"my \"\"odd\"\" [table]\" values (1, 'x')")});
    // quoted puts double quotes around a name and doubles those inside it, the way the create
    // table statement above does by hand.
    EXPECT_EQ(db::Connection::quoted(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    db::Connection c;
    c.open(src(db::SourceKind::Sqlite, file));
    const QString odd = QStringLiteral("my \"odd\" [table]");
    // The catalogue gives the name as it is, with its inner quotes single and no outer ones, and
    // opentable takes the name in this same plain form.
    EXPECT_TRUE(c.tables().contains(odd));
    const auto rs = c.opentable(odd);
    EXPECT_EQ(rs->recordcount(), 1);
    EXPECT_EQ(rs->fields()[1].name, QStringLiteral("it's"));
    // The whole text is taken as one name and compared with the catalogue. None matches, so the
    // answer is UnknownName and not an error from the engine.
    EXPECT_EQ(errorOf([&] { c.opentable(QStringLiteral("t; drop table x")); }), db::UnknownName);
}

// Field names keep the double quotes the source holds, on every road that
// reads through SQLite: a table opened, a request of the user's, a finder's
// request on the catalogue's name, and a text file's header, where a quote
// inside an unquoted name is a character of it.
TEST_F(DataLayer, FieldNamesKeepTheirDoubleQuotes)
{
    // The local variable db does not get in the way of the namespace: a name in front of :: is
    // looked up among namespaces and types only.
    const QString db = path(QStringLiteral("quotes.db"));
    fixtures::makesqlite(db, {QStringLiteral("create table t (\"dit \"\"x\"\"\" integer, \"5\"\"\" text)"),
                              QStringLiteral("insert into t values (7, 'a')")});
    const QString csv = path(QStringLiteral("quotes.csv"));
    QFile text(csv);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // In the second name the quote stands in the middle of unquoted text and is kept as it is. The
    // third name is quoted, so its doubled quote counts once and the name is q followed by one
    // quote.
    text.write(QStringLiteral("n,diamètre 5\",\"q\"\"\"\n1,6,a\n2,7,b\n").toUtf8());
    text.close();
    const struct {
        const char *name;
        db::SourceKind kind;
        QString file;
        QString table;
        // Each road is a function of the open connection, so that one loop makes the same checks
        // on all three. table is the name that columns is asked for, and names is what the
        // recordset must show.
        std::function<std::unique_ptr<db::Recordset>(db::Connection &)> read;
        QStringList names;
    } rows[] = {
        {"SQLite table", db::SourceKind::Sqlite, db, QStringLiteral("t"),
         [](db::Connection &c) { return c.opentable(QStringLiteral("t")); },
         {QStringLiteral("dit \"x\""), QStringLiteral("5\"")}},
        {"SQLite request", db::SourceKind::Sqlite, db, QStringLiteral("t"),
         [](db::Connection &c) {
             // The name 5" goes into the statement as "5""", yet the field must come back with its
             // single quote.
             return c.openquery(QStringLiteral("select ") + db::Connection::quoted(QStringLiteral("5\"")) +
                                    QStringLiteral(" from t"),
                                {}, QStringLiteral("t"));
         },
         {QStringLiteral("5\"")}},
        {"text file", db::SourceKind::Delimited, csv, QLatin1String(db::MemoryTable),
         [](db::Connection &c) { return c.opentable(QLatin1String(db::MemoryTable)); },
         {QStringLiteral("n"), QStringLiteral("diamètre 5\""), QStringLiteral("q\"")}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        db::Connection c;
        c.open(src(row.kind, row.file));
        const auto rs = row.read(c);
        QStringList names;
        for (const db::Field &f : rs->fields())
            names << f.name;
        EXPECT_EQ(names, row.names);
        QStringList declared;
        for (const db::Field &f : c.columns(row.table))
            declared << f.name;
        // columns lists the whole table while the request reads one field of it, so the two lists
        // cannot be compared as they are. The last expected name carries a quote on every road,
        // and it is the one looked for.
        EXPECT_TRUE(declared.contains(row.names.back())) << declared.join(u'|').toStdString();
        EXPECT_EQ(rs->recordcount(), row.kind == db::SourceKind::Delimited ? 2 : 1);
    }
}

TEST_F(DataLayer, SourcesWithoutADriverSayWhich)
{
    const struct {
        db::SourceKind kind;
        const char *named;
    } rows[] = {{db::SourceKind::Paradox, "Paradox"},
                {db::SourceKind::Btrieve, "Btrieve"},
                {db::SourceKind::Excel, "Excel"},
                {db::SourceKind::Lotus, "Lotus"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.named);
        db::Connection c;
        try {
            // No file x is ever made. NoDriver instead of FileNotFound shows that the lack of a
            // driver is reported ahead of the lack of the file.
            c.open(src(row.kind, path(QStringLiteral("x"))));
            ADD_FAILURE() << "opened";
        } catch (const runtime::vberror &e) {
            EXPECT_EQ(e.number(), db::NoDriver);
            EXPECT_TRUE(e.description().contains(QLatin1String(row.named)));
        }
        // A failed open must leave the connection closed, not half open.
        EXPECT_FALSE(c.isopen());
    }
    // Delimited text needs no driver, so here the missing file itself is the error.
    db::Connection missing;
    EXPECT_EQ(errorOf([&] { missing.open(src(db::SourceKind::Delimited, path(QStringLiteral("none.csv")))); }),
              runtime::err::FileNotFound);
}

TEST_F(DataLayer, ArrowsRaiseWillMoveThenMoveComplete)
{
    db::Recordset rs({{QStringLiteral("a"), db::type::Integer, 4}}, {{1}, {2}, {3}});
    db::DataControl control;
    control.recordset = &rs;
    QStringList events;
    // The handler reads the position while it runs, so each text shows where the recordset stood
    // before the move, and the one from movecomplete where it stood after.
    control.willmove = [&](int reason) { events << QStringLiteral("will %1 at %2").arg(reason).arg(rs.position()); };
    control.movecomplete = [&] { events << QStringLiteral("done at %1").arg(rs.position()); };
    control.last();
    control.next();
    control.previous();
    control.first();
    control.previous();
    // The reasons are 15 for last, 13 for next, 14 for previous and 12 for first. An arrow that
    // cannot go further still raises both events: next on the last record gives "will 13 at 2" and
    // "done at 2", and previous on the first one ends at 0 again.
    EXPECT_EQ(events, (QStringList{"will 15 at 0", "done at 2", "will 13 at 2", "done at 2", "will 14 at 2",
                                   "done at 1", "will 12 at 1", "done at 0", "will 14 at 0", "done at 0"}));
}

// The ODBC road on the test's own unixODBC files, with the SQLite ODBC
// driver as the data source's driver.
TEST_F(DataLayer, OdbcDataSourceThroughUnixOdbc)
{
    if (const QString why = fixtures::odbcmissing(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString file =
        fixtures::odbcsource({QStringLiteral("create table pts (id integer, x double, label text, d date)"),
                              QStringLiteral("insert into pts values (1, 0.5, 'one', '2000-01-01')"),
                              QStringLiteral("insert into pts values (2, 1.5, 'two', '2000-01-02')")});
    const QByteArray before = fixtures::digest(file);
    EXPECT_TRUE(db::odbcdriverlisted(QStringLiteral("sqlite")));
    // The Access case below depends on this: as long as mdbtools is not among the listed drivers,
    // opening an mdb file must end in NoDriver.
    EXPECT_FALSE(db::odbcdriverlisted(QStringLiteral("mdbtools")));
    {
        // The braces end the connections before the ODBC variables are unset and before the file's
        // digest is taken again.
        db::Connection c;
        // For an ODBC source the path holds the data source's name, not a file. The user and
        // password travel beside it, and the password must not turn up again in connectiontext.
        c.open(src(db::SourceKind::Odbc, QStringLiteral("quoreltest"), QStringLiteral("reader"), QStringLiteral("s3cret")));
        EXPECT_FALSE(c.connectiontext().contains(QLatin1String("s3cret")));
        EXPECT_TRUE(c.tables().contains(QStringLiteral("pts")));
        const auto rs = c.opentable(QStringLiteral("pts"));
        ASSERT_EQ(rs->recordcount(), 2);
        EXPECT_EQ(rs->fields()[0].type, db::type::Integer);
        EXPECT_EQ(rs->fields()[1].type, db::type::Double);
        EXPECT_EQ(rs->fields()[2].type, db::type::Text);
        rs->movelast();
        EXPECT_EQ(rs->value(2).toString(), QStringLiteral("two"));
        // The question mark is filled with 1.0. Of the x values 0.5 and 1.5 only the second is
        // greater.
        const auto q = c.openquery(QStringLiteral("select * from \"pts\" where \"x\" > ?"), {1.0});
        EXPECT_EQ(q->recordcount(), 1);
        EXPECT_EQ(errorOf([&] { c.openquery(QStringLiteral("delete from pts")); }), db::RefusedStatement);
        db::Connection injected;
        // In an ODBC connection string a semicolon ends one part and begins the next, so this name
        // would bring in a DRIVER part of its own. It is refused as a bad name.
        EXPECT_EQ(errorOf([&] { injected.open(src(db::SourceKind::Odbc, QStringLiteral("quoreltest;DRIVER=x"))); }),
                  runtime::err::BadFileName);
        db::Connection access;
        try {
            access.open(src(db::SourceKind::Access, path(QStringLiteral("a.mdb"))));
            ADD_FAILURE() << "opened";
        } catch (const runtime::vberror &e) {
            EXPECT_EQ(e.number(), db::NoDriver);
            EXPECT_TRUE(e.description().contains(QLatin1String("mdbtools")));
        }
    }
    // Environment variables belong to the whole process, so they are removed for the sake of the
    // tests that run afterwards.
    qunsetenv("ODBCSYSINI");
    qunsetenv("ODBCINI");
    EXPECT_EQ(fixtures::digest(file), before);
}

// A view reads as a table does, on an SQLite file opened in place and on the
// ODBC road: listed once in the catalogue, its fields given, its records
// read whole and through a request with a bound term.
TEST_F(DataLayer, AViewIsListedAndReadAsATable)
{
    // The view keeps the odd ids 1, 3 and 5 and gives twice as 4, 6 and 8. Its name holds a blank,
    // so it works in a statement only when quoted. Both roads build their source from this one
    // list.
    const QStringList statements{
        QStringLiteral("create table pts (id integer, price double, qty integer)"),
        QStringLiteral("insert into pts values (1, 6, 2)"),
        QStringLiteral("insert into pts values (2, 7, 5)"),
        QStringLiteral("insert into pts values (3, 8, 3)"),
        QStringLiteral("insert into pts values (4, 2, 1)"),
        QStringLiteral("insert into pts values (5, 9, 4)"),
        QStringLiteral("create view \"v odd\" as select id, price, qty * 2 as twice from pts where id % 2 = 1"),
    };
    const struct {
        const char *name;
        std::function<db::Source()> make;  // empty source: the road cannot be tested here
    } roads[] = {
        {"an SQLite file",
         [&] {
             const QString file = path(QStringLiteral("views.db"));
             fixtures::makesqlite(file, statements);
             return src(db::SourceKind::Sqlite, file);
         }},
        {"an ODBC data source",
         [&] {
             // An empty path makes the loop pass over this road, so the SQLite road is still
             // tested on a machine without unixODBC.
             if (!fixtures::odbcmissing().isEmpty())
                 return src(db::SourceKind::Odbc, QString());
             fixtures::odbcsource(statements);
             return src(db::SourceKind::Odbc, QStringLiteral("quoreltest"));
         }},
    };
    const QString view = QStringLiteral("v odd");
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        const db::Source source = road.make();
        if (source.path.isEmpty())
            continue;
        db::Connection c;
        c.open(source);
        // The count is compared, since a mere test for presence would not notice a view listed
        // both as a view and as a table.
        EXPECT_EQ(c.tables().count(view), 1);
        EXPECT_EQ(c.tables().count(QStringLiteral("pts")), 1);
        QStringList names;
        for (const db::Field &f : c.columns(view))
            names << f.name;
        EXPECT_EQ(names, (QStringList{QStringLiteral("id"), QStringLiteral("price"), QStringLiteral("twice")}));
        const auto rs = c.opentable(view);
        ASSERT_EQ(rs->recordcount(), 3);
        rs->movelast();
        // The last record of the view is id 5, whose quantity 4 makes twice 8.
        EXPECT_EQ(rs->value(0).toInt(), 5);
        EXPECT_EQ(rs->value(2).toDouble(), 8.0);
        // The prices in the view are 6, 8 and 9, so a bound 7.0 leaves ids 3 and 5. Id 2 costs
        // exactly 7, but the view has already dropped it.
        const auto q = c.openquery(QStringLiteral("select * from ") + db::Connection::quoted(view)
                                       + QStringLiteral(" where \"price\" > ?"),
                                   {7.0}, view);
        ASSERT_EQ(q->recordcount(), 2);
        EXPECT_EQ(q->valueat(0, 0).toInt(), 3);
        EXPECT_EQ(q->valueat(1, 0).toInt(), 5);
    }
    qunsetenv("ODBCSYSINI");
    qunsetenv("ODBCINI");
}

// The key index finds a key where an unindexed search finds it: values meet
// when their key texts are equal, whole numbers and texts alike, and each
// find takes the first such record at or after its start.
TEST_F(DataLayer, KeyIndexFindsWhatTheKeyTextsMatch)
{
    const std::vector<QVariant> keys{7, QStringLiteral("7"), 7.0, QStringLiteral("07"), 2.5, QStringLiteral("abc"),
                                     QVariant(), 1e15, QStringLiteral("1000000000000000"), qint64(-3), 7};
    std::vector<std::vector<QVariant>> rows;
    for (const QVariant &k : keys)
        rows.push_back({k});
    // Both recordsets hold the same rows and only this one gets an index, through optimize. The
    // plain one gives the expected answer for each search.
    db::Recordset indexed({{QStringLiteral("k"), db::type::Text, 0}}, rows);
    const db::Recordset plain({{QStringLiteral("k"), db::type::Text, 0}}, rows);
    indexed.optimize(0);
    // 7.5 and 8 are in none of the records, so the two ways must also agree on how they report a
    // miss, and on what they do with a null.
    const std::vector<QVariant> wanted{7, QStringLiteral("7"), 7.5, QStringLiteral("07"), 2.5, QStringLiteral("2.5"),
                                       QStringLiteral("abc"), QVariant(), 1e15, -3, QStringLiteral("-3"), 8};
    for (const QVariant &w : wanted) {
        // The start runs one past the last record as well, where nothing is left to search.
        for (int from = 0; from <= int(keys.size()); ++from) {
            SCOPED_TRACE(w.toString().toStdString() + " from " + std::to_string(from));
            EXPECT_EQ(indexed.findkey(0, w, from), plain.findkey(0, w, from));
        }
    }
    // Starting at 3, the text "07" is no match for 7, and the next one is the repeated 7 at
    // position 10.
    EXPECT_EQ(indexed.findkey(0, 7, 3), 10);
    EXPECT_EQ(indexed.findkey(0, QStringLiteral("07"), 0), 3);
}

} // namespace
