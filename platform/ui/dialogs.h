// The platform's own message box and input box, the common dialog control
// and the clipboard. Under a script each modal one takes its answer from the
// script's next action ("box", "input", "dialog") instead of waiting for a
// person; with none queued the script fails at once.
#pragma once

#include "platform/gdi/picture.h"
#include "platform/ui/control.h"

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

// Asks for a text; "" when cancelled.
QString InputBox(const QString &prompt, const QString &title = QString(),
                 const QString &defaultText = QString());

// Flags of the file dialogs.
enum CommonDialogFlags {
    cdlOFNReadOnly = 0x1, cdlOFNOverwritePrompt = 0x2, cdlOFNHideReadOnly = 0x4,
    cdlOFNNoChangeDir = 0x8, cdlOFNAllowMultiselect = 0x200, cdlOFNPathMustExist = 0x800,
    cdlOFNFileMustExist = 0x1000, cdlOFNExplorer = 0x80000
};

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
    bool PrinterDefault = true;

    void ShowOpen();
    void ShowSave();
    void ShowPrinter();
    void ShowFont();
    void ShowColor();

private:
    void showFile(bool save);
    // Takes the script's answer; false when the dialog counts as cancelled.
    bool scripted(const QString &what, QString *answer);
    void cancelled();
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
