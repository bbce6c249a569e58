// The viewer in its text modes as a person uses it: the select button's
// checks, the French select caption after the second resize, and a
// selection printed in two copies.
#include "tests/printing/setup/fixture.h"

#include "messages/msgtext.h"
#include "printing/feuille5.h"
#include "printing/viewstate.h"
#include "surfaces/registry.h"

#include <vector>

namespace printtest {
namespace {

using messages::msgtext;

class Viewer : public PrintSetup {
protected:
    void SetUp() override
    {
        PrintSetup::SetUp();
        surfaces::setFormMaker(5, [](int) -> ui::Form * { return &printing::viewer(); });
        printing::vws = {};
    }
    void TearDown() override
    {
        printer::Printer().setRecorder(nullptr);
        if (printing::viewer().Loaded())
            printing::viewer().Unload();
        printing::vws = {};
        PrintSetup::TearDown();
    }
    static printing::Feuille5 &textviewer(const char *mode)
    {
        shell::shell.modword = QString::fromLatin1(mode);
        printing::setviewer();
        return printing::viewer();
    }
    // The input box answered with the text typed.
    static void type(const char *text)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + QString::fromLatin1(text));
        answer(QStringLiteral("click feuille13.commande1"));
    }
    static int count(const std::vector<QString> &calls, const QString &start)
    {
        int n = 0;
        for (const QString &call : calls)
            n += call.startsWith(start) ? 1 : 0;
        return n;
    }
};

TEST_F(Viewer, TheSelectButtonChecksTheRecordNumber)
{
    printing::Feuille5 &viewer = textviewer("dbmdl");
    printing::vws.dbmdlcount = 5;
    // 0 and 9 are refused and asked again; 3 is taken.
    for (const char *typed : {"0", "9", ""}) {
        type(typed);
        answer(QStringLiteral("box yes"));
    }
    type("3");
    viewer.Commande3_Click();
    EXPECT_EQ(printing::vws.dbmdlpick, 3);
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(337), msgtext(337), msgtext(118) + QStringLiteral("\r\n") + msgtext(97)}));
    EXPECT_FALSE(messages::cancelled());
    // No cancels without a pick.
    printing::vws.dbmdlpick = 0;
    type("6");
    answer(QStringLiteral("box no"));
    viewer.Commande3_Click();
    EXPECT_EQ(printing::vws.dbmdlpick, 0);
    EXPECT_TRUE(messages::cancelled());
}

TEST_F(Viewer, TheFrenchSelectCaptionIsCutAfterTheSecondResize)
{
    struct Row {
        const char *language, *caption;
    } rows[] = {{"F", "sélect."}, {"A", "select"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.language);
        shell::shell.langletter = QString::fromLatin1(row.language);
        printing::Feuille5 &viewer = textviewer("dbmdl");
        viewer.Show(ui::vbModeless);
        viewer.setWidth(9000);
        viewer.setWidth(9600);
        viewer.setWidth(9900);
        EXPECT_GE(viewer.resizes(), 2);
        EXPECT_EQ(viewer.Commande3.Caption(), QString::fromUtf8(row.caption));
        viewer.Unload();
    }
}

TEST_F(Viewer, ASelectionPrintedInTwoCopiesMakesTwoDocuments)
{
    printing::Feuille5 &viewer = textviewer("statistic3");
    viewer.Texte1.setText(QStringLiteral("first page of results"));
    viewer.Texte1.setSelStart(0);
    viewer.Texte1.setSelLength(5);
    std::vector<QString> calls;
    printer::Printer().setRecorder(&calls);
    answer(QStringLiteral("dialog copies=2"));
    answer(QStringLiteral("wait Feuille5"));
    answer(QStringLiteral("click Feuille5.commande1"));
    // The notice that the selection stays in the clipboard, then the viewer
    // once more.
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("wait Feuille5"));
    answer(QStringLiteral("click Feuille5.commande1"));
    viewer.Show(ui::vbModeless);
    viewer.commande2_Click();
    EXPECT_EQ(count(calls, QStringLiteral("EndDoc")), 2);
    EXPECT_EQ(count(calls, QStringLiteral("Print first")), 2);
}

// The model list's header is wider than the page: printed, it is broken at
// its blanks, every line within the page's width and no word lost.
TEST_F(Viewer, ThePrintedModelListFitsThePage)
{
    printing::Feuille5 &viewer = textviewer("dbmdl");
    const QString gap(10, u' ');
    const QStringList words = {QStringLiteral("numero record"), QStringLiteral("abscisse x"), QStringLiteral("ordonnée x"),
                               QStringLiteral("abscisse y"), QStringLiteral("ordonnée y"),
                               QStringLiteral("abscisse référence"), QStringLiteral("ordonnée référence"),
                               QStringLiteral("nombre itérations"), QStringLiteral("paramêtre couleur 1"),
                               QStringLiteral("paramêtre couleur 2")};
    viewer.Texte1.setText(words.join(gap) + QStringLiteral("\r\n1 ** -1.75 ** 1.75"));
    std::vector<QString> calls;
    printer::Printer().setRecorder(&calls);
    // The viewer shown again after the print, then closed.
    answer(QStringLiteral("wait Feuille5"));
    answer(QStringLiteral("click Feuille5.commande1"));
    viewer.Show(ui::vbModeless);
    viewer.commande2_Click();
    printer::Printer().setRecorder(nullptr);
    QString printed;
    for (const QString &call : calls)
        if (call.startsWith(QStringLiteral("Print ")))
            printed += call.mid(6);
    const QStringList lines = printed.split(QStringLiteral("\r\n"));
    ASSERT_GT(printer::Printer().TextWidth(words.join(gap)), printer::Printer().ScaleWidth()) << "a header wider than the page";
    for (const QString &line : lines)
        EXPECT_LE(printer::Printer().TextWidth(line), printer::Printer().ScaleWidth()) << line.toStdString();
    QString joined = lines.join(QString());
    joined.remove(u' ');
    EXPECT_TRUE(joined.startsWith(QString(words.join(QString())).remove(u' '))) << joined.toStdString();
}

} // namespace
} // namespace printtest
