// The print preview driven through the viewer as a person uses it: the
// option states after the close and after the print button, the viewer's
// size on two screens in both orientations, and the viewer's captions.
#include "tests/printing/setup/fixture.h"

#include "plot/content/state.h"
#include "printing/feuille5.h"
#include "printing/preview.h"
#include "options/plotoptions.h"
#include "plot/frame/frame.h"
#include "plot/window/state.h"
#include "surfaces/registry.h"

#include <QTimer>

namespace printtest {
namespace {

// A plot window for the passes that also draw on it.
struct PlotWindow : ui::Form {
    PlotWindow() : ui::Form(QStringLiteral("Feuille1")) {}
    ui::PictureBox Image1{this, QStringLiteral("Image1")};
};

class Preview : public PrintSetup {
protected:
    void SetUp() override
    {
        PrintSetup::SetUp();
        shell::shell.scrwidth = 1024;
        shell::shell.scrheight = 768;
        shell::shell.twipsx = shell::shell.twipsy = 15;
        surfaces::setFormMaker(5, [](int) -> ui::Form * { return &printing::viewer(); });
        surfaces::setFormMaker(19, [this](int n) -> ui::Form * {
            auto &form = windows[std::size_t(n)];
            form = std::make_unique<PlotWindow>();
            surfaces::registerForm(19, n, form.get());
            surfaces::registerPicture(191, n, &form->Image1);
            return form.get();
        });
        printing::vws = {};
    }
    void TearDown() override
    {
        if (printing::viewer().Loaded())
            printing::viewer().Unload();
        printing::vws = {};
        PrintSetup::TearDown();
        surfaces::clearRegistry();
    }
    // The preview with the print dialog answered and the viewer's buttons
    // clicked in turn.
    static void preview(const QStringList &clicks)
    {
        answer(QStringLiteral("dialog ok"));
        answer(QStringLiteral("wait Feuille5"));
        for (const QString &click : clicks)
            answer(QStringLiteral("click Feuille5.") + click);
        printing::previewplot();
    }
    std::array<std::unique_ptr<PlotWindow>, 17> windows;
};

TEST_F(Preview, ClosingWithoutPrintingLeavesBothOptionsEmpty)
{
    // The plot's own print option is parked and dropped: nothing is printed.
    pf.printopt = QStringLiteral("o");
    pf.portrait = QStringLiteral("*");
    printing::Feuille5 &viewer = printing::viewer();
    QString flag, option, colour;
    int paper = -1;
    viewer.commande1.Click = [&] {
        flag = pf.previewflag;
        option = pf.printopt;
        colour = plot::frame::pf.colorprn;
        paper = plot::frame::setpaperout(0);
        viewer.commande1_Click();
    };
    preview({QStringLiteral("commande1")});
    viewer.commande1.Click = [&viewer] { viewer.commande1_Click(); };
    // While the viewer showed the preview: the preview alone, in colour.
    EXPECT_EQ(flag, QStringLiteral("o"));
    EXPECT_EQ(option, QStringLiteral("oo"));
    EXPECT_EQ(colour, QStringLiteral("O"));
    EXPECT_EQ(paper, 2);
    EXPECT_TRUE(pf.printopt.isEmpty());
    EXPECT_TRUE(pf.previewflag.isEmpty());
    EXPECT_TRUE(pf.viewmode.isEmpty());
    EXPECT_TRUE(plot::frame::pf.colorprn.isEmpty());
    EXPECT_TRUE(plot::frame::pf.printready.isEmpty());
    EXPECT_EQ(printing::vws.viewerclosed, -1);
    EXPECT_FALSE(printer::Printer().documentOpen());
}

TEST_F(Preview, ThePrintButtonPrintsOnceAndTheViewerStays)
{
    printing::Feuille5 &viewer = printing::viewer();
    bool stayed = false, usedonce = false, ended = false;
    QString flag, option;
    viewer.commande1.Click = [&] {
        stayed = viewer.isVisible();
        usedonce = !viewer.commande2.Enabled();
        ended = !printer::Printer().documentOpen();
        flag = pf.previewflag;
        option = pf.printopt;
        viewer.commande1_Click();
    };
    preview({QStringLiteral("commande2"), QStringLiteral("commande1")});
    viewer.commande1.Click = [&] { viewer.commande1_Click(); };
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(usedonce) << "the print button is used once";
    EXPECT_TRUE(ended) << "the printed document is ended";
    EXPECT_EQ(flag, QStringLiteral("of"));
    EXPECT_EQ(option, QStringLiteral("O"));
    // The close clears both options again.
    EXPECT_TRUE(pf.printopt.isEmpty());
    EXPECT_TRUE(pf.previewflag.isEmpty());
}

TEST_F(Preview, ASurfacePreviewPrintsWithTheViewerOpenAndEndsByTheTitleBar)
{
    options::plotopts.surfaceopt = QStringLiteral("O");
    options::plotopts.infoline = QStringLiteral("n");
    pf.sc.scalew = 1024;
    pf.sc.scaleh = 768;
    printing::Feuille5 &viewer = printing::viewer();
    QString flag;
    bool open = false;
    viewer.commande2.Click = [&] {
        viewer.commande2_Click();
        flag = pf.previewflag;
        open = viewer.isVisible();
        QTimer::singleShot(0, &viewer, [&viewer] { viewer.close(); });
    };
    answer(QStringLiteral("dialog orientation=landscape"));
    answer(QStringLiteral("wait Feuille5"));
    answer(QStringLiteral("click Feuille5.commande2"));
    answer(QStringLiteral("box no"));  // stay in the program
    printing::previewplot();
    viewer.commande2.Click = [&viewer] { viewer.commande2_Click(); };
    // After the print the preview goes on repainting its picture.
    EXPECT_EQ(flag, QStringLiteral("o"));
    EXPECT_TRUE(open);
    EXPECT_EQ(printing::vws.viewerclosed, -1);
    EXPECT_EQ(plot::window::pw.paintok, 0);
    EXPECT_TRUE(pf.previewflag.isEmpty());
    EXPECT_TRUE(pf.printopt.isEmpty());
    EXPECT_FALSE(printer::Printer().documentOpen());
    options::plotopts = {};
}

TEST_F(Preview, TheViewerTakesTwoThirdsOfTheScreen)
{
    struct Row {
        int w, h;
        const char *orientation;
        double width, height;
    } rows[] = {{1024, 768, "landscape", 10240, 7680}, {1024, 768, "portrait", 7680, 10240},
                {800, 600, "landscape", 8000, 6000},    {800, 600, "portrait", 6000, 8000}};
    printing::Feuille5 &viewer = printing::viewer();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.orientation + QString::number(row.w).toStdString());
        shell::shell.scrwidth = std::int16_t(row.w);
        shell::shell.scrheight = std::int16_t(row.h);
        double width = 0, height = 0;
        answer(QStringLiteral("dialog orientation=") + QString::fromLatin1(row.orientation));
        answer(QStringLiteral("wait Feuille5"));
        answer(QStringLiteral("click Feuille5.commande1"));
        // The picture fills 0.95 of the viewer's outer size both ways, in
        // the scale that spans that size over the client area: a viewer
        // shown before has its frame, a few pixels, and its picture is
        // smaller by 0.95 of that frame. A viewer never shown has no frame
        // yet (the first row when this test runs alone).
        const double framewidth = 15.0 * (viewer.frameGeometry().width() - viewer.width());
        const double frameheight = 15.0 * (viewer.frameGeometry().height() - viewer.height());
        viewer.commande1.Click = [&] {
            width = viewer.Image1.Width() / 0.95;
            height = viewer.Image1.Height() / 0.95;
            viewer.commande1_Click();
        };
        printing::previewplot();
        EXPECT_NEAR(width, row.width - framewidth, 15);
        EXPECT_NEAR(height, row.height - frameheight, 15);
    }
    viewer.commande1.Click = [&] { viewer.commande1_Click(); };
}

TEST_F(Preview, TheViewerCaptionsFollowTheModeAndTheLanguage)
{
    struct Row {
        const char *mode, *language, *caption, *print;
    } rows[] = {
        {"apersu", "F", " : aperçu avant impression", "lancer"},
        {"apersu", "A", " : print preview", "launch"},
        {"statistic3", "F", " : résultats des calculs de désaisonalisation", "imprimer"},
        {"statistic3", "A", " : results of deseasoning calculation", "print"},
        {"dbmdl", "F", "Base de données BMC", "imprimer"},
        {"dbmdl", "A", "BMC database", "print"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.mode) + row.language);
        shell::shell.langletter = QString::fromLatin1(row.language);
        shell::shell.modword = QString::fromLatin1(row.mode);
        printing::Feuille5 &viewer = printing::viewer();
        printing::setviewer();
        EXPECT_TRUE(viewer.Caption().endsWith(QString::fromUtf8(row.caption))) << viewer.Caption().toStdString();
        EXPECT_EQ(viewer.commande2.Caption(), QString::fromUtf8(row.print));
        EXPECT_EQ(viewer.Commande3.Visible(), std::string(row.mode) == "dbmdl");
        viewer.Unload();
    }
}

} // namespace
} // namespace printtest
