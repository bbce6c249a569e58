// The filter codes: levels and texts, marking, the recorded set, the test of
// a point against the selection, the choice of the set and the description
// records.
#include "tests/plot/curves/curvesfixture.h"

#include "dataset/filetable.h"

namespace curvestest {
namespace {

using plot::curves::filtercodeof;
using plot::curves::filtermark;
using plot::curves::infilterset;

// Checks how filter membership is kept as a sum of bits: filters 1, 2 and 3 weigh 1, 2 and 4, so
// code 5 means filters 1 and 3. The tests set cv, dataset::choice and the general buffer directly,
// call one filter function, then read the result from its return value or from that same shared
// state. This fixture sets the weights and starts a pass; Descriptions adds two record files on
// top for the tests that save filter texts or ask for a set. Tables of rows share one fixture
// instance, so state that outlives a call is cleared by hand between rows.
class Filters : public Curves {
protected:
    void SetUp() override
    {
        Curves::SetUp();
        cv.filterbits[1] = 1;
        cv.filterbits[2] = 2;
        cv.filterbits[3] = 4;
        plot::curves::startfilterpass();
    }
};

// Runs without a fixture, so neither function may depend on the weights in cv. The level is the
// highest filter present in the code: 5 = 1 + 4 holds filters 1 and 3, hence level 3 and text
// "(1,3)". A code past 7 gives level 0 and an empty text.
TEST(FilterCodes, LevelsAndTexts)
{
    const struct {
        const char *code;
        std::int16_t level;
        const char *text;
    } rows[] = {{"0", 0, "(0)"}, {" ", 0, "(0)"}, {"1", 1, "(1)"}, {"2", 2, "(2)"},   {"3", 2, "(1,2)"},
                {"4", 3, "(3)"}, {"5", 3, "(1,3)"}, {"6", 3, "(2,3)"}, {"7", 3, "(1,2,3)"}, {"9", 0, ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(plot::curves::filterlevel(QLatin1String(row.code)), row.level);
        // A blank code trims to an empty string, which toInt turns into 0, so it shares the text
        // "(0)" with "0".
        const std::int16_t value = std::int16_t(QString(QLatin1String(row.code)).trimmed().toInt());
        EXPECT_EQ(plot::curves::filtercodetext(value), QLatin1String(row.text));
    }
    EXPECT_EQ(plot::curves::filtercodetext(-1), QString());
}

// With "n" in filterfresh the weight of filter n is added to the old code: 3 + 4 = 7 for filter 3.
// With "o" the old code and n are both ignored and the result is "1".
TEST_F(Filters, MarkingAPointInsideTheNewFilter)
{
    const struct {
        const char *name;
        const char *fresh;
        const char *old;
        std::int16_t n;
        const char *code;
        std::int16_t err;
    } rows[] = {
        {"filter 2 added to 1", "n", "1", 2, "3", 0},
        {"filter 3 added to 3", "n", "3", 3, "7", 0},
        {"filter 3 added to 0", "n", "0", 3, "4", 0},
        {"a fresh filter", "o", "6", 3, "1", 0},
        {"a blank counts as 0", "n", " ", 1, "1", 0},
        {"an old code above 3", "n", "5", 3, "", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // filtermark leaves this flag set once raised, so each row needs it cleared before the
        // next expectation means anything.
        dataset::choice.filtererr = 0;
        plot::curves::startfilterpass();
        cv.filterfresh = QLatin1String(row.fresh);
        EXPECT_EQ(filtermark(QLatin1String(row.old), row.n), QLatin1String(row.code));
        EXPECT_EQ(dataset::choice.filtererr, row.err);
        // Warning 992 (the modeless warning box) follows an anomaly.
        EXPECT_EQ(cv.filterwarned, row.err ? QStringLiteral("o") : QString());
    }
}

TEST_F(Filters, TheAnomalyWarningIsShownOncePerPass)
{
    cv.filterfresh = QStringLiteral("n");
    EXPECT_EQ(filtermark(QStringLiteral("5"), 3), QString());
    EXPECT_EQ(cv.filterwarned, QStringLiteral("o"));
    EXPECT_EQ(filtermark(QStringLiteral("6"), 3), QString());
    // A normal point is still marked after an anomaly, 1 + 2 = 3, while the error flag keeps its
    // value.
    EXPECT_EQ(filtermark(QStringLiteral("1"), 2), QStringLiteral("3"));
    EXPECT_EQ(dataset::choice.filtererr, 1) << "the flag stays for the rest of the pass";
    plot::curves::startfilterpass();
    EXPECT_EQ(cv.filterwarned, QString()) << "the next pass warns again";
}

// The recorded set is a single letter, "a" to "g" for the sums 1 to 7. Blank, empty and "*" count
// as 0, so "*" plus filter 3 gives 4, "d"; "c" is 3, and adding 4 gives 7, "g". Starting from "d",
// already above 3, raises the error flag and leaves "2" instead of a letter.
TEST_F(Filters, TheRecordedSetOfFilters)
{
    const struct {
        const char *name;
        const char *fresh;
        const char *item;
        std::int16_t n;
        const char *result;
        std::int16_t err;
    } rows[] = {
        {"fresh", "o", "f", 2, "a", 0},      {"blank plus 2", "n", " ", 2, "b", 0},
        {"empty plus 1", "n", "", 1, "a", 0}, {"star plus 3", "n", "*", 3, "d", 0},
        {"a plus 2", "n", "a", 2, "c", 0},   {"c plus 3", "n", "c", 3, "g", 0},
        {"d plus 2", "n", "d", 2, "2", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dataset::choice.filtererr = 0;
        plot::curves::startfilterpass();
        cv.filterfresh = QLatin1String(row.fresh);
        dataset::ds.generalbuf.filterpos = QLatin1String(row.item);
        // The result comes back in filterpos, the same field that supplied the old letter, so it
        // has to be set again for each row.
        filtercodeof(row.n);
        EXPECT_EQ(dataset::ds.generalbuf.filterpos, QLatin1String(row.result));
        EXPECT_EQ(dataset::choice.filtererr, row.err);
    }
}

// In union mode one shared bit is enough: 5 and 6 share 4, so the point is kept. In "intersec"
// mode the code must contain every selected bit: 7 contains 3, but 5 lacks the 2 of selection 7.
// Selection 0 therefore keeps nothing in union and everything in "intersec". An empty mode acts as
// union, as 5 against 6 shows.
TEST_F(Filters, APointAgainstTheSelectedSet)
{
    const struct {
        const char *mode;
        std::int16_t code, selection, kept;
    } rows[] = {
        {"union", 5, 2, 0}, {"union", 5, 6, 1}, {"", 5, 6, 1},         {"union", 0, 7, 0},
        {"union", 7, 0, 0}, {"union", 4, 4, 1}, {"intersec", 5, 5, 1}, {"intersec", 5, 7, 0},
        {"intersec", 7, 3, 1}, {"intersec", 0, 0, 1}, {"intersec", 3, 0, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " " + std::to_string(row.code) + " in "
                     + std::to_string(row.selection));
        shell::cmds.filtermode = QLatin1String(row.mode);
        EXPECT_EQ(infilterset(row.code, row.selection), row.kept);
    }
}

// Member 3 (general record) and member 4 (25 comment records of reclen
// bytes) open as files 3 and 4, as the filter program has them.
class Descriptions : public Filters {
protected:
    // Writes both members afresh and leaves them open. Missing texts become blank records, so
    // there are 25 whatever the size of the vector. The ASSERT lines return from this helper only,
    // not from the test that called it.
    void openmembers(int reclen, const std::vector<QString> &texts)
    {
        // comment() and label() pick the record type from this length, so it must agree with the
        // records written below.
        dataset::ds.commentreclen = std::int16_t(reclen);
        const QString comments = dir.filePath(QStringLiteral("set.B4"));
        QFile file(comments);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int m = 1; m <= 25; ++m) {
            const QString text = std::size_t(m) <= texts.size() ? texts[std::size_t(m - 1)] : QString();
            if (reclen == dataset::commentxrec::length)
                file.write(dataset::encode(dataset::commentxrec{QStringLiteral("k"), text,
                                                                QStringLiteral("label%1").arg(m), QStringLiteral("f")}));
            else
                file.write(dataset::encode(dataset::commentrec{QStringLiteral("k"), text,
                                                               QStringLiteral("label%1").arg(m), QStringLiteral("f")}));
        }
        // Closing flushes the buffered records to disk before the file is opened again under its
        // number.
        file.close();
        files::Open(comments, files::Mode::Random, 4, reclen);
        general = dir.filePath(QStringLiteral("set.B3"));
        QFile gfile(general);
        ASSERT_TRUE(gfile.open(QIODevice::WriteOnly));
        // A zeroed general record makes writtenlines() read 0 until something writes the record,
        // which lets a test tell "not saved" from "saved".
        gfile.write(QByteArray(dataset::generalrec::length, '\0'));
        gfile.close();
        files::Open(general, files::Mode::Random, 3, dataset::generalrec::length);
    }
    QString comment(int m)
    {
        const QByteArray bytes = files::Get(4, m);
        if (dataset::ds.commentreclen == dataset::commentxrec::length)
            return dataset::decode<dataset::commentxrec>(bytes).text.trimmed();
        return dataset::decode<dataset::commentrec>(bytes).text.trimmed();
    }
    QString label(int m)
    {
        const QByteArray bytes = files::Get(4, m);
        if (dataset::ds.commentreclen == dataset::commentxrec::length)
            return dataset::decode<dataset::commentxrec>(bytes).label.trimmed();
        return dataset::decode<dataset::commentrec>(bytes).label.trimmed();
    }
    // Reads the line count back from the file, not from ds.generalbuf, so it shows what was really
    // saved.
    std::int16_t writtenlines()
    {
        return dataset::decode<dataset::generalrec>(files::Get(3, 1)).nlines;
    }
    // Here m is a record number from 1 to 25, one more than the vector index; the other 24 texts
    // stay blank.
    std::vector<QString> withcomment(int m, const QString &text)
    {
        std::vector<QString> texts(25);
        texts[std::size_t(m - 1)] = text;
        return texts;
    }
    QString general;
};

// The description of filter n goes into record 26 - n, so filter 1 takes record 25. The comment
// found there moves to record 24, and the saved line count drops from 25 to 24.
TEST_F(Descriptions, AnOrdinaryCommentMovesToTheBlankRecordBefore)
{
    for (int reclen : {82, 212}) {
        SCOPED_TRACE(reclen);
        openmembers(reclen, withcomment(25, QStringLiteral("an ordinary comment")));
        dataset::ds.generalbuf.nlines = 25;
        cv.filterdesc = QStringLiteral("filter : 1 x > 3");
        plot::curves::savefilterdesc(1);
        EXPECT_EQ(comment(25), QStringLiteral("filter : 1 x > 3"));
        EXPECT_EQ(label(25), QStringLiteral("label25")) << "kind, label and flag are kept";
        EXPECT_EQ(comment(24), QStringLiteral("an ordinary comment"));
        EXPECT_EQ(writtenlines(), 24);
        // Closes the members so that the next record length can open numbers 3 and 4 again.
        files::Reset();
    }
}

// Filter 2 belongs in record 24. Nothing has to move when that record is blank or already holds a
// description, so record 23 stays as it was and the line count is saved unchanged at 10.
TEST_F(Descriptions, AnEarlierDescriptionOrABlankRecordIsReplacedInPlace)
{
    for (const QString &old : {QString(), QStringLiteral("filter : 2 y < 1")}) {
        SCOPED_TRACE(old.toStdString());
        std::vector<QString> texts = withcomment(24, old);
        texts[22] = QStringLiteral("kept");
        texts[23] = QStringLiteral("line 24");
        openmembers(82, texts);
        dataset::ds.generalbuf.nlines = 10;
        cv.filterdesc = QStringLiteral("filter : 2 y > 5");
        texts[23] = old;
        files::Reset();
        // Opening the files for writing truncates them, so the save sees only these records, with
        // the old text in record 24.
        openmembers(82, texts);
        plot::curves::savefilterdesc(2);
        EXPECT_EQ(comment(24), QStringLiteral("filter : 2 y > 5"));
        EXPECT_EQ(comment(23), QStringLiteral("kept"));
        EXPECT_EQ(writtenlines(), 10);
        files::Reset();
    }
}

// Record 25 holds an ordinary comment and record 24 is taken too, so there is nowhere to move it.
// The description is then shown in a message instead of being saved, and both comments survive.
TEST_F(Descriptions, NoBlankRecordMeansNothingIsOverwritten)
{
    std::vector<QString> texts = withcomment(25, QStringLiteral("comment 25"));
    texts[23] = QStringLiteral("comment 24");
    openmembers(212, texts);
    dataset::ds.generalbuf.nlines = 25;
    cv.filterdesc = QStringLiteral("filter : 1 x > 3");
    answer("ok");  // message 995 with the description
    plot::curves::savefilterdesc(1);
    EXPECT_EQ(comment(25), QStringLiteral("comment 25"));
    EXPECT_EQ(comment(24), QStringLiteral("comment 24"));
    EXPECT_EQ(writtenlines(), 0) << "the general record is not written";
}

// The result is the sum of the chosen weights, not the typed digits: "12" gives 1 + 2 = 3.
TEST_F(Descriptions, TheSetOfAPlotIsAskedAmongTheDescribedFilters)
{
    std::vector<QString> texts(25);
    texts[24] = QStringLiteral("filter : 1 first");
    texts[23] = QStringLiteral("filter : 2 second");
    openmembers(82, texts);
    ui::Script &script = ui::Script::instance();
    // Both answers are queued before the call, because askfilterset returns only after it has
    // accepted one.
    for (const char *typed : {"21", "12"}) {
        script.queue(QStringLiteral("type Feuille3.Texte2 ") + QLatin1String(typed));
        script.queue(QStringLiteral("click Feuille3.Commande1"));
    }
    // "21" is refused and asked again; "12" is filters 1 and 2.
    EXPECT_EQ(plot::curves::askfilterset(QStringLiteral("2")), 3);
    // An idle script proves that both answers were used, so the first one really was refused.
    EXPECT_TRUE(script.idle());
}

// Each typed digit adds its weight: "13" gives 1 + 4 = 5 and "123" gives 7. Typing "annul" gives
// the empty set, 0.
TEST_F(Descriptions, ThreeFiltersGiveTheSumOfTheirBits)
{
    openmembers(82, {});
    const struct {
        const char *typed;
        std::int16_t set;
    } rows[] = {{"3", 4}, {"13", 5}, {"23", 6}, {"123", 7}, {"annul", 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        ui::Script::instance().queue(QStringLiteral("type Feuille3.Texte2 ") + QLatin1String(row.typed));
        ui::Script::instance().queue(QStringLiteral("click Feuille3.Commande1"));
        EXPECT_EQ(plot::curves::askfilterset(QStringLiteral("3")), row.set);
    }
}

// No answer is queued and no member is opened here. The result 1 is the weight of filter 1, and a
// count of "0" or "o" gives it as well.
TEST_F(Descriptions, OneFilterNeedsNoQuestion)
{
    for (const char *count : {"o", "1", "0"}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(plot::curves::askfilterset(QLatin1String(count)), 1);
    }
}

} // namespace
} // namespace curvestest
