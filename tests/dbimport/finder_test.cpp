// The record finder over an SQLite table the tests make: keys through the
// index, finds from the target's record onwards, bound terms, misuse errors.
#include "dbimport/multifind.h"
#include "messages/errors.h"
#include "tests/dbimport/fixtures.h"

namespace {

using namespace dbimport;
using testenv::errorOf;

// Drives multifind over a small SQLite table. SetUp opens the connection, opens the target
// recordset and hands both to the finder; a test then sets a key or leaves it out, and calls
// FindFirst or FindLast before FindNext or MovePrevious. The finder queries the database for the
// criterion and moves the target to the record each row belongs to, so results are read from the
// target itself, by id or by position. A search that fails with an error also sets the cancel
// flag.
Condition cond(const char *field, const char *op, QVariantList terms, bool isdate = false)
{
    return {QString::fromUtf8(field), QString::fromUtf8(op), std::move(terms), isdate};
}

class Finder : public fixtures::ImportTest {
protected:
    void SetUp() override
    {
        fixtures::ImportTest::SetUp();
        // The cancel flag lives outside the fixture and would carry over from a test whose search
        // failed.
        messages::clearcancel();
        const QString file = path(QStringLiteral("finder.db"));
        // Keys 10..60; "key field" repeats 30 for the rows with ids 3 and 6.
        fixtures::makesqlite(file, {
            QStringLiteral("create table \"my [odd] t'able\" (id integer, \"key field\" integer, label text, x double, "
                           "\"when\" date)"),
            QStringLiteral("insert into \"my [odd] t'able\" values (1, 10, 'a', 5, '2000-01-01')"),
            QStringLiteral("insert into \"my [odd] t'able\" values (2, 20, 'l''eau', -1, '2000-01-02')"),
            QStringLiteral("insert into \"my [odd] t'able\" values (3, 30, 'c', 7, '2000-01-03')"),
            QStringLiteral("insert into \"my [odd] t'able\" values (4, 40, 'd', 9, '2000-01-04')"),
            QStringLiteral("insert into \"my [odd] t'able\" values (5, 50, 'e', -3, '2000-01-05')"),
            QStringLiteral("insert into \"my [odd] t'able\" values (6, 30, 'f', 8, '2000-01-06')"),
        });
        connection.open({db::SourceKind::Sqlite, file, {}, {}});
        state.opentable = table;
        target = connection.opentable(table);
        finder.RecordSource(target.get(), &connection);
        finder.Connect(&connection);
        // The text given here is not kept as it stands: prefix() later answers with a select on
        // the quoted name of the table, as TermsAreBoundNeverRunAsText checks.
        finder.SQLPrefix(QStringLiteral("anything where "));
    }
    int currentid() const { return target->value(0).toInt(); }
    const QString table = QStringLiteral("my [odd] t'able");
    // Members are destroyed in reverse order, the finder first, then the target, then the
    // connection. The finder was given the addresses of the other two, so this order should stay.
    db::Connection connection;
    std::unique_ptr<db::Recordset> target;
    multifind finder;
};

TEST_F(Finder, FindsFromTheStartRecordOnwardsInTheTargetsOrder)
{
    finder.PrimaryKey(QStringLiteral("id"), NumericKey);
    const Criterion positive{cond("x", ">", {0})};  // ids 1, 3, 4, 6
    const struct {
        const char *name;
        int start;  // position of the target before the first find
        std::vector<int> ids;
    } rows[] = {
        {"from the first record", 0, {1, 3, 4, 6}},
        {"a match before the start, the later ones still found", 1, {3, 4, 6}},
        {"from the last match", 5, {6}},
    };
    // The start is a position counted from 0, so 1 is the record with id 2 and 5 the one with id
    // 6. FindFirst searches from wherever the target stands, which is why it is moved before each
    // search.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        target->moveto(row.start);
        ASSERT_TRUE(finder.FindFirst(positive));
        std::vector<int> found{currentid()};
        while (finder.FindNext())
            found.push_back(currentid());
        EXPECT_EQ(found, row.ids);
        EXPECT_EQ(currentid(), row.ids.back()) << "a failed FindNext moves nothing";
    }
    EXPECT_FALSE(messages::cancelled());
}

// Without a key the records found are those of the query all the same,
// matched with the target's own by their values, in a sorted target too.
TEST_F(Finder, WithoutAKeyTheQueryFindsItsRecords)
{
    const Criterion positive{cond("x", ">", {0})};  // ids 1, 3, 4, 6
    ASSERT_TRUE(finder.FindFirst(positive));
    std::vector<int> found{currentid()};
    while (finder.FindNext())
        found.push_back(currentid());
    EXPECT_EQ(found, (std::vector<int>{1, 3, 4, 6}));

    target = connection.openquery(QStringLiteral("select * from ") + db::Connection::quoted(table)
                                      + QStringLiteral(" order by id desc"),
                                  {}, table);
    // The assignment above destroyed the recordset the finder knew, so the new one must be handed
    // over before the next find.
    finder.RecordSource(target.get(), &connection);
    target->moveto(0);
    ASSERT_TRUE(finder.FindFirst(positive));
    found = {currentid()};
    while (finder.FindNext())
        found.push_back(currentid());
    // The order is that of the target, descending by id, not the order in which the table stores
    // its records.
    EXPECT_EQ(found, (std::vector<int>{6, 4, 3, 1}));
    EXPECT_FALSE(messages::cancelled());
}

// Without a key, a table whose records repeat and hold nulls: each row of
// the query lands on a record of its own, twins on both twins, a null
// matching a null, and none on a record before the start.
TEST_F(Finder, WithoutAKeyEachRowOfTheQueryTakesARecordOfItsOwn)
{
    const QString file = path(QStringLiteral("twins.db"));
    fixtures::makesqlite(file, {
        QStringLiteral("create table twins (name text, n integer, note text)"),
        QStringLiteral("insert into twins values ('a', 1, null)"),
        QStringLiteral("insert into twins values ('b', 2, 'x')"),
        QStringLiteral("insert into twins values ('a', 1, null)"),
        QStringLiteral("insert into twins values ('c', 3, '')"),
        QStringLiteral("insert into twins values ('b', 2, 'x')"),
        QStringLiteral("insert into twins values ('d', 1, 'x')"),
    });
    db::Connection twins;
    twins.open({db::SourceKind::Sqlite, file, {}, {}});
    state.opentable = QStringLiteral("twins");
    target = twins.opentable(state.opentable);
    finder.RecordSource(target.get(), &twins);
    finder.Connect(&twins);
    finder.SQLPrefix(QString());
    // Records 0 and 2 are twins with a null note, 1 and 4 twins with x. In the last case the query
    // gives the rows of records 1, 4 and 5, but the search starts at 2: two equal rows want record
    // 4, the one left over finds no place, and 4 comes up once.
    const struct {
        const char *name;
        Criterion criterion;
        int start;
        std::vector<int> records;  // 0-based positions in the target
    } rows[] = {
        {"every record once, twins apart", {cond("n", ">=", {1})}, 0, {0, 1, 2, 3, 4, 5}},
        {"a twin with nulls on each", {cond("n", "=", {1}), cond("name", "=", {QStringLiteral("a")})}, 0, {0, 2}},
        {"the first twin before the start", {cond("name", "=", {QStringLiteral("a")})}, 1, {2}},
        {"an empty text is no null", {cond("n", "=", {3})}, 0, {3}},
        {"one field equal is not enough", {cond("note", "=", {QStringLiteral("x")})}, 2, {4, 5}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        target->moveto(row.start);
        ASSERT_TRUE(finder.FindFirst(row.criterion));
        // This table has no id column, so the position is what tells one twin from the other.
        std::vector<int> found{target->position()};
        while (finder.FindNext())
            found.push_back(target->position());
        EXPECT_EQ(found, row.records);
    }
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(Finder, ASortedTargetLosesNoMatch)
{
    target = connection.openquery(QStringLiteral("select * from ") + db::Connection::quoted(table)
                                      + QStringLiteral(" order by id desc"),
                                  {}, table);
    finder.RecordSource(target.get(), &connection);
    finder.PrimaryKey(QStringLiteral("id"), NumericKey);
    target->movefirst();
    ASSERT_TRUE(finder.FindFirst({cond("x", "<", {0})}));  // ids 2 and 5
    // In a target sorted by descending id, 5 comes before 2, so it is found first although the
    // table stores it later.
    EXPECT_EQ(currentid(), 5);
    ASSERT_TRUE(finder.FindNext());
    EXPECT_EQ(currentid(), 2);
    EXPECT_FALSE(finder.FindNext());
}

TEST_F(Finder, EdgeCasesOfTheFinds)
{
    // This key is not unique: 30 belongs to ids 3 and 6. With a key set, a row goes to the first
    // record that has its key, so id 6 is never reached, unlike in the search without a key, where
    // twins are told apart.
    finder.PrimaryKey(QStringLiteral("key field"), NumericKey);
    target->moveto(1);
    EXPECT_FALSE(finder.FindNext()) << "before any FindFirst";
    EXPECT_FALSE(finder.FindFirst({cond("x", ">", {100})}));
    EXPECT_EQ(currentid(), 2) << "no match leaves the target";
    // Two query rows with key 30 (ids 3 and 6): both land on id 3.
    ASSERT_TRUE(finder.FindFirst({cond("key field", "=", {30})}));
    EXPECT_EQ(currentid(), 3);
    ASSERT_TRUE(finder.FindNext());
    EXPECT_EQ(currentid(), 3);
    // Rows of ids 3, 4 and 6; the row of id 6 shares key 30 with id 3 and so
    // lands there: the last find is id 4.
    target->movefirst();
    ASSERT_TRUE(finder.FindLast({cond("x", "between", {6, 9})}));
    EXPECT_EQ(currentid(), 4);
    target->movefirst();
    ASSERT_TRUE(finder.FindFirst({cond("x", ">", {0})}));  // ids 1, 3, 4
    ASSERT_TRUE(finder.FindNext());
    EXPECT_EQ(currentid(), 3);
    // The row before id 3 is that of id 1. Rows are looked up from the target's record onwards, so
    // id 1 cannot be reached and the target stays where it is.
    EXPECT_FALSE(finder.MovePrevious()) << "the previous row's record lies before the target's";
    EXPECT_EQ(currentid(), 3);
}

TEST_F(Finder, TermsAreBoundNeverRunAsText)
{
    finder.PrimaryKey(QStringLiteral("label"), TextKey);
    // The third term is bound as a text. SQLite sorts numbers before texts, so no x is greater
    // than it and nothing is found. Date terms are day numbers: 730138 stands for 2000-01-04, so
    // 730136 to 730137 covers ids 2 and 3, of which only id 2 has a negative x. The id is read
    // only where found is true.
    const struct {
        const char *name;
        Criterion criterion;
        bool found;
        int id;
    } rows[] = {
        {"a quote in a text key", {cond("label", "=", {QStringLiteral("l'eau")})}, true, 2},
        {"a term carrying SQL", {cond("label", "=", {QStringLiteral("x' or '1'='1")})}, false, 0},
        {"a term closing the condition", {cond("x", ">", {QStringLiteral("0) or (1=1")})}, false, 0},
        {"a date term", {cond("when", ">=", {730138.0}, true)}, true, 4},
        {"between dates", {cond("when", "between", {730136.0, 730137.0}, true), cond("x", "<", {0})}, true, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        target->movefirst();
        EXPECT_EQ(finder.FindFirst(row.criterion), row.found);
        if (row.found) {
            EXPECT_EQ(currentid(), row.id);
        }
    }
    EXPECT_EQ(target->recordcount(), 6);
    EXPECT_EQ(finder.prefix(), QStringLiteral("select * from \"my [odd] t'able\" where"));
    // criteriontext writes the terms into the text, with quotes doubled, whereas a search binds
    // them.
    EXPECT_EQ(multifind::criteriontext({cond("label", "=", {QStringLiteral("l'eau")})}),
              QStringLiteral("\"label\" = 'l''eau'"));
}

TEST_F(Finder, MisuseIsReportedAndAFailedSearchCancels)
{
    // A refused key changes nothing: the name is still empty here, and after the second refusal it
    // is still id with its numeric type.
    EXPECT_EQ(errorOf([&] { finder.PrimaryKey(QStringLiteral("none"), NumericKey); }), db::UnknownName);
    EXPECT_EQ(finder.keyname(), QString());
    finder.PrimaryKey(QStringLiteral("id"), NumericKey);
    // "Id" differs from the column only in its capital letter and is refused, so key names are
    // compared exactly.
    EXPECT_EQ(errorOf([&] { finder.PrimaryKey(QStringLiteral("Id"), TextKey); }), db::UnknownName);
    EXPECT_EQ(finder.keyname(), QStringLiteral("id"));
    EXPECT_EQ(finder.keytype(), NumericKey);

    db::Recordset server;
    // A recordset with a server-side cursor is turned down as soon as it is handed over, before
    // any search.
    server.cursorlocation = db::ServerCursor;
    try {
        finder.RecordSource(&server, &connection);
        ADD_FAILURE() << "accepted";
    } catch (const runtime::vberror &e) {
        EXPECT_EQ(e.number(), FinderMisuse);
        EXPECT_TRUE(e.description().contains(QLatin1String("MultiFind")));
        EXPECT_TRUE(e.description().contains(QLatin1String("Recordset must use client-side cursors")));
    }
    target->movefirst();
    EXPECT_TRUE(finder.FindFirst({cond("id", "=", {4})})) << "the earlier target stays";
    EXPECT_FALSE(messages::cancelled());

    // The error reaches the caller and the cancel flag is set as well, so code that only looks at
    // the flag learns of the failure too.
    EXPECT_EQ(errorOf([&] { finder.FindFirst({cond("no such field", "=", {1})}); }), db::UnknownName);
    EXPECT_TRUE(messages::cancelled());
    EXPECT_FALSE(finder.FindNext());
}

TEST_F(Finder, AnEmptyTargetFindsNothingAndRunsNoQuery)
{
    // The recordset is empty although the table behind the connection has six records, so it is
    // the target that decides whether a search is run.
    db::Recordset empty({{QStringLiteral("id"), db::type::Integer, 4}}, {});
    finder.RecordSource(&empty, &connection);
    // The field does not exist: a query would have failed.
    const Criterion criterion{cond("no such field", "=", {1})};
    EXPECT_FALSE(finder.FindFirst(criterion));
    EXPECT_FALSE(finder.FindLast(criterion));
    EXPECT_FALSE(finder.FindNext());
    EXPECT_FALSE(finder.MovePrevious());
    // The flag stays clear, whereas the same criterion on a filled target raises UnknownName and
    // sets it.
    EXPECT_FALSE(messages::cancelled());
}

} // namespace
