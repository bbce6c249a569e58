// The user font (settings key 8) through the program: the grid of the
// "visualise" command shows the sine and cosine set in it, and its columns
// are as wide as the font's size makes them. quorel runs as a child on a
// script, once with the font at size 8 and once at size 12.
#include "tests/common/testenv.h"

#include <QColor>
#include <QRect>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString demoset()
{
    // the demonstration sets sit beside the tests' data, under data/demo
    return testenv::dataPath(QStringLiteral("../../data/demo/sine_cosine.xy"));
}

// Runs the grid on a copy of the demonstration set with the user font key,
// and gives the snapshot of the grid window (a null image when the run
// failed, with why).
QImage gridsnapshot(const QString &fontkey, QString &why)
{
    QTemporaryDir work;
    if (!work.isValid())
        return {};
    const QString set = work.filePath(QStringLiteral("sine_cosine.xy"));
    const QString picture = work.filePath(QStringLiteral("grid.png"));
    const QString settings = work.filePath(QStringLiteral("settings"));
    QFile::copy(demoset(), set);
    QFile keys(settings);
    if (!keys.open(QIODevice::WriteOnly) || keys.write(("8=0," + fontkey + "\n").toUtf8()) < 0)
        return {};
    keys.close();
    const QStringList lines{
        QStringLiteral("box ok"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuvisual1"),
        QStringLiteral("box ok"),
        QStringLiteral("box yes"),
        QStringLiteral("dialog ") + set,
        QStringLiteral("wait Feuille8"),
        QStringLiteral("snap Feuille8 ") + picture,
        QStringLiteral("click Feuille8.Commande3"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuquit1"),
    };
    QFile script(work.filePath(QStringLiteral("script.txt")));
    if (!script.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    script.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    script.close();
    QProcess process;
    process.setProcessEnvironment(testenv::programEnvironment(work.path(), script.fileName(), settings));
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(QUOREL_PROGRAM), {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        why = QStringLiteral("the run did not end");
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        why = QString::fromLocal8Bit(process.readAllStandardError());
    return QImage(picture);
}

// The x of the grid's vertical lines: the pixel columns that keep one
// colour over the middle third of the picture's height, that colour being
// another than that of both neighbours (a cell's empty background is as
// constant, but wider than a line).
std::vector<int> verticallines(const QImage &image)
{
    const int top = image.height() / 3, bottom = 2 * image.height() / 3;
    std::vector<QRgb> constant(image.width(), 0);
    std::vector<bool> isconstant(image.width(), false);
    for (int x = 0; x < image.width(); ++x) {
        const QRgb colour = image.pixel(x, top);
        bool same = true;
        for (int y = top; y <= bottom && same; ++y)
            same = image.pixel(x, y) == colour;
        isconstant[x] = same;
        constant[x] = colour;
    }
    std::vector<int> lines;
    for (int x = 1; x + 1 < image.width(); ++x) {
        if (!isconstant[x])
            continue;
        const bool apart = constant[x - 1] != constant[x] && constant[x + 1] != constant[x];
        if (apart)
            lines.push_back(x);
    }
    return lines;
}

// The part of the window where the grid's cells show their back colour
// (red 98, green 202, blue 179), with a pixel more on each side for the
// lines that bound them.
QImage cells(const QImage &window)
{
    const QRgb back = qRgb(98, 202, 179);
    QRect found;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if ((window.pixel(x, y) | 0xFF000000) == back)
                found |= QRect(x, y, 1, 1);
    return window.copy(found.adjusted(-1, -1, 1, 1));
}

// The widths of the columns of cells from the first on, from the left edge
// of the cells and the lines between them.
std::vector<int> columnwidths(const QImage &window)
{
    const std::vector<int> lines = verticallines(cells(window));
    std::vector<int> widths;
    int left = 0;
    for (const int line : lines) {
        widths.push_back(line - left);
        left = line;
    }
    return widths;
}

} // namespace

TEST(GridFontRun, TheColumnsOfTheGridFollowTheSizeOfTheUserFont)
{
    QString why;
    const QImage small = gridsnapshot(QStringLiteral("Arial-8-normal"), why);
    ASSERT_FALSE(small.isNull()) << why.toStdString();
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    const QImage large = gridsnapshot(QStringLiteral("Arial-12-normal"), why);
    ASSERT_FALSE(large.isNull()) << why.toStdString();
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();

    // The abscissae, the ordinates and the curve numbers: each column is
    // characters x 100 x size / 8 twips wide, so half as wide again at 12.
    const std::vector<int> at8 = columnwidths(small), at12 = columnwidths(large);
    ASSERT_GE(at8.size(), 3u);
    ASSERT_GE(at12.size(), 3u);
    for (size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GT(at8[c], 10);
        EXPECT_NEAR(at12[c], at8[c] * 1.5, 2.0) << "at 8: " << at8[c] << " px, at 12: " << at12[c] << " px";
    }
}
