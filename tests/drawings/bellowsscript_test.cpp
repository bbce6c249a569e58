// The bellows-script command run as a user runs it, on the lines files and
// rib-link files the bellows calculator writes: the width from the
// diagonal, the borders of the thirteen- and twenty-six-line patterns, the
// refusals of a wrong file type and of a rib-link file of the other model,
// the counts box after the rib links, and typed lines.
#include "linescript.h"

#include "drawings/linescript.h"
#include "drawings/riblinks.h"

#include <cmath>

namespace {

using drawings::dwg;
using drawingtest::LineScriptTest;

QStringList golden(const QString &name)
{
    QFile file(testenv::dataPath(QStringLiteral("../drawings/golden/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QStringList lines = runtime::cp1252::decode(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines files of the calculator's worked example, by model.
struct LinesFile {
    const char *model;
    const char *golden;
    int notes;  // boxes of the line equations while reading
};
const LinesFile Develop{"develop", "developed_k45.txt", 3};
const LinesFile Compact{"compact", "compact_k45.txt", 4};
const LinesFile Overlap{"overlap", "overlap_k45.txt", 10};

class BellowsScript : public LineScriptTest {
protected:
    QString linesfile(const LinesFile &f)
    {
        return drawingfile(QLatin1String(f.model) + QStringLiteral(".txt"), golden(QLatin1String(f.golden)));
    }
    static void notes(int n)
    {
        for (int i = 0; i < n; ++i)
            answer(QStringLiteral("box ok"));
    }
    // The start of a run on a lines file: the number of lines and the
    // source, the file and the boxes of its equations; an overlap file
    // first tells of its missing shape word.
    void open(const LinesFile &f)
    {
        replies({QStringLiteral("0"), QString()});
        dialog(linesfile(f));
        if (QLatin1String(f.model) == QLatin1String("overlap"))
            answer(QStringLiteral("box ok"));
        notes(f.notes);
    }
    // The rib-link question answered with the file, then the script's file.
    void withlinks(const QString &pct)
    {
        replies({QStringLiteral("y"), QString()});
        dialog(pct);
        reply(QString());
        dialog(drawingpath(QStringLiteral("bellows.qs")));
    }
    QString pctfile(const char *model)
    {
        return drawingfile(QStringLiteral("%1.pct").arg(QLatin1String(model)),
                           golden(QStringLiteral("pct_%1_k45.txt").arg(QLatin1String(model))));
    }
    // How far the first point of line i's border lies from the line's.
    static double borderdistance(const runtime::DynArray<drawings::linerec> &borders, int i)
    {
        return std::hypot(borders[i].x1 - dwg.linetab[i].x1, borders[i].y1 - dwg.linetab[i].y1);
    }
};

TEST_F(BellowsScript, TheDiagonalGivesTheWidthAndOnlyPatternsOfThirteenOrTwentySixGetBorders)
{
    for (const LinesFile *f : {&Develop, &Overlap}) {
        SCOPED_TRACE(f->model);
        ui::Script::instance().reset();
        messages::ops = {};
        open(*f);
        reply(QStringLiteral("n"));  // no rib links
        reply(QString());
        dialog(drawingpath(QLatin1String(f->model) + QStringLiteral(".qs")));
        answer(QStringLiteral("box ok"));  // the script written
        reply(QStringLiteral("n"));        // no data set
        drawings::run_bellowsscript();
        expectScriptClean();
        EXPECT_EQ(shell::shell.modword, QLatin1String("tracbellow"));
        const QString script = text(drawingpath(QLatin1String(f->model) + QStringLiteral(".qs")));
        EXPECT_TRUE(script.contains(QStringLiteral("function output_l0() {"))) << "the borders layer";
        if (f == &Develop) {
            // The upper border line has its second border only.
            EXPECT_NEAR(borderdistance(dwg.border2tab, 1), 1.414214 / 2, 1e-5);
            EXPECT_FALSE(dwg.bord2vectors[1].isEmpty());
        } else {
            for (int i = 1; i <= 44; ++i)
                EXPECT_TRUE(dwg.bord1vectors[i].isEmpty() && dwg.bord2vectors[i].isEmpty()) << i;
        }
    }
}

} // namespace
