// Print to file after a plot's print dialog, and the printer test's report.
#include "fixture.h"

#include "messages/msgtext.h"

#include <QFileInfo>
#include <QProcess>

namespace printtest {
namespace {

using ui::Script;

class PrintToFile : public PrintSetup {
protected:
    // A path of exactly length characters in the test's folder.
    QString pathoflength(int length) const
    {
        const QString folder = dir.path() + QLatin1Char('/');
        return folder + QString(length - folder.size() - 4, u'p') + QStringLiteral(".prn");
    }
    // The plot's dialog answered with print to file ticked, then the lines.
    void setupwith(const QStringList &lines)
    {
        plotcontext();
        answer(QStringLiteral("dialog tofile"));
        for (const QString &line : lines)
            answer(line);
        // Each test reads what the set-up left.
        ui::goeson(printing::setupprint());
    }
};

TEST_F(PrintToFile, AnUntickedBoxStartsNothing)
{
    plotcontext();
    answer(QStringLiteral("dialog ok"));
    EXPECT_EQ(printing::setupprint(), ui::Outcome::answered);
    EXPECT_TRUE(prs.prnfile.isEmpty());
    EXPECT_FALSE(printer::Printer().documentOpen());
}

TEST_F(PrintToFile, TheDocumentGoesToTheChosenPathAndIsAValidPdf)
{
    const QString file = path(QStringLiteral("fig.prn"));
    setupwith({QStringLiteral("dialog ") + file});
    EXPECT_EQ(prs.prnfile, file);
    ASSERT_TRUE(printer::Printer().documentOpen());
    printer::Printer().Print(QStringLiteral("curve"));
    EXPECT_EQ(printing::enddoc(), 1);
    EXPECT_FALSE(QFileInfo::exists(file + QLatin1Char('0')));
    ASSERT_TRUE(QFileInfo::exists(file));
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    ASSERT_TRUE(qpdf.waitForFinished(30000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
}

TEST_F(PrintToFile, APathOf127CharactersIsTaken)
{
    const QString file = pathoflength(127);
    setupwith({QStringLiteral("dialog ") + file});
    EXPECT_EQ(prs.prnfile, file);
    EXPECT_TRUE(printer::Printer().documentOpen());
    EXPECT_TRUE(boxtexts().isEmpty());
}

TEST_F(PrintToFile, ALongerPathIsAskedAgainOrPrintedDirectly)
{
    const QString longer = pathoflength(128);
    const QString shorter = path(QStringLiteral("short.prn"));
    // OK: the save dialog again.
    setupwith({QStringLiteral("dialog ") + longer, QStringLiteral("box ok"), QStringLiteral("dialog ") + shorter});
    EXPECT_EQ(boxtexts(), QStringList{messages::msgtext(1035)});
    EXPECT_EQ(prs.prnfile, shorter);
    printer::Printer().KillDoc();
    Script::instance().reset();
    // Cancel: the print dialog again, this time without print to file.
    setupwith({QStringLiteral("dialog ") + longer, QStringLiteral("box cancel"), QStringLiteral("dialog ok")});
    EXPECT_TRUE(prs.prnfile.isEmpty());
    EXPECT_FALSE(printer::Printer().documentOpen());
    EXPECT_FALSE(QFileInfo::exists(longer));
}

TEST_F(PrintToFile, ACancelledSaveDialogAnswersMinusOne)
{
    setupwith({QStringLiteral("dialog cancel")});
    EXPECT_TRUE(prs.prnfile.isEmpty());
    EXPECT_FALSE(printer::Printer().documentOpen());
    // The same step again, after the component's dialog with the box ticked.
    answer(QStringLiteral("dialog cancel"));
    prs.prnfile = QStringLiteral("kept");
    EXPECT_EQ(printing::printtofile(), -1);
    EXPECT_EQ(prs.prnfile, QStringLiteral("kept"));
    EXPECT_FALSE(printer::Printer().documentOpen());
    EXPECT_FALSE(messages::cancelled());
}

// A file that cannot be made is an error: Yes prints on the printer, No
// ends there; neither leaves a print file open.
TEST_F(PrintToFile, AFileThatCannotBeMadeIsReported)
{
    const QString unreachable = path(QStringLiteral("missing/folder/fig.prn"));
    for (const char *reply : {"yes", "no"}) {
        SCOPED_TRACE(reply);
        reset();
        setupwith({QStringLiteral("dialog ") + unreachable, QStringLiteral("box ") + QString::fromLatin1(reply)});
        ASSERT_EQ(boxtexts().size(), 1);
        EXPECT_TRUE(boxtexts()[0].endsWith(messages::msgtext(698)));
        EXPECT_TRUE(prs.prnfile.isEmpty());
        EXPECT_FALSE(printer::Printer().documentOpen());
        EXPECT_EQ(messages::cancelled(), QLatin1String(reply) == QLatin1String("no"));
        Script::instance().reset();
    }
}

TEST_F(PrintToFile, ThePrinterTestReportsEachKindOfValue)
{
    struct Row {
        std::int16_t value;
        const char *language;
        const char *text;
        bool asks;
    };
    const Row rows[] = {
        {0, "A", "The test has failed", false},
        {1, "A", "The printer mode is : portrait", true},
        {2, "A", "The printer mode is : landscape", true},
        {3, "A", "An error code was returned : 3", true},
        {-1, "A", "An error code was returned : -1", false},
        {0, "F", "Le test a échoué", false},
        {1, "F", "Le mode de l'imprimante est : portrait", true},
        {2, "F", "Le mode de l'imprimante est : paysage", true},
        {7, "F", "Un code erreur a été retourné : 7", true},
        {-5, "F", "Un code erreur a été retourné : -5", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.language) + " " + std::to_string(row.value));
        Script::instance().reset();
        shell::shell.langletter = QString::fromLatin1(row.language);
        answer(row.asks ? QStringLiteral("box yes") : QStringLiteral("box ok"));
        std::int16_t value = row.value;
        printing::printertest(value);
        expectScriptClean();
        // The result stands on a line of its own, the question after it.
        const QString &nl = shell::shell.nl;
        QString expected = messages::msgtext(1032) + nl + QChar(0xB1) + QString::fromUtf8(row.text) + QChar(0xB2);
        if (row.asks)
            expected += nl + messages::msgtext(1033);
        EXPECT_EQ(boxtexts(), QStringList{expected});
        EXPECT_EQ(Script::instance().answered().back().caption, QStringLiteral("information"));
    }
}

} // namespace
} // namespace printtest
