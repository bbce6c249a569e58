// The grid window and the link dialog show every caption whole, in English
// and in French, on the screen the test runs on: 1024 x 768 here, 800 x 600
// and 1280 x 1024 in CTest's runs of the same tests on those screens. Each
// form's picture is kept in the folder "captions" of the build.
#include "tests/common/captionrun.h"
#include "tests/grid/gridfixture.h"
#include "tests/grid/linkfixture.h"

#include "grid/link.h"
#include "platform/ui/fittext.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QScrollBar>

using captionfit::expectWholeCaptions;
using captionfit::Language;
using captionfit::languages;
using captionfit::useTestScreen;

// Column 0 holds the record numbers: its width follows the count of records
// and the grid's font, so that with 1000 records it holds "1000" and no
// title.
class GridCaptions : public GridTest, public testing::WithParamInterface<Language> {};

TEST_P(GridCaptions, EveryCaptionOfTheGridWindowShowsWhole)
{
    const QString kept = shell::shell.langletter;
    shell::shell.langletter = QString::fromLatin1(GetParam().letter);
    useTestScreen();
    openGrid(points(1000));
    expectWholeCaptions(f8(), GetParam(), {0});
    // The record numbers under the title fit their column: they keep the
    // grid's font as drawn, grown with the form on a large screen.
    auto *fixed = f8().Grid1.widget()->findChild<QTableView *>(QStringLiteral("fixedcolumns"));
    ASSERT_TRUE(fixed);
    int numbers = 0;
    for (const captionfit::DrawnText &t : captionfit::drawnTexts(fixed->viewport())) {
        if (t.box.top() < fixed->rowHeight(0))
            continue;
        ++numbers;
        EXPECT_DOUBLE_EQ(t.points, f8().Grid1.widget()->font().pointSizeF()) << t.text.toStdString();
    }
    EXPECT_GT(numbers, 5);
    EXPECT_EQ(f8().Commande2.Caption(), *GetParam().letter == 'F' ? QStringLiteral("supprimer") : QStringLiteral("delete"));
    f8().Unload();
    shell::shell.langletter = kept;
}

// Over a set of fewer than 10 records the record numbers need one digit,
// and column 0 still makes room for its title.
TEST_P(GridCaptions, TheRecordTitleShowsWholeOverFewRecords)
{
    const QString kept = shell::shell.langletter;
    shell::shell.langletter = QString::fromLatin1(GetParam().letter);
    useTestScreen();
    openGrid(points(5));
    f8().Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(captionfit::snap(f8(), captionfit::snapPath(QStringLiteral("Feuille8_fewrecords"),
                                                            QString::fromLatin1(GetParam().name))));
    const QStringList faults = captionfit::cutCaptions(f8());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    f8().Unload();
    shell::shell.langletter = kept;
}

// The search's report is three lines: the box shows all of them, and its font stays the program's.
TEST_P(GridCaptions, TheSearchReportShowsAllItsLines)
{
    const QString kept = shell::shell.langletter;
    shell::shell.langletter = QString::fromLatin1(GetParam().letter);
    useTestScreen();
    openGrid(points(1000));
    f8().Show();
    const double points = f8().Text4.FontSize();
    const char *bounds[] = {"1", "0", "250", "2500"};
    for (int k = 0; k < 4; ++k)
        answer(QStringLiteral("type sboxs.Text%1 %2").arg(k + 1).arg(QLatin1String(bounds[k])));
    answer(QStringLiteral("choose sboxs.Combo1 [ ]"));
    answer(QStringLiteral("choose sboxs.Combo2 [ ]"));
    answer(QStringLiteral("click sboxs.commande1"));
    f8().Commande15_Click();
    QCoreApplication::processEvents();
    const QString report = f8().Text4.Text();
    ASSERT_EQ(report.count(QStringLiteral("\r\n")), 2) << report.toStdString();
    auto *box = static_cast<QPlainTextEdit *>(f8().Text4.widget());
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    const QString fault = captionfit::captionFault(report, captionfit::drawnTexts(box->viewport()),
                                                   box->viewport()->size(), 5.5);
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    EXPECT_TRUE(captionfit::snap(f8(), captionfit::snapPath(QStringLiteral("Feuille8_report"),
                                                            QString::fromLatin1(GetParam().name))));
    EXPECT_DOUBLE_EQ(f8().Text4.FontSize(), points);
    f8().Unload();
    shell::shell.langletter = kept;
}

INSTANTIATE_TEST_SUITE_P(Languages, GridCaptions, testing::ValuesIn(languages),
                         [](const testing::TestParamInfo<Language> &info) { return std::string(info.param.name); });

class LinkCaptions : public LinkTest {
protected:
    // The link dialog loaded afresh in the language, on the test screen.
    void loadin(const Language &language)
    {
        shell::shell.langletter = QString::fromLatin1(language.letter);
        shell::forms = {};
        useTestScreen();
        load();
    }
};

TEST_F(LinkCaptions, EveryCaptionOfTheLinkDialogShowsWhole)
{
    for (const Language &language : languages) {
        SCOPED_TRACE(language.name);
        loadin(language);
        expectWholeCaptions(f9(), language);
        EXPECT_EQ(f9().check1.Caption(), *language.letter == 'F' ? QStringLiteral("dialogue selection fichier")
                                                                 : QStringLiteral("file selection dialog box"));
        shell::unloadform(9);
    }
}

// The dialog's status line (Texte3, bold, underlined for the started program)
// and its label show whole for each status the link gives. On 800 x 600 the
// status line is 21 pixels high: the long statuses take three lines even at
// the smallest size, so there only its label is checked (the line scrolls).
TEST_F(LinkCaptions, EveryStatusOfTheLinkShowsWhole)
{
    const struct {
        long colour;
        int message;
        const char *caption;
        bool underline;
    } statuses[] = {
        {11782754, 837, "", false}, {12615935, 838, "", false}, {32768, 488, "Application : ", true},
        {0xB3CA62, 494, "", false},
    };
    for (const Language &language : languages) {
        SCOPED_TRACE(language.name);
        loadin(language);
        f9().Show();
        auto *status = static_cast<QPlainTextEdit *>(f9().Texte3.widget());
        for (const auto &s : statuses) {
            SCOPED_TRACE(s.message);
            grid::linkstatus(s.colour, s.message, QString::fromLatin1(s.caption), s.underline);
            QCoreApplication::processEvents();
            const QString fault = captionfit::captionFault(
                f9().Texte3.Text(), captionfit::drawnTexts(status->viewport()), status->viewport()->size(),
                ui::SmallestPoints);
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
            if (s.message == 488)
                EXPECT_TRUE(captionfit::snap(f9(), captionfit::snapPath(QStringLiteral("Feuille9_status488"),
                                                                        QString::fromLatin1(language.name))));
            const QStringList faults = captionfit::cutCaptions(f9());
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_TRUE(captionfit::snap(f9(), captionfit::snapPath(QStringLiteral("Feuille9_status"),
                                                                QString::fromLatin1(language.name))));
        shell::unloadform(9);
    }
}
