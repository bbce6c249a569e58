// The comment lines: the editor driven through the prompt window as a person
// answers it, member 4 read back byte for byte, the printing of bottom and
// margin lines, and the filter remarks.
#include "tests/plot/content/contentfixture.h"

#include "dataset/dataset.h"
#include "messages/messages.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "platform/files/filenum.h"
#include "shell/shellcmds.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using plot::frame::pf;

// Runs the editor with queued answers against a real file of 25 records and notes each prompt text
// on the way. A test can then check what was asked, what was printed and which bytes changed.
class Comments : public contenttest::Content {
protected:
    void SetUp() override
    {
        Content::SetUp();
        messages::resetstate();
        auto &f = messages::Feuille3::instance();
        for (ui::RichTextBox *pane : {&f.RichText1p}) {
            // Prompts are caught as the pane's text changes, because nothing is left to read once
            // the editor returns. The loop variable is captured by value, as it ends before the
            // callback runs.
            pane->Change = [this, pane] {
                keep(pane->Text());
            };
        }
        f.Text1p.Change = [this, &f] {
            keep(f.Text1p.Text());
        };
        shell::shell.modword = QStringLiteral("center");
        // "L" makes the plot one that has a file; the test of a plot without one sets "NS"
        // instead.
        dataset::ds.fileopt = QStringLiteral("L");
        pf.plotrows = 20;
        pf.plotcols = 60;
        pf.sizefactor = 1;
    }
    void TearDown() override
    {
        auto &f = messages::Feuille3::instance();
        // The form is a shared instance that outlives the test. A callback left in it would hold a
        // pointer to a destroyed fixture and be run by the next prompt.
        f.RichText1p.Change = nullptr;
        f.Text1p.Change = nullptr;
        // Closes the files before the temporary directory, a member of the fixture, is removed.
        files::Reset();
        dataset::ds = {};
        shell::cmds = {};
        Content::TearDown();
    }

    // Member 4 of 25 records of reclen bytes, open as file 4.
    void member(int reclen, const std::map<int, QString> &texts = {})
    {
        // The flag and the record length must agree: recordbytes chooses the record type by the
        // length, so both are set before the first record is written.
        dataset::ds.extcomments = reclen == dataset::commentxrec::length ? QStringLiteral("1") : QStringLiteral("0");
        dataset::ds.commentreclen = std::int16_t(reclen);
        path = dir.filePath(QStringLiteral("set4"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int n = 1; n <= 25; ++n)
            file.write(recordbytes(n, texts.count(n) ? texts.at(n) : QStringLiteral("text %1").arg(n)));
        file.close();
        dataset::ds.setfile4 = path;
        ASSERT_EQ(dataset::openfile(-1, path, 4, QStringLiteral("r"), reclen, 0), 0);
    }
    // The label carries the record number and the other fields are fixed, so a text written to the
    // wrong record, or an edit that touches more than the text, changes the bytes.
    QByteArray recordbytes(int n, const QString &text) const
    {
        const QString kind = QStringLiteral("k"), label = QStringLiteral("label%1").arg(n), flag = QStringLiteral("f");
        if (dataset::ds.commentreclen == dataset::commentxrec::length)
            return dataset::encode(dataset::commentxrec{kind, text, label, flag});
        return dataset::encode(dataset::commentrec{kind, text, label, flag});
    }
    // The member as the disk has it once file 4 is closed.
    QByteArray ondisk() const
    {
        // Closing comes first so that anything still held in a buffer reaches the disk before the
        // file is read.
        if (files::isOpen(4))
            dataset::closefile(4);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Takes the map by value because operator[] needs one that can be modified. Records not named
    // in it keep their first text, so comparing with ondisk also proves that nothing else was
    // written.
    QByteArray expected(std::map<int, QString> changed) const
    {
        QByteArray bytes;
        for (int n = 1; n <= 25; ++n)
            bytes += recordbytes(n, changed.count(n) ? changed[n] : QStringLiteral("text %1").arg(n));
        return bytes;
    }
    // Each prompt once, however many changes showing it took.
    void keep(const QString &text)
    {
        // Only neighbours are compared: a prompt that comes back after another one is counted
        // again, which the tests of repeated questions rely on.
        if (!text.isEmpty() && (prompts.isEmpty() || prompts.back() != text))
            prompts << text;
    }
    static void say(const QString &line) { ui::Script::instance().queue(line); }
    static void cancelprompt() { say(QStringLiteral("click Feuille3.commande2")); }
    int shown(int message) const
    {
        // A message text may hold several parts separated by character 179; the first part is
        // enough to recognise it, whatever the editor adds to the prompt.
        const QString text = messages::msgtext(message).section(QChar(179), 0, 0).trimmed();
        int count = 0;
        for (const QString &p : prompts)
            count += p.contains(text) ? 1 : 0;
        return count;
    }
    QString boxtexts() const
    {
        QString all;
        for (const auto &box : ui::Script::instance().answered())
            all += box.text + u'|';
        return all;
    }

    QTemporaryDir dir;
    QString path;
    QStringList prompts;
};

// All answers are queued before the editor starts and are taken in order, so each reply below
// belongs to exactly one question.
TEST_F(Comments, ABottomLineIsWrittenInItsRecordOnlyAfterAKindAndANumberInRange)
{
    // Both record formats: 82 bytes with 70 of text and 212 with 200, which leaves 12 bytes for
    // the other fields in each.
    for (int reclen : {82, 212}) {
        SCOPED_TRACE(reclen);
        member(reclen);
        reply(QStringLiteral("o"));  // edit comments ?
        reply(QStringLiteral("x"));  // neither margin nor bottom
        say(QStringLiteral("box ok"));
        reply(QStringLiteral("b"));
        reply(QStringLiteral("9"));  // outside 1..5
        reply(QStringLiteral("2"));
        reply(QStringLiteral("new bottom"));
        reply(QStringLiteral("n"));  // no other comment
        // The arguments are the bottom rows, the margin width and 1 for editing; 0 in third place
        // prints the lines instead.
        plot::content::editcomments(5, 10, 1, 0);
        EXPECT_EQ(ondisk(), expected({{22, QStringLiteral("new bottom")}})) << "record 25 - 5 + 2, text only";
        EXPECT_TRUE(boxtexts().contains(messages::msgtext(206).trimmed()));
        // Had 9 been taken, the answers would have run one question ahead
        // and the last one would be left over in the script.
        EXPECT_TRUE(ui::Script::instance().idle());
        // -1 marks the member as changed.
        EXPECT_EQ(dataset::ds.dirtyflags[4], -1);
        EXPECT_EQ(plot::content::pc.bottomtexts[2], QStringLiteral("new bottom"));
        // The second round writes a member with another record length, so file 4 must be closed
        // and its table entry cleared before member() opens it again.
        files::Reset();
        dataset::ds.opentable = {};
        prompts.clear();
        ui::Script::instance().reset();
    }
}

// The cancel does not end the editor, so another answer is needed: the "n" replies to the first
// question when it appears for the second time.
TEST_F(Comments, CancelAtTheLineNumberGoesBackToTheFirstQuestion)
{
    member(82);
    reply(QStringLiteral("o"));
    reply(QStringLiteral("m"));
    cancelprompt();
    reply(QStringLiteral("n"));
    plot::content::editcomments(5, 10, 1, 0);
    EXPECT_EQ(shown(199), 2);
    EXPECT_EQ(ondisk(), expected({}));
}

// A text over the width is refused once with a message and asked for again; the second one is
// accepted and cut, "elevenCHARS" to its first 10 characters. A text of exactly 10 passes without
// a message.
TEST_F(Comments, AMarginTextTooLongTwiceIsCutAndTheLimitShownIsTheMarginWidth)
{
    member(82);
    reply(QStringLiteral("o"));
    // No bottom rows: the kind is the margin without asking.
    replies({QStringLiteral("3"), QStringLiteral("elevenchars"), QStringLiteral("ok"), QStringLiteral("elevenCHARS"),
             QStringLiteral("ok")});
    // After a yes the editor asks for the next number and not for the kind again.
    reply(QStringLiteral("o"));  // another comment: back to the number
    replies({QStringLiteral("4"), QStringLiteral("exactly10c"), QStringLiteral("n")});
    plot::content::editcomments(0, 10, 1, 0);
    EXPECT_EQ(ondisk(), expected({{3, QStringLiteral("elevenCHAR")}, {4, QStringLiteral("exactly10c")}}));
    EXPECT_EQ(shown(204), 2);
    // The spaces around the number keep a limit such as 110 from matching.
    const QString limit = QStringLiteral(" 10 ") + messages::msgtext(205).trimmed();
    EXPECT_TRUE(prompts.filter(limit).size() == 2) << prompts.join(u'|').toStdString();
    // The last reply kept is the one that dismissed the length message; the later "n" does not
    // replace it.
    EXPECT_EQ(messages::msg.lastreply, QStringLiteral("ok"));
    EXPECT_EQ(shown(200), 0) << "no kind question without bottom rows";
}

// The typed text lives in memory: the member keeps its bytes, yet it is marked as changed, and a
// later printing call finds the line.
TEST_F(Comments, APlotWithoutAFileWritesNothingAndPrintsItsTypedLinesLater)
{
    member(82);
    // Set after member(), so a writable file is open and only this option keeps the editor from
    // writing to it.
    dataset::ds.fileopt = QStringLiteral("NS");
    replies({QStringLiteral("o"), QStringLiteral("1"), QStringLiteral("typed line"), QStringLiteral("n")});
    plot::content::editcomments(3, 0, 1, 0);
    EXPECT_EQ(ondisk(), expected({}));
    EXPECT_EQ(dataset::ds.dirtyflags[4], -1);
    pf.optshown = QStringLiteral("o");
    plot::content::editcomments(3, 0, 0, 0);
    EXPECT_TRUE(onWindow().join(u'|').contains(QStringLiteral("typed line ")));
}

// The editor opens the member by its stored path when file 4 is closed. If that fails, it shows a
// box and returns before asking anything.
TEST_F(Comments, AClosedMemberIsOpenedAgainAndAFailedOneIsReported)
{
    member(82);
    dataset::closefile(4);
    replies({QStringLiteral("o"), QStringLiteral("2"), QStringLiteral("after reopen"), QStringLiteral("n")});
    plot::content::editcomments(0, 20, 1, 0);
    EXPECT_EQ(ondisk(), expected({{2, QStringLiteral("after reopen")}}));

    files::Reset();
    dataset::ds.opentable = {};
    // The directory in this path does not exist, so opening must fail.
    dataset::ds.setfile4 = dir.filePath(QStringLiteral("missing/set4"));
    say(QStringLiteral("box ok"));
    plot::content::editcomments(0, 20, 1, 0);
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_EQ(ui::Script::instance().answered().back().caption, messages::msgtext(98));
    // The single count comes from the first, successful run; prompts are not cleared between the
    // two.
    EXPECT_EQ(shown(199), 1) << "the editor ended before its question";
}

TEST_F(Comments, BottomAndMarginLinesArePrintedInTheirRowsAndColumns)
{
    member(82);
    pf.optshown = QStringLiteral("o");
    messages::resfont.plotfontsize = 8;
    pf.freecols = 4;  // 5 characters of margin
    const struct {
        const char *name;
        // Chooses the side of the margin: 5 puts it to the right of the plot and 0 to the left.
        float plotx2;
        bool right;
    } rows[] = {{"right margin", 5, true}, {"left margin", 0, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        clear();
        pf.plotx2 = row.plotx2;
        plot::content::editcomments(2, 4, 0, 0);
        const QStringList texts = onWindow();
        EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("text 24")));
        EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("text ")));
        EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("text 1 "))) << "margin lines cut to 5";
        // With 2 bottom rows the margin gets the first 25 - 2 = 23 records, one row of 16 each.
        // Margin lines are printed after the bottom ones, so the position read here is theirs.
        EXPECT_FLOAT_EQ(surfaces::drz_posy(191, 3), 23 * 16) << "the last margin line";
        const float x = surfaces::drz_posx(191, 3);
        if (row.right)
            EXPECT_GT(x, 61 * 8);
        else
            EXPECT_LT(x, 61 * 8);
    }
    clear();
    plot::content::editcomments(2, 0, 0, 0);
    EXPECT_FLOAT_EQ(surfaces::drz_posy(191, 3), (20 + 3 + 2) * 16) << "the last bottom line";
}

// The limit is the text field of the record, not the width of the plot, so it changes with the
// record length: one character more than 70 or 200 is refused once, then cut off.
TEST_F(Comments, ABottomTextOneCharacterOverTheRecordIsAskedAgainThenCut)
{
    for (int reclen : {82, 212}) {
        const int limit = reclen == 82 ? 70 : 200;
        SCOPED_TRACE(limit);
        member(reclen);
        reply(QStringLiteral("o"));
        // No margin columns: the kind is the bottom without asking.
        reply(QStringLiteral("2"));
        reply(QString(limit + 1, u'a'));
        reply(QStringLiteral("ok"));
        reply(QString(limit + 1, u'b'));
        reply(QStringLiteral("ok"));
        reply(QStringLiteral("n"));
        plot::content::editcomments(5, 0, 1, 0);
        // Record 25 - 5 + 2 = 22 holds the second text; the a's of the refused one must not
        // appear.
        EXPECT_EQ(ondisk(), expected({{22, QString(limit, u'b')}}));
        EXPECT_EQ(shown(204), 2);
        const QString shownlimit = u' ' + QString::number(limit) + u' ' + messages::msgtext(205).trimmed();
        EXPECT_EQ(prompts.filter(shownlimit).size(), 2) << prompts.join(u'|').toStdString();
        files::Reset();
        dataset::ds.opentable = {};
        prompts.clear();
        ui::Script::instance().reset();
    }
}

TEST_F(Comments, PrintedBottomLinesAreCutToTheRecordTextWithTheirRemark)
{
    for (int reclen : {82, 212}) {
        const int limit = reclen == 82 ? 70 : 200;
        SCOPED_TRACE(limit);
        // Record 25, bottom line 5, describes filter 1, three characters
        // short of the limit: its remark is cut after " (u".
        const QString filter = QStringLiteral("filter : 1 ") + QString(limit - 14, u'x');
        member(reclen, {{25, filter}, {24, QString(limit, u'y')}});
        // The selection is a sum of bits, and 1 selects filter 1; without it no remark would be
        // added and nothing would be cut.
        plot::curves::cv.filtersel = QStringLiteral("1");
        pf.optshown = QStringLiteral("o");
        clear();
        preview();
        plot::content::editcomments(5, 0, 0, 0);
        const QString cut = filter + QStringLiteral(" (u");
        // Guards the test's own arithmetic: a text of any other length would not sit on the limit.
        ASSERT_EQ(cut.size(), limit);
        EXPECT_TRUE(onWindow().join(u'|').contains(cut + u' ')) << onWindow().join(u'|').toStdString();
        EXPECT_TRUE(onPaper().join(u'|').contains(cut)) << onPaper().join(u'|').toStdString();
        EXPECT_TRUE(onPaper().join(u'|').contains(QString(limit, u'y'))) << "a full line is printed whole";
        files::Reset();
        dataset::ds.opentable = {};
    }
}

// Filter n is selected by bit n - 1: "5" is 1 + 4, filters 1 and 3, so filter 2 gets no remark,
// while "3" includes it. Trailing blanks go before the remark is added, and an empty mode counts
// as a union.
TEST(FilterRemark, MarksTheFiltersOfTheSelection)
{
    const struct {
        const char *name;
        const char *text;
        const char *selection;
        const char *mode;
        int first;
        // The remarks made so far. The mode is added to the first one alone; with a mark already
        // set the remark is short, unless first is 1, which starts the count again.
        std::int16_t marks;
        const char *result;
    } rows[] = {
        {"unused filter", "filter : 2 x > 1", "5", "union", 0, 0, "filter : 2 x > 1"},
        {"no filter", "plain comment", "7", "union", 0, 0, "plain comment"},
        {"union", "filter : 3 y < 2   ", "4", "union", 0, 0, "filter : 3 y < 2 (used) ;  mode:U"},
        {"empty mode", "filter : 1 a", "1", "", 0, 0, "filter : 1 a (used) ;  mode:U"},
        {"intersection", "filter : 1 a", "1", "intersec", 0, 0, "filter : 1 a (used) ;  mode:I"},
        {"second mark", "filter : 2 b", "3", "intersec", 0, 1, "filter : 2 b (used)"},
        {"first line resets", "filter : 2 b", "3", "intersec", 1, 1, "filter : 2 b (used) ;  mode:I"},
        {"empty text", "", "7", "union", 0, 0, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.runstate.filtmarks = row.marks;
        plot::curves::cv.filtersel = QLatin1String(row.selection);
        shell::cmds.filtermode = QLatin1String(row.mode);
        EXPECT_EQ(plot::content::filterremark(QLatin1String(row.text), row.first), QLatin1String(row.result));
    }
    shell::shell.langletter = QStringLiteral("F");
    // One mark is set, so the French remark comes without the mode.
    pf.runstate.filtmarks = 1;
    EXPECT_EQ(plot::content::filterremark(QStringLiteral("filter : 1 a"), 0), QStringLiteral("filter : 1 a (util)"));
    // A plain test has no TearDown, so the shared language, filter and plot state is put back here
    // for the tests that follow.
    shell::shell = {};
    shell::cmds = {};
    pf = {};
    plot::curves::cv = {};
}

} // namespace
