// The comment editor on a comment member made by the test: the length of a
// new text per record length, one line and ranges in both modes, the
// question about a line that only the right margin shows, the record-length
// failure and the way back into the modification program.
#include "tests/editing/editfixture.h"

using dataset::ds;
using editing::ed;

namespace {

// Drives the comment editor with scripted answers and compares the fixed-length records it leaves
// in the member with those it started from. A record is one leading byte, the text, a 10-byte
// label and one closing byte, so 82 bytes leave 70 for the text and 212 leave 200. Mode C1 changes
// the text and C2 the label; the helpers cut out either field so that a test can show the other
// one untouched. Answers are queued before edittexts() runs, in the order of its questions.
class TextTest : public EditTest {
protected:
    void start(int reclen, int nnames)
    {
        general.nnames = std::int16_t(nnames);
        open(reclen);
        ds.generalbuf = general;
        plot::frame::pf.plotrows = 20;
        plot::frame::pf.freecols = 4;
    }
    // The input box answered with a text and OK.
    static void inputbox(const QString &text)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + text);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    // Records are counted from 1, like the lines the user types, so record 3 of 82 bytes starts at
    // byte 164.
    QByteArray record(int i, int reclen) const { return read(path("set4")).mid((i - 1) * reclen, reclen); }
    static QByteArray text(const QByteArray &rec) { return rec.mid(1, rec.size() - 12); }
    static QByteArray label(const QByteArray &rec) { return rec.mid(rec.size() - 11, 10); }
    // The end question answered: the editor ends.
    static void finish() { reply(QString()); }
};

// One character more than the field holds is refused with message 204, and a text of exactly that
// length is accepted. The mode is asked only in the rows that set two names, and its letter is
// taken in either case.
TEST_F(TextTest, NewTextsAreLimitedByTheRecordLength)
{
    const struct {
        int reclen, nnames;
        const char *mode;
        int limit;
    } rows[] = {{82, 0, nullptr, 70}, {212, 0, nullptr, 200}, {82, 2, "c2", 10}, {212, 2, "C2", 10}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.reclen) + " " + (row.mode ? row.mode : "C1"));
        ui::Script::instance().reset();
        start(row.reclen, row.nnames);
        if (row.mode)
            inputbox(QString::fromLatin1(row.mode));
        box("no");                                       // 80: one line
        reply(QStringLiteral("3"));
        reply(QString(row.limit + 1, u'a'));
        box("ok");                                       // 204
        reply(QString(row.limit, u'b'));
        reply(QString());                                // no other line
        finish();
        editing::edittexts();
        expectScriptClean();
        // The message has blanks around the limit in label mode but none in text mode, so the two
        // expected strings differ.
        const QString limit = row.mode ? QStringLiteral(" 10 ") : QString::number(row.limit);
        // Box 0 is the question about one line or a range; the refusal is the second box.
        EXPECT_EQ(boxes().value(1), messages::msgtext(204) + limit + messages::msgtext(205));
        const QByteArray rec = record(3, row.reclen);
        const QByteArray expected(row.limit, 'b');
        if (row.mode) {
            EXPECT_EQ(label(rec), expected);
            EXPECT_EQ(text(rec), text(comments(row.reclen).mid(2 * row.reclen, row.reclen)));
        } else {
            EXPECT_EQ(text(rec), expected);
            EXPECT_EQ(label(rec), QByteArray("label00003"));
        }
        EXPECT_EQ(rec.front(), 'k');
        EXPECT_EQ(rec.back(), 'f');
        EXPECT_EQ(ds.dirtyflags[4], -1);
        // The following record must be unchanged, which shows that the write stayed within its own
        // record.
        EXPECT_EQ(record(4, row.reclen), comments(row.reclen).mid(3 * row.reclen, row.reclen));
        dataset::closefile(0);
        files::Reset();
        // Without this reset, the -1 left by one row would let the next row's flag check pass even
        // if nothing had been marked.
        ds.dirtyflags = {};
    }
}

// The last line must lie above the first, so an equal number is refused with 89. Unlike a single
// line, a range does not refuse a text that is too long: the 75 characters are cut to 70 in C1 and
// to 10 in C2.
TEST_F(TextTest, RangesChangeOnlyTheFieldOfTheirMode)
{
    const struct {
        const char *mode;
        int first, last;
    } rows[] = {{"C1", 2, 4}, {"C2", 1, 25}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        ui::Script::instance().reset();
        start(82, 1);
        inputbox(QString::fromLatin1(row.mode));
        box("yes");                                      // 80: a range
        inputbox(QString::number(row.first));
        inputbox(QString::number(row.first));            // not above the first line
        box("yes");                                      // 89
        inputbox(QString::number(row.last));
        reply(QString(75, u'r'));                        // cut to the field
        finish();
        editing::edittexts();
        expectScriptClean();
        const bool labels = row.mode[1] == '2';
        const QByteArray original = comments(82);
        // All 25 records are compared, so that the lines just outside the range, 1 and 5 in the
        // first row, are covered too.
        for (int i = 1; i <= 25; ++i) {
            SCOPED_TRACE(i);
            const QByteArray rec = record(i, 82);
            const QByteArray old = original.mid((i - 1) * 82, 82);
            const bool inrange = i >= row.first && i <= row.last;
            EXPECT_EQ(label(rec), inrange && labels ? QByteArray(10, 'r') : label(old));
            EXPECT_EQ(text(rec), inrange && !labels ? QByteArray(70, 'r') : text(old));
            EXPECT_EQ(rec.front(), 'k');
            EXPECT_EQ(rec.back(), 'f');
        }
        dataset::closefile(0);
        files::Reset();
    }
}

TEST_F(TextTest, ALineShownOnlyInAMarginWithoutColumnsIsConfirmed)
{
    start(82, 0);
    plot::frame::pf.freecols = 0;
    box("no");                      // one line
    reply(QStringLiteral("26"));
    box("yes");                     // 89
    reply(QStringLiteral("24"));
    box("no");                      // 914: another line
    reply(QStringLiteral("25"));    // no question
    reply(QStringLiteral("last"));
    reply(QStringLiteral("o"));     // another line
    reply(QStringLiteral("1"));
    box("yes");                     // 914 confirmed
    reply(QStringLiteral("first"));
    reply(QString());
    finish();
    editing::edittexts();
    expectScriptClean();
    const QStringList texts = boxes();
    EXPECT_EQ(texts.count(messages::msgtext(914)), 2);
    // The blank after the word shows that a shorter text is filled up and leaves nothing of the
    // old comment directly behind it.
    EXPECT_TRUE(text(record(25, 82)).startsWith("last "));
    EXPECT_TRUE(text(record(1, 82)).startsWith("first "));
}

// The lengths are compared after the mode is answered and before any line is asked for. The editor
// then ends as cancelled and closes the member, number 4.
TEST_F(TextTest, ARecordLengthOtherThanItem21TellsEndsTheEditor)
{
    start(82, 2);
    ds.extcomments = QStringLiteral("1");   // 212-byte records, member open with 82
    inputbox(QStringLiteral("C2"));
    box("ok");                              // 940
    editing::edittexts();
    expectScriptClean();
    EXPECT_EQ(boxes().value(0), messages::msgtext(940));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_FALSE(files::isOpen(4));
}

// A single call to edittexts() runs through the editor, the parameter choice and the menu. Each of
// the two cancels brings one message 29, and the re-entry mark must be empty again at the end.
TEST_F(TextTest, CancelAtTheEndGoesBackIntoTheModificationProgram)
{
    start(82, 0);
    ds.datafile = path("set.xy");
    box("no");
    replies({QStringLiteral("2"), QStringLiteral("second"), QString()});
    cancel();                        // the end question
    box("ok");                       // 29
    cancel();                        // the parameter choice: back to the menu
    box("ok");
    reply(QStringLiteral("x"));
    box("no");                       // 89: the end
    editing::edittexts();
    expectScriptClean();
    EXPECT_TRUE(ed.modreentry.isEmpty());
    EXPECT_FALSE(files::isOpen(4));
    EXPECT_EQ(boxes().count(messages::msgtext(29)), 2);
}

} // namespace
