// The print set-up driven as a person answers it: the colour question once
// per run, both dialogs' Cancel, the printer's refusal of a result, the
// orientation question, the dialog each context shows, and the end of a
// printed document.
#include "fixture.h"

#include "messages/msgtext.h"
#include "platform/runtime/vberror.h"
#include "shell/wrappers.h"

#include <QFileInfo>

namespace printtest {
namespace {

using ui::Script;

TEST_F(PrintSetup, NoPaperOutputAsksNothing)
{
    // The context is set by hand because plotcontext would set printopt to "o", which asks for
    // paper. With printopt empty and paperout 0 from reset, askprint settles on "n" before any
    // question or component.
    shell::shell.modword = QStringLiteral("center");
    pf.printopt.clear();
    printing::askprint();
    EXPECT_EQ(pf.printopt, QStringLiteral("n"));
    EXPECT_TRUE(plot::frame::pf.printready.isEmpty());
    EXPECT_FALSE(prs.prndlg);
}

TEST_F(PrintSetup, TheColourQuestionIsAskedOncePerRun)
{
    plotcontext();
    // The answers are used in the order queued: first the colour box, then the print dialog.
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("dialog copies=2"));
    printing::askprint();
    EXPECT_EQ(plot::frame::pf.colorprn, QStringLiteral("N"));
    // This mark is what keeps the colour question from coming back: it stays "O" between plots
    // until pf is reset.
    EXPECT_EQ(plot::frame::pf.printready, QStringLiteral("O"));
    EXPECT_EQ(pf.printopt, QStringLiteral("o"));
    EXPECT_EQ(plot::frame::pf.prncopies, 2);
    EXPECT_EQ(boxtexts(), QStringList{messages::msgtext(214)});
    // The second plot printed goes straight to the print dialog, which is a
    // new component.
    const printer::PrintDialog *first = prs.prndlg.get();
    // Only a dialog answer is queued, so a second colour question would find no answer of its own.
    // The old pointer is kept for comparison and not dereferenced, as askprint replaces the
    // component.
    answer(QStringLiteral("dialog ok"));
    printing::askprint();
    // The script is not reset between the two calls, so the count still includes the first box and
    // must not grow.
    EXPECT_EQ(boxtexts().size(), 1);
    EXPECT_NE(prs.prndlg.get(), first);
    EXPECT_EQ(shell::shell.dlgbusy, QStringLiteral("n"));
}

TEST_F(PrintSetup, CancelAtTheColourQuestionShowsNoDialog)
{
    plotcontext();
    answer(QStringLiteral("box cancel"));
    printing::askprint();
    // Cancel turns the paper output off and leaves printready empty, so the colour question still
    // counts as unanswered for the next plot.
    EXPECT_EQ(pf.printopt, QStringLiteral("n"));
    EXPECT_TRUE(plot::frame::pf.printready.isEmpty());
    EXPECT_FALSE(prs.prndlg);
}

TEST_F(PrintSetup, CancelInTheComponentPrintsNothingAndFreesTheDialogs)
{
    plotcontext();
    // Marks the colour question as already answered, so the one queued line reaches the print
    // dialog.
    plot::frame::pf.printready = QStringLiteral("O");
    answer(QStringLiteral("dialog cancel"));
    printing::askprint();
    // The component's Cancel is told by an emptied printopt, with no cancelled operation; the
    // common dialog's Cancel does the reverse, keeping "o" and setting the cancelled state.
    EXPECT_TRUE(pf.printopt.isEmpty());
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(shell::shell.dlgbusy, QStringLiteral("n"));
}

TEST_F(PrintSetup, CancelInTheCommonDialogCancelsTheOperation)
{
    plotcontext();
    // "O" stands for an installation without the component, which sends the set-up to the common
    // dialog.
    shell::userfiles.noprndlg = QStringLiteral("O");
    plot::frame::pf.printready = QStringLiteral("O");
    answer(QStringLiteral("dialog cancel"));
    printing::askprint();
    EXPECT_TRUE(messages::cancelled());
    // The cancelled state is held in opcount, where this Cancel leaves 2; reset clears it through
    // messages::ops.
    EXPECT_EQ(messages::ops.opcount, 2);
    EXPECT_EQ(pf.printopt, QStringLiteral("o"));
    EXPECT_EQ(shell::shell.dlgbusy, QStringLiteral("n"));
}

// A listing whose caller turned the common dialog's cancel error on: its
// Cancel ends the set-up as each path's own Cancel does, with no error box;
// the listing program's set-up then raises the cancel error on to its own
// handler, which asks whether to begin again.
TEST_F(PrintSetup, CancelInAListingsDialogEndsAsThePathsCancel)
{
    for (const char *modword : {"statistic3", "intero"}) {
        for (const char *noprndlg : {"N", "O"}) {
            SCOPED_TRACE(std::string(modword) + " " + noprndlg);
            // This has to come first in each pass: reset puts noprndlg back to "N", clears the
            // plot context and turns CancelError off, so the settings below would be lost after
            // it.
            reset();
            shell::userfiles.noprndlg = QString::fromLatin1(noprndlg);
            plotcontext(modword);
            dialogue1().CancelError = true;
            answer(QStringLiteral("dialog cancel"));
            int raised = 0;
            // Starts as answered so that a normal return has to change it to cancelled; when an
            // error is raised it keeps this value and is not checked.
            ui::Outcome outcome = ui::Outcome::answered;
            try {
                outcome = printing::setupprint();
            } catch (const runtime::vberror &error) {
                raised = error.number();
            }
            // Of the two contexts only intero passes the cancel error on; statistic3 returns the
            // cancelled outcome and leaves raised at 0.
            EXPECT_EQ(raised, QLatin1String(modword) == QLatin1String("intero") ? runtime::err::CommonDialogCancel : 0);
            if (raised == 0)
                EXPECT_EQ(outcome, ui::Outcome::cancelled);
            expectScriptClean();
            EXPECT_TRUE(boxtexts().isEmpty());
            const bool common = QLatin1String(noprndlg) == QLatin1String("O");
            // The state left behind depends on the installation, not on the context: the common
            // path sets the cancelled state and keeps printopt, the component path empties
            // printopt and cancels nothing.
            EXPECT_EQ(messages::cancelled(), common);
            EXPECT_EQ(pf.printopt.isEmpty(), !common);
            EXPECT_EQ(shell::shell.dlgbusy, QStringLiteral("n"));
            Script::instance().reset();
        }
    }
}

TEST_F(PrintSetup, TheComponentsResultsGoToTheSystemPrinter)
{
    plotcontext();
    surfaces::drz.paperout = 1;
    answer(QStringLiteral("dialog printer=quorel pdf; copies=3; colour=1; bin=4; quality=300; orientation=landscape"));
    EXPECT_EQ(printing::setupprint(), ui::Outcome::answered);
    // The copies go to the plot state, while colour, bin, quality and orientation are read back
    // from the printer.
    EXPECT_EQ(plot::frame::pf.prncopies, 3);
    EXPECT_EQ(printer::Printer().ColorMode(), printer::vbPRCMMonochrome);
    EXPECT_EQ(printer::Printer().PaperBin(), 4);
    EXPECT_EQ(printer::Printer().PrintQuality(), 300);
    EXPECT_EQ(printer::Printer().Orientation(), printer::vbPRORLandscape);
    EXPECT_EQ(pf.portrait, QStringLiteral("N"));
    EXPECT_EQ(prs.prndlg->Flags, 12);
    // The printer object outlives the test and SetUp explicitly sets just its device and
    // orientation, so the colour mode is put back here.
    printer::Printer().setColorMode(printer::vbPRCMColor);
}

// A print quality finer than the printer's resolution is refused with
// error 380 while the results are applied.
TEST_F(PrintSetup, ARefusedResultAsksWhetherToGoOn)
{
    struct Row {
        const char *answer;
        bool cancelled;
        const char *portrait;
    };
    // Yes goes on to the results after the refused quality, so portrait becomes "O"; No stops
    // before the orientation is stored, so portrait keeps its starting value.
    const Row rows[] = {{"yes", false, "O"}, {"no", true, "n"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.answer);
        reset();
        plotcontext();
        // The set-up writes capital "N" or "O", so a lower-case "n" at the end proves that nothing
        // was stored.
        pf.portrait = QStringLiteral("n");
        // 900 is above the PDF printer's 600 dpi, which brings on the refusal.
        answer(QStringLiteral("dialog quality=900; orientation=portrait"));
        answer(QStringLiteral("box ") + QString::fromLatin1(row.answer));
        EXPECT_EQ(printing::setupprint(), row.cancelled ? ui::Outcome::cancelled : ui::Outcome::answered);
        EXPECT_EQ(boxtexts().value(0), messages::msgtext(1375));
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        EXPECT_EQ(pf.portrait, QString::fromLatin1(row.portrait));
        EXPECT_EQ(shell::shell.dlgbusy, QStringLiteral("n"));
        Script::instance().reset();
    }
}

TEST_F(PrintSetup, AnUnknownOrientationIsAsked)
{
    struct Row {
        const char *answer;
        const char *portrait;
    };
    // Yes means landscape, stored as "N", and No means portrait, "O". There is no reset between
    // passes, so the second has to overwrite the "N" left by the first.
    for (const Row &row : {Row{"yes", "N"}, Row{"no", "O"}}) {
        SCOPED_TRACE(row.answer);
        plotcontext();
        // 0 is neither portrait nor landscape, so the set-up has to ask. Calling setupprint
        // directly leaves out the colour question, which belongs to askprint and would take the
        // box answer.
        answer(QStringLiteral("dialog orientation=0"));
        answer(QStringLiteral("box ") + QString::fromLatin1(row.answer));
        EXPECT_EQ(printing::setupprint(), ui::Outcome::answered);
        EXPECT_EQ(pf.portrait, QString::fromLatin1(row.portrait));
        // The record grows over both passes, so the last entry is this pass's question.
        EXPECT_EQ(Script::instance().answered().back().text, messages::msgtext(1034));
    }
}

TEST_F(PrintSetup, TheMissingModuleIsToldOncePerRun)
{
    shell::userfiles.noprndlg = QStringLiteral("O");
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box yes"));
    printing::askorient();
    printing::askorient();
    const QStringList texts = boxtexts();
    ASSERT_EQ(texts.size(), 2);
    // The first time, the note about the module and the orientation question share one box, so a
    // single answer serves both.
    EXPECT_EQ(texts[0], messages::msgtext(1073) + QStringLiteral("\r\n") + messages::msgtext(1034));
    EXPECT_EQ(texts[1], messages::msgtext(1034));
    EXPECT_EQ(pf.runstate.prndlgnote, QStringLiteral("o"));
    // Clearing runstate drops the prndlgnote mark, which is how a new run begins; the next
    // question carries the note again.
    pf.runstate = {};
    answer(QStringLiteral("box no"));
    printing::askorient();
    EXPECT_TRUE(boxtexts().back().startsWith(messages::msgtext(1073)));
    EXPECT_EQ(pf.portrait, QStringLiteral("O"));
}

// Which dialog each context shows: the component's (its flags 12 after a
// plot's dialog, 268 when it was made but not shown), the common dialog's
// with its print-to-file box hidden, or none.
TEST_F(PrintSetup, EachContextShowsItsDialog)
{
    struct Row {
        const char *noprndlg;
        const char *modword;
        QStringList answers;
        long componentflags;  // -1: no component made
        long commonflags;
    };
    // With "N" a component is made in every context, even where the common dialog is the one
    // shown, as for intero. With "O" none is made, and a plot's flags of 12 land on the common
    // dialog instead.
    const Row rows[] = {
        {"N", "center", {"dialog ok"}, 12, 0},
        {"N", "apersu", {"dialog ok"}, 12, 0},
        {"N", "intero", {"dialog ok"}, 268, 0x100000},
        {"N", "statistic3", {"dialog ok"}, 268, 0x100000},
        {"N", "testprint", {"dialog orientation=portrait", "box no"}, 268, 0},
        {"N", "dbmdl", {}, 268, 0},
        {"O", "center", {"dialog ok"}, -1, 12},
        {"O", "apersu", {"dialog ok"}, -1, 12},
        {"O", "intero", {"dialog ok"}, -1, 0x100000},
        {"O", "statistic3", {"dialog ok"}, -1, 0x100000},
        {"O", "testprint", {"box no"}, -1, 0},
        {"O", "dbmdl", {}, -1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.noprndlg) + " " + row.modword);
        // The rows share the global state, so flags or a component from the previous row would
        // otherwise be read as this row's result.
        reset();
        shell::userfiles.noprndlg = QString::fromLatin1(row.noprndlg);
        plotcontext(row.modword);
        for (const QString &line : row.answers)
            answer(line);
        // The rows hold answers of every kind; what counts is the flags.
        ui::goeson(printing::setupprint());
        expectScriptClean();
        // The -1 stands for a null component pointer, which keeps that case apart from a component
        // whose flags are 0.
        EXPECT_EQ(prs.prndlg ? prs.prndlg->Flags : -1, row.componentflags);
        EXPECT_EQ(dialogue1().Flags, row.commonflags);
        EXPECT_FALSE(messages::cancelled());
        Script::instance().reset();
    }
}

TEST_F(PrintSetup, ThePrintWrappersNeedAComponentSetUp)
{
    try {
        // reset left prs.prndlg empty, so the wrapper has no component to ask and raises an error.
        // FAIL is reached only if it does not, and returns from the test.
        shell::getdlgflags(6, 32, QStringLiteral("print"));
        FAIL() << "no error before the first set-up";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), runtime::err::ObjectNotSet);
    }
    plotcontext();
    // The first answer ticks print to file and accepts the print dialog; the second cancels the
    // save dialog that follows.
    answer(QStringLiteral("dialog tofile"));
    answer(QStringLiteral("dialog cancel"));
    ui::goeson(printing::setupprint());
    // The component outlives the cancelled save dialog with its print-to-file bit, 32, still set,
    // so the wrapper can read it after the set-up has ended.
    EXPECT_EQ(shell::getdlgflags(6, 32, QStringLiteral("print")), 32);
}

TEST_F(PrintSetup, WithAPrintFileOpenEnddocEndsTheFileNotThePrinter)
{
    const QString file = path(QStringLiteral("fig.prn"));
    // prnfile is what tells enddoc that a print file is open, so it is set by hand together with
    // the document that StartDoc opens.
    prs.prnfile = file;
    ASSERT_GT(printer::StartDoc(printer::Printer().hDC(), {QStringLiteral("doc"), file}), 0);
    printer::Printer().Print(QStringLiteral("x"));
    // 1 is the answer when a print file was ended; its document is closed even though printopt is
    // empty.
    EXPECT_EQ(printing::enddoc(), 1);
    EXPECT_FALSE(printer::Printer().documentOpen());
    EXPECT_TRUE(QFileInfo(file).size() > 0);

    // Without a print file and with no printer among the paper outputs,
    // the printer's document is left open.
    prs.prnfile.clear();
    printer::Printer().setOutputFileName(path(QStringLiteral("other.pdf")));
    // Print opens a document by itself when none is open, so no StartDoc is needed; the output
    // name has to be set before it.
    printer::Printer().Print(QStringLiteral("y"));
    ASSERT_TRUE(printer::Printer().documentOpen());
    // 0 means that no print file was ended. printopt is still empty from reset, so the printer's
    // own document is not touched.
    EXPECT_EQ(printing::enddoc(), 0);
    EXPECT_TRUE(printer::Printer().documentOpen());
    // With "o" the printer counts as a paper output, and the same call now ends its document and
    // leaves the PDF on disk.
    pf.printopt = QStringLiteral("o");
    printing::enddoc();
    EXPECT_FALSE(printer::Printer().documentOpen());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("other.pdf"))));
}

} // namespace
} // namespace printtest
