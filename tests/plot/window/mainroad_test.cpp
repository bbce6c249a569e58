// The outputs of the plotting main road (tests/plot/window/mainroad/): the
// read-out texts at the three points, the rubber band's colour on the first
// plot, and the zoomed plot in the next window, drawn only inside the
// rectangle on its scales. The run's folder comes in QUOREL_MAINROAD; the
// CTest plotwindow_mainroad runs the program and then these checks, which
// are not among the CTests of test_plot_window, and are skipped when that
// program runs without the folder.
#include "tests/common/pixels.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace {

class PlotWindowMainRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("QUOREL_MAINROAD");
        if (folder.isEmpty())
            GTEST_SKIP() << "run by the CTest plotwindow_mainroad";
    }
    QString path(const char *name) const { return folder + u'/' + QString::fromLatin1(name); }
    QStringList lines(const char *name) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList all;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                all << QString::fromUtf8(line).trimmed();
        return all;
    }
    QImage picture(const char *name) const { return QImage(path(name)).convertToFormat(QImage::Format_RGB32); }
    QString folder;
};

TEST_F(PlotWindowMainRoad, TheReadOutAtEachPointIsExact)
{
    // The plot, on the picture of the maximised window, runs from 1.0 to 24
    // hours over 29.6 pixels an hour from the y axis at pixel 54.3, and 6.4
    // pixels a thousand above pixel 668.6.
    struct Row {
        const char *file, *text;
    } rows[] = {
        {"readout1.txt", "x= 9.99  y= 45.1"},
        {"readout2.txt", "x= -1.16  y= 10.72"},
        {"readout3.txt", "x= 21.81  y= -4.9"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.file);
        const QStringList printed = lines(row.file);
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_EQ(printed.last(), QString::fromLatin1(row.text));
    }
}

TEST_F(PlotWindowMainRoad, TheBandIsDrawnInItsGreyBlue)
{
    const QImage band = picture("band.png");
    const QImage before = picture("plot1.png");
    ASSERT_FALSE(band.isNull());
    ASSERT_FALSE(before.isNull());
    const QRgb greyblue = qRgb(194, 214, 231);
    EXPECT_EQ(testenv::countrgb(before, greyblue, before.rect()), 0);
    // Its outline from pixel (200, 200) to (600, 500), each side.
    EXPECT_GT(testenv::countrgb(band, greyblue, QRect(200, 199, 400, 3)), 390);
    EXPECT_GT(testenv::countrgb(band, greyblue, QRect(200, 499, 400, 3)), 390);
    EXPECT_GT(testenv::countrgb(band, greyblue, QRect(199, 200, 3, 300)), 290);
    EXPECT_GT(testenv::countrgb(band, greyblue, QRect(599, 200, 3, 300)), 290);
    EXPECT_EQ(testenv::countrgb(band, greyblue, QRect(0, 0, 190, 190)), 0) << "nothing outside it";
}

TEST_F(PlotWindowMainRoad, TheNextWindowDrawsOnlyThePointsOfTheRectangle)
{
    const QImage zoomed = picture("zoomed.png");
    ASSERT_FALSE(zoomed.isNull());
    // Both curves are drawn, culture A in cyan and culture B in navy.
    EXPECT_GT(testenv::countrgb(zoomed, qRgb(0, 255, 255), zoomed.rect()), 50);
    EXPECT_GT(testenv::countrgb(zoomed, qRgb(0, 0, 128), zoomed.rect()), 50);
    // Its graduations lie within the rectangle's ranges: 4.9 to 18.3 hours
    // and 26.7 to 73.4 thousand, widened by the scales' margins.
    bool sawx = false, sawy = false;
    for (const QString &line : lines("zoomed.txt")) {
        bool number = false;
        const double value = line.toDouble(&number);
        if (!number)
            continue;
        if (line.startsWith(u'0')) {
            sawy = true;
            EXPECT_GE(value, 25) << line.toStdString();
            EXPECT_LE(value, 75) << line.toStdString();
        } else {
            sawx = true;
            EXPECT_GE(value, 3.8) << line.toStdString();
            EXPECT_LE(value, 19.2) << line.toStdString();
        }
    }
    EXPECT_TRUE(sawx);
    EXPECT_TRUE(sawy);
}

} // namespace
