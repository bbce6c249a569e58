// The editors of the modification program on members made by the test:
// the parameter display, the 22-parameter editor's items and its item-21
// conversion, the curve header editor's update answers and the colour
// editor.
#include "tests/editing/editfixture.h"

#include "plot/content/state.h"

using dataset::ds;
using editing::ed;
using messages::msg;

namespace {

// A two-part code is taken apart as tens less one and units: 42 gives 4 - 1 = 3 and 2, so "3+2".
// Digits 8 and 9 are shown as 7 in 8, 9, 18 and 19, while codes such as 28, 81 or -5 fall back to
// "0".
TEST(DigitsText, CodesAndTheirTexts)
{
    const struct {
        std::int16_t code;
        const char *text;
    } rows[] = {{2, "2"}, {7, "7"}, {8, "7"}, {9, "7"}, {12, "0+2"}, {18, "0+7"}, {19, "0+7"},
                {42, "3+2"}, {80, "7+0"}, {17, "0+7"}, {28, "0"}, {81, "0"}, {1, "0"}, {0, "0"},
                {10, "0"}, {-5, "0"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        std::int16_t code = row.code;
        EXPECT_EQ(editing::digitstext(code), QString::fromLatin1(row.text));
    }
}

class ParamDisplay : public EditTest {};

TEST_F(ParamDisplay, ItemsShownInBothLanguages)
{
    // Items 16 and 21 are read from the low bits of their character. For item 21, '!' (0x21) and
    // '1' (0x31) are odd and show yes, a space (0x20) and '0' (0x30) show no. For item 16, 'c'
    // (0x63) has both low bits set and shows 1,2, 'b' (0x62) only the second. A scope halfway
    // between two whole numbers goes to the even one: 2.5 shows 2 and 3.5 shows 4.
    const struct {
        const char *item13, *item16, *item21;
        float scope;
        const char *shown13, *shown16, *shown21;
        std::int32_t shown15;
    } rows[] = {
        {"2", " ", "!", 2.5f, "2", "-(0)", "yes", 2},
        {"0", "c", "1", 3.5f, "no", "-(1,2)", "yes", 4},
        {"7", "", " ", 0, "no", "n/a", "no", 0},
        {"o", "b", "0", 1, "yes", "-(2)", "no", 1},
    };
    for (const char *letter : {"U", "F"}) {
        shell::shell.langletter = QString::fromLatin1(letter);
        const bool french = letter[0] == 'F';
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(letter) + " item 13 " + row.item13);
            ds.generalbuf = general;
            ds.generalbuf.filter = QString::fromLatin1(row.item13);
            // An empty string in the table stands for the character 0, which a C string cannot
            // carry; it is put in just below and must show n/a.
            ds.generalbuf.filterpos = QString::fromLatin1(row.item16);
            if (ds.generalbuf.filterpos.isEmpty())
                ds.generalbuf.filterpos = QString(QChar(0));
            ds.generalbuf.extcomments = QString::fromLatin1(row.item21);
            ds.generalbuf.filterscope = row.scope;
            editing::paramtexts();
            // Only yes and no differ between the languages; a text such as "2" passes through
            // unchanged. Item 16 is compared without this, as its text is the same in both.
            auto word = [&](const char *english) {
                const QString e = QString::fromLatin1(english);
                if (!french)
                    return e;
                return e == QLatin1String("yes") ? QStringLiteral("oui") : e == QLatin1String("no") ? QStringLiteral("non") : e;
            };
            EXPECT_EQ(plot::window::pw.filteropt, word(row.shown13));
            EXPECT_EQ(ed.paramview.filterpos, QString::fromLatin1(row.shown16));
            EXPECT_EQ(ed.paramview.extcomments, word(row.shown21));
            EXPECT_EQ(ed.paramview.filterscope, row.shown15);
        }
    }
}

TEST_F(ParamDisplay, ListingLabelsCountTheirBlanks)
{
    ds.generalbuf = general;
    editing::paramtexts();
    ed.paramview.xdigitstext = QStringLiteral("4");
    editing::showparams();
    const QStringList lines = plot::window::mainplot().Image1.printedTexts();
    ASSERT_GE(lines.size(), 23);
    // The listing is the last thing printed: a heading and 22 items. Counting from the end makes
    // tail[n] the line of item n, whatever was printed before it.
    const QStringList tail = lines.mid(lines.size() - 23);
    EXPECT_EQ(tail[0], QStringLiteral("the parameter to modify belongs to the following list ?"));
    // The number of blanks belongs to each label and does not bring the colons to one character
    // column: 19 + 76 = 95 characters stand before this one, 15 + 83 = 98 before item 4's and 16 +
    // 84 = 100 before item 22's.
    EXPECT_EQ(tail[1], QStringLiteral("1: number of curves") + QString(76, u' ') + QStringLiteral(":2"));
    EXPECT_EQ(tail[4], QStringLiteral("4: weight (y/n)") + QString(83, u' ') + QStringLiteral(": no"));
    EXPECT_EQ(tail[22], QStringLiteral("22 : graph title") + QString(84, u' ') + QStringLiteral(":hand made"));
}

// The helpers only queue replies, which the editor uses up when editparams() runs. They must
// therefore be called in the order of its questions: the item and its value, a box the value
// raises, then the ending.
class ParamEditor : public EditTest {
protected:
    // Item n answered with the text.
    void change(int n, const QString &text)
    {
        reply(QString::number(n));
        reply(text);
    }
    // The update (yes by default, "n" when write is false), then no other
    // item, no other parameters, no comments.
    void ending(bool write)
    {
        // An empty reply takes the default, which is yes for this question but no for the three
        // after it.
        reply(write ? QString() : QStringLiteral("n"));
        reply(QString());  // another item: no
        reply(QString());  // other parameters: no
        reply(QString());  // comments: no
        box("ok");         // message 72
    }
};

TEST_F(ParamEditor, ItemAnswersAndTheBoxEachGets)
{
    // Box 337 is answered no and abandons the operation. Boxes 948 and 817 refuse the value only,
    // and the editor goes on to the update question.
    const struct {
        int item;
        const char *answer;
        int box;      // message of the box answered, 0 for none
        bool taken;   // the item changed and the record was written
    } rows[] = {
        {1, "5", 948, false},  {14, "1", 817, false}, {18, "x", 817, false}, {6, "3", 0, true},
        {10, "4", 337, false}, {11, "81", 337, false}, {12, "2", 337, false}, {19, "26", 337, false},
        {6, "1.5", 337, false}, {9, "-3.4E+38", 0, true}, {20, "y", 0, true}, {22, "new title", 0, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.item);
        SCOPED_TRACE(row.answer);
        // The check below looks at the first box answered, which has to be one of this row.
        ui::Script::instance().reset();
        open();
        // Set to N so that the O expected after an abandoned row cannot be left over from an
        // earlier one.
        messages::ops.cancelflag = QStringLiteral("N");
        change(row.item, QString::fromLatin1(row.answer));
        // No ending is queued here: after the no, the editor asks nothing more, and unused replies
        // would stay in the script.
        if (row.box == 337) {
            box("no");  // the operation is abandoned
        } else {
            if (row.box != 0)
                box("ok");
            ending(true);
        }
        editing::editparams();
        expectScriptClean();
        if (row.box != 0) {
            EXPECT_TRUE(boxes().value(0).contains(messages::msgtext(row.box))) << boxes().join(u'|').toStdString();
        }
        if (row.box == 337) {
            EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
            continue;
        }
        const dataset::generalrec stored = storedgeneral();
        if (row.item == 6) {
            EXPECT_EQ(stored.dateopt, 3);
        }
        // The answer y is stored as a capital and also brings ydigits to 9, while xdigits reads 5.
        if (row.item == 20) {
            EXPECT_EQ(stored.namesaxis, QStringLiteral("Y"));
            EXPECT_EQ(stored.ydigits, 9);
            EXPECT_EQ(stored.xdigits, 5);
        }
        // The record holds the title at a fixed width of 50, filled with blanks.
        if (row.item == 22) {
            EXPECT_EQ(stored.title, QStringLiteral("new title").leftJustified(50, u' '));
        }
        // Close to the limit of a float, and still accepted. The value is looked up in the frame
        // state, not in the record.
        if (row.item == 9) {
            EXPECT_FLOAT_EQ(plot::frame::pf.xorigin, -3.4e38f);
        }
        // The update was answered yes in these rows too, so a refused value must not reach the
        // record by that way.
        if (!row.taken) {
            EXPECT_EQ(dataset::encode(stored), dataset::encode(general));
        }
        dataset::closefile(0);
    }
}

TEST_F(ParamEditor, CancelAtTheNumberGivesFiles)
{
    open();
    cancel();
    box("ok");  // message 29
    editing::editparams();
    EXPECT_EQ(messages::stepcode(), QStringLiteral("files"));
}

// Item 21 on members of 2050 and 5300 bytes: the member follows the
// written item 21, and only then.
TEST_F(ParamEditor, ExtendedCommentsFollowTheWrittenRecord)
{
    // Both record lengths share a head of 71 bytes (one character and 70 of text) and a tail of 11
    // (the label and a last character). 71 + 11 = 82, and 130 more bytes of text between them make
    // 212. With 25 records the members have 2050 and 5300 bytes.
    const QByteArray shortset = comments(82), longset = comments(212);
    {
        SCOPED_TRACE("on, written");
        open(82);
        change(21, QStringLiteral("y"));
        ending(true);
        editing::editparams();
        const QByteArray member = read(path("set4"));
        ASSERT_EQ(member.size(), 5300);
        for (int i = 0; i < 25; ++i) {
            const QByteArray rec = member.mid(212 * i, 212);
            const QByteArray old = shortset.mid(82 * i, 82);
            EXPECT_EQ(rec.left(71), old.left(71));
            EXPECT_EQ(rec.mid(71, 130), QByteArray(130, ' '));
            EXPECT_EQ(rec.right(11), old.right(11));
        }
        // The stored character gets its low bit set, a space (0x20) becoming '!' (0x21), whereas
        // ds.extcomments holds a plain 1 or 0.
        EXPECT_EQ(storedgeneral().extcomments, QStringLiteral("!"));
        EXPECT_EQ(ds.extcomments, QStringLiteral("1"));
        EXPECT_EQ(ds.commentreclen, 212);
        dataset::closefile(0);
    }
    {
        SCOPED_TRACE("on, not written");
        open(82);
        change(21, QStringLiteral("y"));
        // With the update declined the item is not written, so the member has to keep its 82-byte
        // records: a change of length without the item would leave the two in disagreement.
        ending(false);
        editing::editparams();
        EXPECT_EQ(read(path("set4")), shortset);
        EXPECT_EQ(storedgeneral().extcomments, QStringLiteral(" "));
        EXPECT_EQ(ds.commentreclen, 82);
        dataset::closefile(0);
    }
    {
        SCOPED_TRACE("off, confirmed and written");
        // Set before open(), which writes the general record, so that the item agrees with the
        // 212-byte member.
        general.extcomments = QStringLiteral("!");
        open(212);
        change(21, QStringLiteral("n"));
        // Shortening drops the text past its 70th character, and the question comes at the item
        // itself, so its answer is queued before those of the ending.
        box("yes");  // 938
        ending(true);
        editing::editparams();
        const QByteArray member = read(path("set4"));
        ASSERT_EQ(member.size(), 2050);
        for (int i = 0; i < 25; ++i) {
            const QByteArray old = longset.mid(212 * i, 212);
            EXPECT_EQ(member.mid(82 * i, 71), old.left(71));
            EXPECT_EQ(member.mid(82 * i + 71, 11), old.right(11));
        }
        EXPECT_EQ(storedgeneral().extcomments, QStringLiteral(" "));
        EXPECT_EQ(ds.dirtyflags[15], -1);
        dataset::closefile(0);
    }
    {
        SCOPED_TRACE("off, refused at the item");
        general.extcomments = QStringLiteral("!");
        // A fresh 212-byte set, since the block before left the member shortened.
        open(212);
        change(21, QStringLiteral("n"));
        box("no");  // 938
        box("ok");  // 939
        // No ending is queued: after the refusal the editor leaves without an update question,
        // with item 21 still on in the buffer.
        editing::editparams();
        EXPECT_EQ(read(path("set4")), longset);
        EXPECT_EQ(ds.generalbuf.extcomments, QStringLiteral("!"));
        EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
    }
}

TEST_F(ParamEditor, AFailedConversionKeepsMemberAndItem21)
{
    open(82);
    // The member's folder is gone from under its name: the new member
    // cannot be made beside it.
    const QString real = ds.setfile4;
    // Changed after open(), so the member exists and is open under its real name, and only the
    // conversion meets the missing folder.
    ds.setfile4 = path("missing/set4");
    change(21, QStringLiteral("y"));
    // ending() does not fit here, because the error box comes between the update and the next
    // question.
    reply(QString());  // the update: the conversion fails
    box("ok");         // the error's report
    reply(QString());  // another item: no
    reply(QString());  // other parameters: no
    reply(QString());  // comments: no
    box("ok");         // message 72
    editing::editparams();
    expectScriptClean();
    // Member, stored item, record length and ds.extcomments must all still describe 82-byte
    // records; if one alone had changed, the comments would be read at the wrong length.
    EXPECT_EQ(read(real), comments(82));
    EXPECT_EQ(storedgeneral().extcomments, QStringLiteral(" "));
    EXPECT_EQ(ds.commentreclen, 82);
    EXPECT_EQ(ds.extcomments, QStringLiteral("0"));
}

class CurveHeader : public EditTest {};

TEST_F(CurveHeader, UpdateAnswers)
{
    // The refusals are n in either case, a word such as non, and 0. An empty answer writes, as
    // does o.
    const struct {
        const char *answer;
        bool written;
    } rows[] = {{"", true}, {"o", true}, {"n", false}, {"N", false}, {"non", false}, {"0", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        ui::Script::instance().reset();
        open();
        reply(QStringLiteral("2"));          // curve 2
        reply(QStringLiteral("2"));          // its weight
        reply(QStringLiteral("0.5"));
        reply(QString::fromLatin1(row.answer));  // update
        reply(QString());                    // another value: no
        reply(QString());                    // other curves: no
        reply(QString());                    // other parameters: no
        editing::editcurvehdr();
        expectScriptClean();
        const QByteArray member = read(path("set2"));
        // Curve records are 62 bytes long, so curve 2 starts at byte 62. Its weight was 1 when the
        // member was made.
        const auto rec = dataset::decode<dataset::curverec>(member.mid(62, 62));
        EXPECT_FLOAT_EQ(rec.weight, row.written ? 0.5f : 1.0f);
        dataset::closefile(0);
    }
}

TEST_F(CurveHeader, ValuesAndRefusals)
{
    open();
    reply(QStringLiteral("1"));
    reply(QStringLiteral("3"));                    // the name
    // Longer than the name field: of the 45 letters 40 are stored.
    reply(QString(45, u'a'));
    reply(QString());                              // update
    reply(QStringLiteral("y"));                    // another value of this curve
    reply(QStringLiteral("1"));                    // number of points: refused
    // Refused, so curve 1 keeps its 10 points, yet the update question still follows.
    reply(QStringLiteral("500"));
    box("ok");                                     // 948
    reply(QString());                              // update
    reply(QStringLiteral("y"));
    reply(QStringLiteral("4"));                    // shift: 1.5 refused, then -12
    reply(QStringLiteral("1.5"));
    // Yes to box 337 asks for the same value again; no would abandon the operation, as in the
    // parameter editor.
    box("yes");                                    // 337
    reply(QStringLiteral("-12"));
    reply(QString());                              // update
    reply(QString());
    reply(QString());
    reply(QStringLiteral("y"));                    // other parameters
    editing::editcurvehdr();
    expectScriptClean();
    const auto rec = dataset::decode<dataset::curverec>(read(path("set2")).left(62));
    EXPECT_EQ(rec.name, QString(40, u'a'));
    EXPECT_EQ(rec.npoints, 10);
    EXPECT_EQ(rec.xshift, -12);
    EXPECT_EQ(messages::stepcode(), QStringLiteral("parasel"));
}

class ColourEditor : public EditTest {};

// With option 0 a curve shows its own number as colour, so curve 1 shows 1 although 3 is recorded.
// Writing one colour turns the option to 1, and from then on the recorded colours count. That is
// why curve 2 comes up with 150 and raises box 815, where its number 2 would have passed.
TEST_F(ColourEditor, OptionZeroThenRecordedColours)
{
    general.coloropt = 0;
    curves[1].color = 150;  // above 139
    open();
    reply(QStringLiteral("y"));   // curve 1 shows colour 1: change it
    // 0 is refused, and yes to the box brings the dialog back for the 7 that is stored.
    answer(QStringLiteral("dialog 0"));
    box("yes");                   // 89: the dialog again
    answer(QStringLiteral("dialog 7"));
    reply(QString());             // update: yes by default
    box("ok");                    // 815 for curve 2's colour 150, now in force
    reply(QString());             // curve 2: no change
    reply(QStringLiteral("y"));   // other parameters
    editing::editcolors();
    expectScriptClean();
    EXPECT_TRUE(boxes().join(u'|').contains(messages::msgtext(815))) << "curve 2 shows its recorded colour, not 2";
    const auto one = dataset::decode<dataset::curverec>(read(path("set2")).left(62));
    EXPECT_EQ(one.color, 7);
    EXPECT_EQ(storedgeneral().coloropt, 1);
    EXPECT_EQ(messages::stepcode(), QStringLiteral("parasel"));
}

TEST_F(ColourEditor, DeclinedThroughoutLeavesMembersUnchanged)
{
    general.coloropt = 1;
    open();
    const QByteArray two = read(path("set2")), three = read(path("set3"));
    // read() resets the open files before it reads, so the members are opened again for the
    // editor. The same bytes are written, which keeps the copies valid for the comparison.
    open();
    reply(QStringLiteral("y"));
    answer(QStringLiteral("dialog 12"));
    reply(QStringLiteral("n"));   // update declined
    reply(QString());             // curve 2: no
    reply(QString());             // end: no
    editing::editcolors();
    expectScriptClean();
    EXPECT_EQ(read(path("set2")), two);
    EXPECT_EQ(read(path("set3")), three);
}

TEST_F(ColourEditor, RefusedDialogAnswerEndsTheOperation)
{
    open();
    reply(QStringLiteral("y"));
    // One above 139, the highest colour. No to the box ends the whole operation, so neither an
    // update answer nor one for curve 2 is queued.
    answer(QStringLiteral("dialog 140"));
    box("no");  // 89
    editing::editcolors();
    expectScriptClean();
    EXPECT_FALSE(files::isOpen(2)) << "abortop closed the files";
}

} // namespace
