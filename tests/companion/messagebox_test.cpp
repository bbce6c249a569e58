// The companion's message box as a person sees it, driven through the script:
// the first-use notice with its English passage on a line of its own, in the
// passage colour, and no marker character drawn.
#include "platform/companion/marks.h"
#include "platform/companion/messagebox.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QFontMetrics>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The buffer as the system packs it: text, product title and box title as
// Windows-1252 codes at their places.
struct Packed {
    std::vector<std::int16_t> buffer = std::vector<std::int16_t>(companion::MessageBufferSize, 0);
    std::int16_t textlength = 0;
    std::int16_t prodlength = 0;
    std::int16_t titlelength = 0;
};

void put(std::vector<std::int16_t> &buffer, int at, const QString &text)
{
    const QByteArray bytes = runtime::cp1252::encode(text);
    for (int i = 0; i < bytes.size(); ++i)
        buffer[size_t(at + i)] = std::int16_t(static_cast<unsigned char>(bytes[i]));
}

Packed pack(const QString &text, const QString &title)
{
    Packed packed;
    const QString prodtitle = QStringLiteral("Vemo-Quorel");
    put(packed.buffer, companion::MessageTextStart, text);
    put(packed.buffer, companion::MessageProdStart, prodtitle);
    put(packed.buffer, companion::MessageTitleStart, title);
    packed.textlength = std::int16_t(text.size());
    packed.prodlength = std::int16_t(prodtitle.size());
    packed.titlelength = std::int16_t(title.size());
    return packed;
}

const QString noticeEnglish = QStringLiteral(
    "Messages can be read in english in choosing the 'environment' command in the 'tools' menu and "
    "entering 'a' instead of 'f'. If the program asks to answer by yes or no, answering otherwise than "
    "'y', 'Y' or '1' is equivalent to 'no'. It may occur cases where the french answer is expected "
    "('o', 'O', '1' for yes).");

QString firstUseNotice()
{
    return QStringLiteral(
               "The program asks sometimes for answers yes or no, all answer not beginning with 'y' (yes), "
               "'Y' (YES) or '1' (one) is considered as negative.\r\n"
               "If you want to enter or modify data, the program needs a point as decimal delimiter.")
           + QChar(0xB3) + noticeEnglish + QChar(0xB4);
}

// What the shown box's text label holds, read while the script acts on it.
struct SeenLabel {
    QString plain;
    QRect place;
};

class MessageBoxTest : public testenv::ScriptTest {
protected:

    // Watches for the shown box and reads its label as drawn: the plain text
    // of its rich text and its place in the window.
    void watchLabel()
    {
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() != QLatin1String("messagef") || !window->isVisible())
                    continue;
                if (auto *label = window->findChild<QLabel *>(QStringLiteral("text"))) {
                    QTextDocument document;
                    document.setHtml(label->text());
                    seen_.plain = document.toPlainText();
                    seen_.place = QRect(label->mapTo(window, QPoint(0, 0)), label->size());
                    timer->deleteLater();
                }
            }
        });
        timer->start(0);
    }

    SeenLabel seen_;
};

TEST_F(MessageBoxTest, FirstUseNoticeShowsThePassageOnItsOwnLineWithoutMarkers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notice.png"));
    ui::Script &script = ui::Script::instance();
    script.queue(QStringLiteral("wait messagef"));
    script.queue(QStringLiteral("snap messagef %1").arg(file));
    script.queue(QStringLiteral("box ok"));
    watchLabel();

    const Packed packed = pack(firstUseNotice(), QStringLiteral("avertissement/warning"));
    const std::array<std::int16_t, 5> style{'a', 'd', 'a', 'b', 0};
    std::int16_t reserved = 7;
    EXPECT_EQ(companion::messagep('A', packed.textlength, packed.prodlength, packed.titlelength, 1000, 1,
                                  style.data(), packed.buffer.data(), reserved),
              1);
    EXPECT_EQ(reserved, 0);

    // The label as drawn: the passage begins a line and no marker is left.
    ASSERT_FALSE(seen_.plain.isEmpty()) << "the box was not shown";
    EXPECT_TRUE(seen_.plain.contains(QStringLiteral("decimal delimiter.\n")
                                     + QStringLiteral("Messages can be read")))
        << seen_.plain.toStdString();
    for (QChar marker : {companion::PassageOpen, companion::PassageClose})
        EXPECT_FALSE(seen_.plain.contains(marker));

    // The picture: the passage's pixels are in the passage colour, on lines
    // below every line of black text, starting at the text's left edge.
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    const QRect text = seen_.place.intersected(picture.rect());
    ASSERT_FALSE(text.isEmpty());
    int lastBlackRow = -1, firstBlueRow = picture.height(), blackLeft = picture.width(),
        blueLeft = picture.width(), blue = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.blue() > c.red() + 40 && c.blue() > c.green() + 40) {
                ++blue;
                firstBlueRow = std::min(firstBlueRow, y);
                blueLeft = std::min(blueLeft, x);
            } else if (c.red() < 90 && c.green() < 90 && c.blue() < 90) {
                lastBlackRow = std::max(lastBlackRow, y);
                blackLeft = std::min(blackLeft, x);
            }
        }
    }
    EXPECT_GT(blue, 200) << "no passage drawn in its colour";
    EXPECT_GT(lastBlackRow, 0) << "no black text drawn";
    EXPECT_LT(lastBlackRow, firstBlueRow) << "the passage shares a line with other text";
    EXPECT_LE(std::abs(blueLeft - blackLeft), 3) << "the passage does not start a line";
}

// A window whose close box asks whether to leave, as the program's windows
// ask in their unload handler.
class AsksOnClose : public ui::Form {
public:
    AsksOnClose() : Form(QStringLiteral("AsksOnClose")) {}
    std::int16_t answer = 0;

protected:
    void Form_QueryUnload(int &cancel, int unloadMode) override
    {
        (void)unloadMode;
        const Packed packed = pack(QStringLiteral("Leave the program ?"), QStringLiteral("confirmation"));
        const std::array<std::int16_t, 5> style{'e', 'b', 'a', 'b', 0};
        answer = companion::messagef('A', packed.textlength, packed.prodlength, packed.titlelength, 1000, 0,
                                     style.data(), packed.buffer.data());
        cancel = answer == 6 ? 0 : 1;
    }
};

// The script's close, then lines that read the box the close box brings:
// they run against that box, before its answer, rather than waiting for
// their time-out behind the close.
TEST_F(MessageBoxTest, CloseThenTextReadsTheBoxTheCloseBoxShows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("asked.txt"));
    AsksOnClose form;
    ui::Script &script = ui::Script::instance();
    script.queue(QStringLiteral("close AsksOnClose"));
    script.queue(QStringLiteral("text messagef %1").arg(file));
    script.queue(QStringLiteral("box no"));
    script.queue(QStringLiteral("close AsksOnClose"));
    script.queue(QStringLiteral("box yes"));
    // A text line stuck behind its close would wait for ever: the test
    // fails instead, well past the script's own waits.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [&script] {
        script.failure(QStringLiteral("the lines after close never ran"));
    });
    stuck.start(60000);
    form.Show(ui::vbModal);
    EXPECT_EQ(form.answer, 6);
    EXPECT_FALSE(form.isVisible());
    QFile asked(file);
    ASSERT_TRUE(asked.open(QIODevice::ReadOnly)) << "the box's text was not saved";
    EXPECT_TRUE(QString::fromUtf8(asked.readAll()).contains(QStringLiteral("Leave the program ?")));
}

// A box whose script answers it at once is never shown; the answer comes
// back as the button's code.
TEST_F(MessageBoxTest, AShortQuestionUnderALongCaptionShowsTheWholeCaption)
{
    ui::Script &script = ui::Script::instance();
    script.queue(QStringLiteral("wait messagef"));
    script.queue(QStringLiteral("box ok"));
    int shownWidth = 0;
    QString caption;
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("messagef") && window->isVisible()) {
                shownWidth = window->width();
                caption = window->windowTitle();
                timer->deleteLater();
            }
        }
    });
    timer->start(0);

    const Packed packed = pack(QStringLiteral("Polar ?"),
                               QStringLiteral("a graph with polar coordinates, if necessary"));
    const std::array<std::int16_t, 5> style{'a', 'd', 'a', 'b', 0};
    std::int16_t reserved = 0;
    companion::messagep('A', packed.textlength, packed.prodlength, packed.titlelength, 10, 1, style.data(),
                        packed.buffer.data(), reserved);

    ASSERT_FALSE(caption.isEmpty()) << "the box was not shown";
    EXPECT_GE(shownWidth, QFontMetrics(QApplication::font()).horizontalAdvance(caption)) << caption.toStdString();
}

TEST_F(MessageBoxTest, AnswerWithoutActionsOnTheBox)
{
    ui::Script::instance().queue(QStringLiteral("box no"));
    const Packed packed = pack(QStringLiteral("Go on ?") + QChar(0xB3) + QStringLiteral("(No by default)")
                                   + QChar(0xB4) + QStringLiteral("255") + QChar(0xB4),
                               QStringLiteral("warning"));
    const std::array<std::int16_t, 5> style{'e', 'b', 'b', 'b', 0};
    EXPECT_EQ(companion::messagef('A', packed.textlength, packed.prodlength, packed.titlelength, 1000, 0,
                                  style.data(), packed.buffer.data()),
              7);
}

// The warning box draws its text with the same rule: a colour hint in its
// colour, and no marker.
TEST_F(MessageBoxTest, WarningBoxDrawsAColourHintInItsColour)
{
    auto greenPixels = [](const QString &text) {
        QWidget *box = companion::zboxz('A', 1, 992, 12632319, text);
        const QImage picture = box->grab().toImage();
        companion::hidewarning();
        int green = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                green += c.green() > c.red() + 60 && c.green() > c.blue() + 60 ? 1 : 0;
            }
        }
        return green;
    };
    EXPECT_GT(greenPixels(QStringLiteral("Filter anomaly ") + QChar(0xB3) + QStringLiteral("(go on)")
                          + QChar(0xB4) + QStringLiteral("65280") + QChar(0xB4)),
              20);
    EXPECT_EQ(greenPixels(QStringLiteral("Filter anomaly (go on)")), 0);
}

} // namespace
