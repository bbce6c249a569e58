// The plot frame's vertical offset from the tunings member of the data set:
// only records of this screen width and plot font size count, the last one
// wins unless a graduation tuning is in force; and the plot side of the
// prompt window's Close.
#include "tests/plot/window/windowfixture.h"

#include "dataset/records.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace windowtest {
namespace {

// Places the plot frame from tuning records written to a temporary member file, then checks what
// closing from the prompt does to the plot window. A row of the first test resets the shared
// shell, data set, options and surface state, writes its records and then makes the window, since
// the offset is taken while the window is made and loaded. The result is read back from the
// surface margins and the position of the nest. The close test instead reuses one main window,
// putting it in the state a row needs before the call.
struct Tuning {
    int scrwidth, fontsize;
    float wxyv;
};

class FrameTunings : public WindowTest {
protected:
    // Opening for writing truncates the file, so no record of an earlier row survives, and an
    // empty list still leaves an existing, empty member. The file is closed on return, before the
    // window reads it. A failed assertion leaves this helper but not the calling test.
    void writeTunings(const std::vector<Tuning> &records)
    {
        QFile file(dir.path() + QStringLiteral("/demo.5"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const Tuning &t : records) {
            dataset::tuningrec rec;
            rec.scrwidth = std::int16_t(t.scrwidth);
            rec.fontsize = std::int16_t(t.fontsize);
            rec.orient = QStringLiteral("pa");
            rec.wxyv = t.wxyv;
            rec.status = QStringLiteral(" ");
            rec.spare = QStringLiteral("   ");
            file.write(dataset::encode(rec));
        }
    }

    QTemporaryDir dir;
};

TEST_F(FrameTunings, OffsetOfTheRecordsOfThisScreenAndFont)
{
    // The width measured in SetUp is used, so that w matches and w + 1 does not on any screen.
    const int w = shell::shell.scrwidth;
    struct Row {
        const char *name;
        std::vector<Tuning> records;
        int gradrows;
        float expected;
    };
    // A record counts here with width w and font size 8. In the third row 3 gives way to 5, and
    // the 9 between them belongs to width w + 1; with one graduation row the first match, 3,
    // stays.
    const Row rows[] = {
        {"empty member", {}, 0, 0},
        {"other screens and fonts only", {{w + 1, 8, 9}, {w, 10, 7}}, 0, 0},
        {"the last matching record wins", {{w, 8, 3}, {w + 1, 8, 9}, {w, 8, 5}}, 0, 5},
        {"a graduation tuning keeps the first", {{w, 8, 3}, {w, 8, 5}}, 1, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Releasing the window of the row before makes window(1) load a new one, which reads the
        // rewritten member.
        plot::window::releaseplotwindows();
        shell::forms = {};
        surfaces::drz.margins[5][1] = 0;
        dataset::ds.tuningpath.clear();
        dataset::ds.settitle = QStringLiteral("demo");
        dataset::ds.setbase = dir.path() + QStringLiteral("/demo.");
        options::plotopts.gradrows = std::int16_t(row.gradrows);
        options::plotopts.gradwinh.redim(0, row.gradrows);
        writeTunings(row.records);

        plot::window::Feuille1 &form = window(1);

        EXPECT_EQ(surfaces::drz.margins[5][1], row.expected);
        // The path was cleared above, so finding it here shows that it was built again from the
        // base "demo." and the digit 5.
        EXPECT_EQ(dataset::ds.tuningpath, dir.path() + QStringLiteral("/demo.5"));
        // The frame stands higher or lower by the tuned rows.
        const float scaleh = surfaces::drz_getscaleheight(191, 1);
        EXPECT_NEAR(surfaces::drz.nest->top_position(),
                    scaleh - plot::window::frameoffset(shell::shell.scrheight) + shell::shell.twipsy * row.expected,
                    0.01);
        EXPECT_TRUE(form.Loaded());
    }
}

TEST_F(FrameTunings, MissingMemberStillPlacesTheFrame)
{
    dataset::ds.settitle = QStringLiteral("demo");
    // No file is written under this base, so the load must do without one: offset 0, and no
    // operation cancelled.
    dataset::ds.setbase = dir.path() + QStringLiteral("/absent.");

    window(1);

    EXPECT_EQ(surfaces::drz.margins[5][1], 0);
    EXPECT_NEAR(surfaces::drz_getscaleheight(191, 1) - surfaces::drz.nest->top_position(),
                plot::window::frameoffset(shell::shell.scrheight), 0.01);
    EXPECT_FALSE(messages::cancelled());
}

class CloseAbandon : public WindowTest {};

TEST_F(CloseAbandon, ConfirmedCloseUnloadsTheLoadedWindowQuietOneOnlyAShownOne)
{
    struct Row {
        const char *name;
        bool confirmed;
        bool shown;
        bool unloaded;
    };
    const Row rows[] = {
        {"confirmed, window hidden", true, false, true},
        {"quiet, window hidden", false, false, false},
        {"quiet, window shown", false, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        plot::window::Feuille1 &main = plot::window::mainplot();
        main.Load();
        if (row.shown)
            main.Show(ui::vbModeless);
        else
            main.Hide();
        // The origin and the weight flag start from other values than the ones expected below, so
        // that a close that left them alone would fail, even in the row where the window stays
        // loaded.
        pf.xorigin = 4;
        cv.weighton = QStringLiteral("O");

        plot::window::closeabandon(row.confirmed);

        EXPECT_EQ(main.Loaded(), !row.unloaded);
        EXPECT_EQ(shell::shell.modword, QStringLiteral("fin"));
        EXPECT_EQ(cv.weighton, QStringLiteral("n"));
        EXPECT_EQ(pf.xorigin, 0);
        EXPECT_EQ(pf.optshown, QStringLiteral("n"));
    }
}

} // namespace
} // namespace windowtest
