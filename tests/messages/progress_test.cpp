// The progress display of a long loop: the bar and the text at every 100th
// point, the window gone at the curve's last point, End stopping the loop.
#include "windows_helpers.h"

#include <QImage>

using messages::Feuille3;
using messages::msg;
using messages::ops;

namespace {

class ProgressTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        messages::links.ncurves = [] { return 1; };
        messages::links.stagetext = [] { return QStringLiteral("stage"); };
    }

    // The width in pixels of the green bar on the progress picture.
    static int barWidth()
    {
        const QImage &image = Feuille3::instance().Image1.image();
        const int y = image.height() / 2;
        int width = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0, 255, 0))
                ++width;
        }
        return width;
    }
};

TEST_F(ProgressTest, BarGrowsAndTheWindowGoesAtTheLastPoint)
{
    const std::int32_t total = 20000;
    msg.progtotal = total;
    int half = -1, quarter = -1;
    for (std::int32_t point = 1; point <= total; ++point) {
        messages::ifprgri(total, point, point, 1);
        if (point == total / 4)
            quarter = barWidth();
        if (point == total / 2)
            half = barWidth();
        ASSERT_EQ(messages::testflag(1), 0) << point;
    }
    const int full = Feuille3::instance().Image1.image().width();
    EXPECT_GT(quarter, 0);
    EXPECT_NEAR(quarter, full / 4, 2);
    EXPECT_NEAR(half, full / 2, 2);
    EXPECT_FALSE(Feuille3::instance().Loaded());
    EXPECT_EQ(msg.progshown, QStringLiteral("n"));
}

TEST_F(ProgressTest, TextOnlyDisplayCountsPointsInTheLanguage)
{
    const struct {
        const char *lang;
        const char *start;
    } rows[] = {{"U", "curve : 1/1"}, {"F", "courbe : 1/1"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.lang);
        shell::shell.langletter = QString::fromLatin1(row.lang);
        msg.noprogri = QStringLiteral("o");
        const std::int32_t total = 12000;
        QString atSixThousand;
        int bar = -1;
        for (std::int32_t point = 1; point <= total; ++point) {
            messages::ifprgri(total, point, point, 1);
            if (point == 6000)
            {
                atSixThousand = Feuille3::instance().Text1m.Text();
                bar = barWidth();
            }
        }
        EXPECT_TRUE(atSixThousand.startsWith(QLatin1String(row.start))) << atSixThousand.toStdString();
        EXPECT_TRUE(atSixThousand.endsWith(QStringLiteral("6000/12000"))) << atSixThousand.toStdString();
        EXPECT_EQ(bar, 0);
        EXPECT_FALSE(Feuille3::instance().Loaded());
    }
}

TEST_F(ProgressTest, EndStopsTheLoopAtItsNextPoint)
{
    const std::int32_t total = 5000000;
    msg.progtotal = total;
    queue(QStringLiteral("click Feuille3.Commande5"));
    std::int32_t stopped = 0;
    for (std::int32_t point = 1; point <= total; ++point) {
        messages::ifprgri(total, point, point, 1);
        if (messages::testflag(1)) {
            stopped = point;
            break;
        }
    }
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, total);
    EXPECT_EQ(ops.cancelflag, QStringLiteral("O"));
    EXPECT_EQ(msg.noprogri, QStringLiteral("o"));
    EXPECT_EQ(msg.progshown, QStringLiteral("n"));
    EXPECT_FALSE(Feuille3::instance().Loaded());
}

} // namespace
