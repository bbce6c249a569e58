#pragma once
// The print set-up's tests: the printing, plot-frame and shell state reset
// around each test, the shell's print wrappers reaching the component as the
// program wires them, the PDF printer as the system printer with no document
// open, and the script checks of every window test.
#include "tests/common/scriptfixture.h"
#include "tests/common/testenv.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "platform/printer/printdialog.h"
#include "platform/printer/printer.h"
#include "plot/frame/state.h"
#include "printing/printing.h"
#include "shell/feuille6.h"
#include "shell/links.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "surfaces/state.h"

#include <QStringList>
#include <QTemporaryDir>

namespace printtest {

using plot::frame::pf;
using printing::prs;

class PrintSetup : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        reset();
        shell::links.prndlg = [] { return printing::prndlgobject(); };
        printer::Printer().selectDevice(printer::pdfPrinterName());
        printer::Printer().setOrientation(printer::vbPRORPortrait);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        ScriptTest::TearDown();
        if (printer::Printer().documentOpen())
            printer::Printer().KillDoc();
        reset();
        shell::links = {};
    }
    static void reset()
    {
        prs = {};
        printing::reports = {};
        pf = {};
        messages::ops = {};
        surfaces::drz.paperout = 0;
        shell::shell.dlgbusy = QStringLiteral("n");
        shell::shell = {};
        shell::userfiles = {};
        // An installation with the print-dialog component.
        shell::userfiles.noprndlg = QStringLiteral("N");
        shell::Feuille6 &about = shell::aboutwindow();
        about.Load();
        about.Dialogue1.Flags = 0;
        about.Dialogue1.CancelError = false;
        about.Dialogue1.Copies = 1;
    }
    // The plot context with the printer as the pass's paper output.
    static void plotcontext(const char *modword = "center")
    {
        shell::shell.modword = QString::fromLatin1(modword);
        pf.printopt = QStringLiteral("o");
    }
    static ui::CommonDialog &dialogue1() { return shell::aboutwindow().Dialogue1; }
    // The texts of the boxes the script answered, oldest first (the
    // dialogs it answered have none).
    static QStringList boxtexts()
    {
        QStringList texts;
        for (const ui::Script::Answered &box : ui::Script::instance().answered()) {
            if (!box.text.isEmpty())
                texts << box.text;
        }
        return texts;
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

} // namespace printtest
