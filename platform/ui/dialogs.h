// The platform's own message box and input box, the common dialog control
// and the clipboard. Under a script each modal one takes its answer from the
// script's next action ("box", "input", "dialog") instead of waiting for a
// person; with none queued the script fails at once.
#pragma once

#include "platform/gdi/picture.h"
#include "platform/ui/control.h"
#include "platform/ui/outcome.h"

#include <QString>

namespace ui {

// MsgBox styles: a button set, an icon and a default button, added up.
enum MsgBoxStyles {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5, vbCritical = 16, vbQuestion = 32, vbExclamation = 48,
    vbInformation = 64, vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
    vbApplicationModal = 0, vbSystemModal = 4096
};

// MsgBox answers.
enum MsgBoxResults { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows prompt with the buttons and icon of style and returns the button
// pressed. An empty title is the application's name.
int MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString());

// Asks for a text into reply: answered with what was typed, which may be
// empty; its Cancel and its close box are the outcome cancelled, with reply
// "".
Outcome InputBox(QString &reply, const QString &prompt, const QString &title = QString(),
                 const QString &defaultText = QString());

// Flags of the file dialogs.
enum CommonDialogFlags {
    cdlOFNReadOnly = 0x1, cdlOFNOverwritePrompt = 0x2, cdlOFNHideReadOnly = 0x4,
    cdlOFNNoChangeDir = 0x8, cdlOFNAllowMultiselect = 0x200, cdlOFNPathMustExist = 0x800,
    cdlOFNFileMustExist = 0x1000, cdlOFNExplorer = 0x80000
};

// Flags of the print dialogs.
enum PrintDialogFlags {
    cdlPDAllPages = 0x0, cdlPDSelection = 0x1, cdlPDPageNums = 0x2, cdlPDNoSelection = 0x4,
    cdlPDNoPageNums = 0x8, cdlPDPrintToFile = 0x20, cdlPDReturnDC = 0x100,
    cdlPDHidePrintToFile = 0x100000
};

// What a script's answer to a print dialog chose. The answer is a list of
// items separated by ";": "printer=NAME", "copies=N", "orientation=portrait"
// (or landscape, or a number, 0 for an orientation the printer cannot tell),
// "paper=A4" (or A3, A5, B5, letter, legal, executive, or a paper number),
// "pages=FROM-TO" and "tofile" (the print-to-file box ticked); any other
// word, such as "ok", accepts the dialog as it stands. The print-dialog
// component also reads "colour=1" (monochrome) or 2, "bin=N" and
// "quality=N", which the common dialog does not offer.
struct PrintChoice {
    QString printer;
    int colormode = 0, bin = 0, quality = 0;  // 0: as it stands
    int copies = 0;         // 0: as it stands
    int orientation = -1;   // -1: as it stands
    int paper = 0;          // 0: as it stands
    int frompage = 0, topage = 0;
    bool tofile = false;
};
// False, with the reason in *error, for an item that cannot be read.
bool readPrintChoice(const QString &answer, PrintChoice &choice, QString *error);

// The common dialog control: open, save, print, font and colour dialogs. With
// CancelError on, cancelling raises error 32755.
class CommonDialog : public Control {
public:
    CommonDialog(Form *form, const QString &name);

    // "Text (*.txt)|*.txt|All|*.*": pairs of description and patterns
    // (patterns separated by ";").
    QString Filter;
    int FilterIndex = 1;
    QString InitDir;
    QString FileName;
    QString FileTitle;
    QString DialogTitle;
    // Added to a chosen file name that has no extension ("xy", no dot).
    QString DefaultExt;
    long Flags = 0;
    bool CancelError = false;
    // True when the last dialog shown ended by its Cancel (or the close of
    // its window), whether or not CancelError raised the cancel error.
    bool Cancelled = false;
    long Color = 0;
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    int Copies = 1;
    int FromPage = 0;
    int ToPage = 0;
    int Min = 0;
    int Max = 0;
    int Orientation = 1;
    // The paper chosen, as the printer object numbers its sizes (9 for A4);
    // 0 while the dialog has named none, or named one the printer object
    // has no number for.
    int PaperSize = 0;
    bool PrinterDefault = true;

    void ShowOpen();
    void ShowSave();
    void ShowPrinter();
    void ShowFont();
    void ShowColor();

protected:
    // Takes the script's answer; false when the dialog counts as cancelled.
    bool scripted(const QString &what, QString *answer);
    // The same, and a cancelled dialog is answered as one: false after
    // cancelled().
    bool scriptedOrCancelled(const QString &what, QString *answer);
    void cancelled();
    // Copies, orientation, paper, page range and the print-to-file flag of a
    // script's choice; false (a script failure) when it ticks a hidden
    // print-to-file box.
    bool applyPrintChoice(const PrintChoice &choice);

private:
    void showFile(bool save);
    void acceptPath(const QString &path);
};

class Clipboard {
public:
    static QString GetText();
    static void SetText(const QString &text);
    static gdi::Picture GetData();
    static void SetData(const gdi::Picture &picture);
    static void Clear();
};

} // namespace ui
