// The fractal options and the model database.
#include "tests/generated/fracfixture.h"

#include "messages/errors.h"
#include "shell/settingskeys.h"
#include "generated/links.h"
#include "messages/msgtext.h"
#include "surfaces/registry.h"

#include <QFile>

using generated::fr;

namespace {

void setslots(const companion::FracSlots &back, companion::FracSlots *passed = nullptr)
{
    // The answer is captured by value, so a braced list at the call is enough. The pointer passed
    // is kept as it is, so its target must still exist when fracoptions runs.
    generated::fraclinks().rboxr = [back, passed](std::int16_t, std::int16_t, companion::FracSlots &values) {
        if (passed)
            *passed = values;
        // The slots carry both input and answer, so the copy into passed has to come before this
        // assignment; the other way round it would show the answer instead of what the program
        // sent.
        values = back;
        return std::int16_t(1);
    };
}

} // namespace

TEST_F(FractalTest, TheOptionsDialogReceivesAndGivesBackItsSlots)
{
    // The five strings are the state before the dialog opens, and passed is what the dialog must
    // then receive. Slots count from 0: engine "vb" clears slot 1, state "o1" ticks slot 3, and
    // the three options fill slots 8 to 10.
    struct Row {
        const char *name;
        const char *engine, *state, *opt3, *opt4, *opt5;
        companion::FracSlots passed;
    };
    // Empty options follow their stored defaults: fracopt3 "n", fracopt4 "n",
    // fracopt5 "o".
    const Row rows[] = {
        {"defaults", "", "", "", "", "", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"in-program engine, table drawn, options on", "vb", "o1", "o", "o", "n", {0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        plot::frame::pf.su.fracengine = QLatin1String(row.engine);
        plot::frame::pf.sc.fracstate = QLatin1String(row.state);
        shell::shell.fracopt3 = QLatin1String(row.opt3);
        shell::shell.fracopt4 = QLatin1String(row.opt4);
        shell::shell.fracopt5 = QLatin1String(row.opt5);
        companion::FracSlots passed{};
        // The answer is the same for both rows, so the checks after the call do not depend on the
        // starting state. Slot 1 at 0 gives engine "vb", slots 2 and 4 set the two flags, and slot
        // 5 carries the 120 iterations.
        setslots({0, 0, 1, 0, 1, 120, 0, 0, 1, 0, 1}, &passed);
        generated::fracoptions();
        EXPECT_EQ(passed, row.passed);
        EXPECT_EQ(plot::frame::pf.su.fracengine, QStringLiteral("vb"));
        EXPECT_EQ(fr.fracflag2, QStringLiteral("o"));
        EXPECT_EQ(fr.fracflag4, QStringLiteral("o"));
        EXPECT_EQ(fr.fraciter, 120);
        EXPECT_EQ(shell::shell.fracopt3, QStringLiteral("o"));
        EXPECT_EQ(shell::shell.fracopt4, QStringLiteral("n"));
        // Slot 10 works the other way round from 8 and 9: ticked it stores "n", while ticked slot
        // 8 stores "o" and unticked slot 9 stores "n".
        EXPECT_EQ(shell::shell.fracopt5, QStringLiteral("n"));
        EXPECT_EQ(shell::shell.modword, QStringLiteral("environdvt"));
    }
}

TEST_F(FractalTest, ReproducingWithoutAModelWarnsAndStillMarksTheModelState)
{
    // The value "x" is neither empty nor "o", so any write to the field during the failed attempt
    // would show.
    plot::window::pw.modelinmem = QStringLiteral("x");
    setslots({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    answer(QStringLiteral("box ok"));
    generated::fracoptions();
    EXPECT_TRUE(boxtexts().last().contains(QStringLiteral("mdl..")));
    EXPECT_EQ(plot::window::pw.modelinmem, QStringLiteral("x"));
    // The state moves to "o3" although no model was found; the warning does not stop the rest of
    // the answer from being applied.
    EXPECT_EQ(plot::frame::pf.sc.fracstate, QStringLiteral("o3"));

    // With slot 3 ticked too, slot 3 is applied last.
    setslots({1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    // The model files are still missing, so slot 0 raises the same warning again and it needs an
    // answer of its own.
    answer(QStringLiteral("box ok"));
    generated::fracoptions();
    EXPECT_EQ(plot::frame::pf.sc.fracstate, QStringLiteral("o1"));

    // A complete model is found and made ready.
    touch(QStringLiteral("mdl0.bmc"));
    touch(QStringLiteral("mdl0.txt"));
    // No box answer is queued this time: with both files present the warning must not appear, and
    // a box without an answer would fail the script.
    setslots({1, 1, 0, 0, 0, 0, 0, -1, 0, 0, 0});
    generated::fracoptions();
    EXPECT_EQ(plot::window::pw.modelinmem, QStringLiteral("o"));
    // The path is kept in the program's own drive form, built on tempdir with a backslash, and not
    // as the host path that touch wrote to.
    EXPECT_EQ(fr.modeltxt, shell::shell.tempdir + QStringLiteral("\\mdl0.txt"));
}

TEST_F(FractalTest, TheColourCodeAndTheShutDownKeysFollowTheOptions)
{
    struct Row {
        const char *opt4, *opt5;
        std::int16_t code;
    };
    // An fracopt5 of "o" gives 1 whatever fracopt4 holds. With "n" there, fracopt4 decides: "n"
    // gives 2 and "o" gives 0. The last row shows that two empty options count as "n" and "o",
    // hence 1.
    for (const Row &row : {Row{"n", "o", 1}, Row{"o", "o", 1}, Row{"n", "n", 2}, Row{"o", "n", 0}, Row{"", "", 1}}) {
        SCOPED_TRACE(std::string(row.opt4) + "/" + row.opt5);
        shell::shell.fracopt4 = QLatin1String(row.opt4);
        shell::shell.fracopt5 = QLatin1String(row.opt5);
        EXPECT_EQ(generated::fraccolcode(), row.code);
    }
    // Slot 10 ticked stores "n", which sets key 5 at shut-down.
    setslots({0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1});
    generated::fracoptions();
    shell::writeoptkeys();
    // The settings are emptied between writing and reading, so the values checked below must come
    // from the stored keys and not from what was left in memory.
    shell::settings = {};
    shell::readoptkeys();
    EXPECT_EQ(shell::settings.fracopt3key, QStringLiteral("o"));
    EXPECT_EQ(shell::settings.fracopt4key, QStringLiteral("o"));
    EXPECT_EQ(shell::settings.fracopt5key, QStringLiteral("n"));
}

TEST_F(FractalTest, TheModelRecordMatchesItsByteLayout)
{
    // Numbers are little-endian and packed: 20 + 2 + 2 + 6 x 8 + 2 + 4 = 78 bytes. The last field
    // starts at 74, which is not a multiple of 4, so a plain copy of an aligned structure would
    // not match this layout.
    QByteArray fixture("Julia 1             ");  // 0: the title, blank-padded
    fixture += QByteArray::fromHex("0300");                // 20: recno 3
    fixture += QByteArray::fromHex("c800");                // 22: iter 200
    fixture += QByteArray::fromHex("000000000000f0bf");    // 24: x1 -1
    fixture += QByteArray::fromHex("000000000000f03f");    // 32: x2 1
    fixture += QByteArray::fromHex("00000000000000c0");    // 40: y1 -2
    fixture += QByteArray::fromHex("0000000000000040");    // 48: y2 2
    fixture += QByteArray::fromHex("000000000000e03f");    // 56: refx 0.5
    fixture += QByteArray::fromHex("000000000000d0bf");    // 64: refy -0.25
    fixture += QByteArray::fromHex("0700");                // 72: col1 7
    fixture += QByteArray::fromHex("40e20100");            // 74: col2 123456
    ASSERT_EQ(fixture.size(), generated::DbmdlRecLen);
    const generated::dbmdlrec r = generated::decodedbmdl(fixture);
    EXPECT_EQ(r.title, QByteArray("Julia 1             "));
    EXPECT_EQ(r.recno, 3);
    EXPECT_EQ(r.iter, 200);
    EXPECT_EQ(r.x1, -1.0);
    EXPECT_EQ(r.x2, 1.0);
    EXPECT_EQ(r.y1, -2.0);
    EXPECT_EQ(r.y2, 2.0);
    EXPECT_EQ(r.refx, 0.5);
    EXPECT_EQ(r.refy, -0.25);
    EXPECT_EQ(r.col1, 7);
    EXPECT_EQ(r.col2, 123456);
    // Encoding must give back the same bytes, so a field written with another width or at another
    // offset than it is read fails here.
    EXPECT_EQ(generated::encodedbmdl(r), fixture);
}

TEST_F(FractalTest, StoredViewsAreNumberedOnFromTheLastRecord)
{
    const QString file = work(QStringLiteral("dbmdl.bin"));
    // The file does not exist yet, so this call creates it and numbers the view 1. The title has
    // 22 characters and is cut to the 20 of its field.
    generated::adddbmdl(QStringLiteral("a title of twenty-five"), 200, -1, 1, -2, 2, 0, 0, 1, 0);
    ASSERT_EQ(readAll(file).size(), 78);
    generated::dbmdlrec first = generated::decodedbmdl(readAll(file));
    EXPECT_EQ(first.recno, 1);
    EXPECT_EQ(first.title, QByteArray("a title of twenty-fi"));

    generated::adddbmdl(QStringLiteral("abc"), 300, -0.5, 0.5, -0.5, 0.5, 0.3, 0.1, 0, 1);
    const QByteArray both = readAll(file);
    ASSERT_EQ(both.size(), 156);
    // Record n starts at byte (n - 1) x 78, so the second one begins at 78.
    const generated::dbmdlrec second = generated::decodedbmdl(both.mid(78));
    EXPECT_EQ(second.recno, 2);
    EXPECT_EQ(second.title, QByteArray("abc                 "));
    EXPECT_EQ(second.iter, 300);
    EXPECT_EQ(second.refx, 0.3);
    EXPECT_EQ(second.col2, 1);

    // The last record's number, not the count, gives the next one.
    first.recno = 7;
    // The file now holds a single record that claims number 7. The next view becomes number 8 and
    // goes to byte 7 x 78 = 546, which makes the file 8 x 78 = 624 bytes long although just two
    // views were stored.
    writeAll(file, generated::encodedbmdl(first));
    generated::adddbmdl(QStringLiteral("next"), 100, 0, 1, 0, 1, 0, 0, 1, 0);
    const QByteArray after = readAll(file);
    ASSERT_EQ(after.size(), 8 * 78);
    EXPECT_EQ(generated::decodedbmdl(after.mid(7 * 78)).recno, 8);
}

TEST_F(FractalTest, ADamagedLastNumberNeverPutsAStoredViewOverAnother)
{
    struct Row {
        const char *name;
        std::int16_t lastnumber;
    };
    // Adding one to these numbers would give 1 and 3, which are places already taken, then 0,
    // which is no place at all, and 32768, which a 16-bit number cannot hold. With three records
    // in the file, the new view must be number 4 in all four cases.
    const Row rows[] = {{"a last number of 0", 0},
                        {"a last number below the count", 2},
                        {"a negative last number", -1},
                        {"the largest number", 32767}};
    const QString file = work(QStringLiteral("dbmdl.bin"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray held;
        // Records 1 and 2 keep their proper numbers and the third carries the damaged one. x1
        // differs from record to record, so the comparison with held would also notice records
        // that changed places.
        for (std::int16_t k = 1; k <= 3; ++k)
            held += generated::encodedbmdl({QByteArray("kept"), k == 3 ? row.lastnumber : k, 100, double(k), 1, -2, 2,
                                            0, 0, 1, 0});
        writeAll(file, held);
        generated::adddbmdl(QStringLiteral("new"), 100, 0, 1, 0, 1, 0, 0, 1, 0);
        const QByteArray after = readAll(file);
        ASSERT_EQ(after.size(), 4 * 78);
        EXPECT_EQ(after.left(3 * 78), held);
        const generated::dbmdlrec added = generated::decodedbmdl(after.mid(3 * 78));
        EXPECT_EQ(added.recno, 4);
        EXPECT_EQ(added.title, QByteArray("new                 "));
    }
}

// A last record cut short is left out, in either language with a box that
// says so and names the database; the whole records are kept and the new
// view takes the place of the cut one.
TEST_F(FractalTest, APartialLastRecordIsLeftOutWithAClearBox)
{
    const QString file = work(QStringLiteral("dbmdl.bin"));
    for (const char *language : {"A", "F"}) {
        SCOPED_TRACE(language);
        shell::shell.langletter = QLatin1String(language);
        // The list of answered boxes is emptied for each language; otherwise the second round
        // would find two texts where one is expected.
        ui::Script::instance().reset();
        QByteArray held;
        for (std::int16_t k = 1; k <= 2; ++k)
            held += generated::encodedbmdl({QByteArray("kept"), k, 100, double(k), 1, -2, 2, 0, 0, 1, 0});
        // Two whole records and 30 bytes of a third make 186 bytes, so the length is no multiple
        // of 78.
        writeAll(file, held + generated::encodedbmdl({QByteArray("cut"), 3, 100, 3, 1, -2, 2, 0, 0, 1, 0}).left(30));
        answer(QStringLiteral("box ok"));
        generated::adddbmdl(QStringLiteral("new"), 100, 0, 1, 0, 1, 0, 0, 1, 0);
        // Checked inside the loop, before the reset at the start of the next round can clear what
        // this one left behind.
        expectScriptClean();
        const QStringList texts = boxtexts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts.front().contains(QStringLiteral("30 / 78"))) << texts.front().toStdString();
        EXPECT_TRUE(texts.front().contains(shell::french() ? QStringLiteral("incomplet") : QStringLiteral("incomplete")));
        EXPECT_TRUE(texts.front().endsWith(QStringLiteral("dbmdl.bin"))) << texts.front().toStdString();
        const QByteArray after = readAll(file);
        // The 30 leftover bytes are overwritten, not followed: the file grows from 186 to 234
        // bytes, and the new view takes number 3 from the last whole record, number 2.
        ASSERT_EQ(after.size(), 3 * 78);
        EXPECT_EQ(after.left(2 * 78), held);
        const generated::dbmdlrec added = generated::decodedbmdl(after.mid(2 * 78));
        EXPECT_EQ(added.recno, 3);
        EXPECT_EQ(added.title, QByteArray("new                 "));
    }
    shell::shell.langletter.clear();
}

TEST_F(FractalTest, AStoredViewIsReproducedByItsReferencePoint)
{
    struct Row {
        const char *name;
        double refx, refy;
        std::int16_t mode2, mode3;
    };
    // The reference point alone selects the kind: 0, 0 replays with the first mode flag set, any
    // other point in these rows with the second.
    const Row rows[] = {{"Mandelbrot", 0, 0, 1, 0}, {"Julia", 0.3, -0.1, 0, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The flags and the iteration count start at -1, which no row expects, so a replay that
        // never reaches the link fails the checks.
        std::int16_t flags[2] = {-1, -1};
        double window[4] = {};
        std::int16_t iter = -1;
        QString replay;
        generated::fraclinks().fboxf = [&](std::int16_t, std::int16_t, std::int16_t m2, std::int16_t m3, double,
                                           double, double x1, double x2, double y1, double y2,
                                           companion::FracParams &, std::int16_t &it) {
            flags[0] = m2, flags[1] = m3;
            window[0] = x1, window[1] = x2, window[2] = y1, window[3] = y2;
            iter = it;
            // The replay mark has to be read during the call: it is "o" while the fractal box runs
            // and empty again once replaymodel has returned.
            replay = fr.dbreplay;
            return std::int16_t(0);
        };
        // replaymodel takes no argument; the record to reproduce is read from this shared buffer,
        // which must be filled first.
        generated::dbmdlbuf = {QByteArray(20, ' '), 1, 321, -1, 1, -2, 2, row.refx, row.refy, 1, 0};
        generated::replaymodel();
        EXPECT_EQ(flags[0], row.mode2);
        EXPECT_EQ(flags[1], row.mode3);
        EXPECT_EQ(window[3], 2.0);
        EXPECT_EQ(iter, 321);
        EXPECT_EQ(replay, QStringLiteral("o"));
        EXPECT_TRUE(fr.dbreplay.isEmpty());
        EXPECT_EQ(plot::window::pw.fracrefx, row.refx);
    }
}

namespace {

// The viewer as the model list needs it: its text box and a close button.
class ListViewer : public ui::Form {
public:
    ListViewer() : ui::Form(QStringLiteral("Feuille5"))
    {
        // Closing hides the form and does not unload it, so the tests can still read the list from
        // the text box after browsedbmdl has returned.
        commande1.Click = [this] { Hide(); };
    }
    ui::TextBox Texte1{this, QStringLiteral("Texte1")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
};

} // namespace

// Runs the model list against a real form and a database in the test's work folder. The links
// share count and pick with the tests, and the fractal box is replaced by a recorder, so a
// reproduced view shows up as one entry in replayed.
class ModelListTest : public FractalTest {
protected:
    void SetUp() override
    {
        FractalTest::SetUp();
        surfaces::registerForm(5, 0, &viewer);
        generated::genlinks.setdbmdlcount = [this](std::int16_t n) { count = n; };
        generated::genlinks.dbmdlpick = [this] { return pick; };
        generated::genlinks.cleardbmdlpick = [this] { pick = 0; };
        generated::fraclinks().fboxf = [this](std::int16_t, std::int16_t, std::int16_t, std::int16_t, double, double,
                                              double x1, double, double, double, companion::FracParams &,
                                              std::int16_t &) {
            // The left edge is enough to tell which record was replayed, since store gives every
            // record its own.
            replayed.push_back(x1);
            return std::int16_t(0);
        };
    }
    void TearDown() override
    {
        viewer.Unload();
        // The registry holds a plain pointer to a member of this fixture, so it is cleared here,
        // before the viewer is destroyed with the test object.
        surfaces::registerForm(5, 0, nullptr);
        FractalTest::TearDown();
    }
    // Records whose window starts at x1 = 10 x their number.
    void store(int n)
    {
        for (int k = 1; k <= n; ++k)
            generated::adddbmdl(QStringLiteral("view %1").arg(k), 100, 10.0 * k, 11.0 * k, -1, 1, 0, 0, 1, 0);
    }
    ListViewer viewer;
    std::int16_t count = 0, pick = 0;
    std::vector<double> replayed;
};

TEST_F(ModelListTest, AnEmptyDatabaseShowsItsMessageAndNoList)
{
    answer(QStringLiteral("box ok"));
    generated::browsedbmdl();
    EXPECT_TRUE(boxtexts().last().contains(messages::msgtext(1148)));
    EXPECT_FALSE(viewer.Loaded());
}

TEST_F(ModelListTest, TheListHoldsEveryRecordAndAPickReproducesIt)
{
    store(3);
    // browsedbmdl must clear this before it shows the list; if it did not, closing the viewer
    // without a choice would reproduce record 2.
    pick = 2;  // left by an earlier listing
    answer(QStringLiteral("click Feuille5.commande1"));
    generated::browsedbmdl();
    EXPECT_EQ(count, 3);
    const QStringList lines = viewer.Texte1.Text().split(QStringLiteral("\r\n"));
    // One heading line and three records, without a line break after the last.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("numero record          abscisse x")));
    // The order is number, x1, x2, y1, y2, reference point, iterations, the two colour values and
    // the title, which keeps its blanks up to 20 characters.
    EXPECT_EQ(lines[2], QStringLiteral("2 ** 20 ** 22 ** -1 ** 1 ** 0 ** 0 ** 100 ** 1 ** 0 ** view 2              "));
    // Closed without a pick: nothing is reproduced.
    EXPECT_TRUE(replayed.empty());

    // A pick made in the viewer reproduces its record.
    answer(QStringLiteral("click Feuille5.commande1"));
    // The pick is set inside the click because a value set earlier would be cleared when the list
    // opens. Record 3 starts at x1 = 30, the value expected in replayed.
    viewer.commande1.Click = [this] {
        pick = 3;
        viewer.Hide();
    };
    generated::browsedbmdl();
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(replayed[0], 30.0);
}

TEST_F(ModelListTest, AListWhoseLastNumberDisagreesIsToldAndListsWhatTheFileHolds)
{
    store(2);
    // The last record claims number 5.
    const QString file = work(QStringLiteral("dbmdl.bin"));
    QByteArray bytes = readAll(file);
    generated::dbmdlrec last = generated::decodedbmdl(bytes.mid(78));
    // Two records are in the file while the last claims to be the fifth, so count and number
    // disagree.
    last.recno = 5;
    bytes.replace(78, 78, generated::encodedbmdl(last));
    writeAll(file, bytes);
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("click Feuille5.commande1"));
    generated::browsedbmdl();
    EXPECT_EQ(boxtexts().last(), QStringLiteral("numero record incohérent"));
    // The heading and two records: the length of the file decides how many lines are listed, not
    // the claimed 5.
    EXPECT_EQ(viewer.Texte1.Text().split(QStringLiteral("\r\n")).size(), 3);
}
