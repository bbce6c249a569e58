/*
 * Runs the modal message, input, file, print, font and colour dialogs, taking the answer from a Qt
 * window or, under an active script, from the script's queue without opening one. The common
 * dialog reads its settings from the control's public fields and writes the results back to the
 * same fields after acceptance. Its cancel paths meet in one function that sets a flag and may
 * raise an error, so callers must do nothing essential after it. The printer list and the French
 * translator are shared by the whole process, and the translator lives no longer than the
 * application object.
 */
#include "platform/ui/dialogs.h"

#include "platform/files/paths.h"
#include "platform/gdi/color.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/printerlist.h"
#include "platform/ui/script.h"
#include "platform/ui/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSize>
#include <QPointer>
#include <QSpinBox>
#include <QTranslator>

#include <algorithm>

namespace ui {

namespace {

// Ties a script's word, the code MsgBox returns and Qt's button together, so that one table serves
// the scripted answer, the building of the box and the reading of the pressed button.
struct Answer {
    const char *word;
    int code;
    QMessageBox::StandardButton button;
};

// The first row doubles as the fallback of answerOf, so "ok" has to stay in front.
constexpr Answer answers[] = {
    {"ok", vbOK, QMessageBox::Ok},          {"cancel", vbCancel, QMessageBox::Cancel},
    {"abort", vbAbort, QMessageBox::Abort}, {"retry", vbRetry, QMessageBox::Retry},
    {"ignore", vbIgnore, QMessageBox::Ignore}, {"yes", vbYes, QMessageBox::Yes},
    {"no", vbNo, QMessageBox::No},
};

// The answers of each button set, in the order the buttons stand.
std::vector<int> buttonSet(int style)
{
    // The low three bits hold the button set, so icon and default-button values added to the style
    // do not disturb it: 4 + 32 + 256 = 292, and 292 & 7 is 4, Yes and No. The values 6 and 7 name
    // no set and get the single OK button.
    switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

const Answer &answerOf(int code)
{
    for (const Answer &answer : answers) {
        if (answer.code == code)
            return answer;
    }
    // Every code buttonSet returns has a row, so this answers only a code from elsewhere.
    return answers[0];
}

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

int scriptedMsgBox(const QString &prompt, int style, const QString &title)
{
    const QString what = QStringLiteral("the message box \"%1\": \"%2\"").arg(title, prompt);
    const std::optional<QString> reply = Script::instance().answerFor(QStringLiteral("box"), what, title, prompt);
    if (!reply)
        return vbCancel;
    // Only the words of the buttons this style shows are accepted, in any case. With vbYesNo,
    // "YES" returns 6, while "ok" matches neither button and is reported as a script failure, with
    // vbCancel as the result.
    for (int code : buttonSet(style)) {
        if (reply->compare(QLatin1String(answerOf(code).word), Qt::CaseInsensitive) == 0)
            return code;
    }
    Script::instance().failure(QStringLiteral("%1 has no button '%2'").arg(what, *reply));
    return vbCancel;
}

QMessageBox::Icon iconOf(int style)
{
    // The icon is a number in bits 4 to 6, not a set of flags: vbExclamation, 48, is vbCritical
    // plus vbQuestion, 16 + 32. The masked value must therefore be compared whole, never bit by
    // bit.
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int MsgBox(const QString &prompt, int style, const QString &title)
{
    if (Script::instance().active())
        return scriptedMsgBox(prompt, style, title);
    QMessageBox box(iconOf(style), titleOr(title), prompt);
    const std::vector<int> codes = buttonSet(style);
    for (int code : codes)
        box.addButton(answerOf(code).button);
    // Turns the style's default-button bits into an index in the button set: vbYesNo +
    // vbDefaultButton2 gives 1, which is No. The third button is tested first and wins if both
    // bits are set.
    const size_t defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // A style may ask for a third button in a set of two; the index is then out of range and the
    // choice of default is left to Qt.
    if (defaultIndex < codes.size())
        box.setDefaultButton(answerOf(codes[defaultIndex]).button);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    // Goes from Qt's button back to the answer code. When no button was clicked, standardButton
    // gives NoButton, which has no row, and the rule for the close box below decides.
    for (const Answer &answer : answers) {
        if (answer.button == pressed)
            return answer.code;
    }
    // The close box counts as Cancel where there is one, else as the only button.
    return codes.size() == 1 ? codes.front() : vbCancel;
}

Outcome InputBox(QString &reply, const QString &prompt, const QString &title, const QString &defaultText)
{
    // Cleared before anything else, so that each cancelled return leaves the caller an empty text
    // and not the one it passed in.
    reply.clear();
    if (Script::instance().active()) {
        const std::optional<QString> scripted = Script::instance().answerFor(
            QStringLiteral("input"), QStringLiteral("the input box \"%1\": \"%2\"").arg(title, prompt));
        // Only this exact lower-case word cancels, so a script cannot type "cancel" as text. An
        // empty reply is an answer like any other and comes back as answered.
        if (!scripted || *scripted == QLatin1String("cancel"))
            return Outcome::cancelled;
        reply = *scripted;
        return Outcome::answered;
    }
    QInputDialog dialog;
    dialog.setOption(QInputDialog::UsePlainTextEditForTextInput, false);
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::cancelled;
    reply = dialog.textValue();
    return Outcome::answered;
}

// --- CommonDialog -------------------------------------------------------------

CommonDialog::CommonDialog(Form *form, const QString &name)
    : Control(form, Kind::CommonDialog, name, nullptr)
{
    setGeometryless(true);
}

namespace {

// "Text (*.txt)|*.txt|All|*.*" as Qt's name filters.
QStringList nameFilters(const QString &filter)
{
    // The example splits into four parts and gives "Text (*.txt) (*.txt)" and "All (*.*)". Qt
    // reads the patterns from the last parentheses and wants them separated by spaces, hence the
    // replaced semicolons.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over whole pairs, so a last description without patterns is dropped. An empty filter
    // splits into one empty part and yields an empty list, which showFile takes as no filter at
    // all.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return filters;
}

} // namespace

namespace {

// DialogTitle titles the open and save dialogs only; the font and colour
// dialogs keep their own titles whatever an earlier file dialog was called.
QString shownTitle(const QString &what, const QString &dialogTitle)
{
    // Looked up under the context and text of Qt's own dialogs, so the title follows the
    // translator that dialogsInFrench installs and stays English without it.
    if (what == QLatin1String("font"))
        return QCoreApplication::translate("QFontDialog", "Select Font");
    if (what == QLatin1String("colour"))
        return QCoreApplication::translate("QColorDialog", "Select Color");
    return dialogTitle;
}

} // namespace

// An absent answer and the word "cancel" both count as cancelled, and *answer is written only when
// the result is true.
bool CommonDialog::scripted(const QString &what, QString *answer)
{
    const QString title = shownTitle(what, DialogTitle);
    // A file dialog tells the folder it starts in, as it shows it.
    const bool file = what == QLatin1String("open") || what == QLatin1String("save");
    const QString folder = file && !InitDir.isEmpty() ? files::mapPath(InitDir) : QString();
    const std::optional<QString> reply = Script::instance().answerFor(
        QStringLiteral("dialog"), QStringLiteral("the %1 dialog \"%2\" of %3").arg(what, title, Name()), title,
        QString(), folder);
    if (!reply || *reply == QLatin1String("cancel"))
        return false;
    *answer = *reply;
    return true;
}

bool CommonDialog::scriptedOrCancelled(const QString &what, QString *answer)
{
    if (scripted(what, answer))
        return true;
    cancelled();
    return false;
}

// The flag is set before the error is raised, so a handler of that error already finds Cancelled
// true.
void CommonDialog::cancelled()
{
    Cancelled = true;
    if (CancelError)
        runtime::raise(runtime::err::CommonDialogCancel);
}

// With DefaultExt "txt", "/docs/notes" becomes "/docs/notes.txt" and FileTitle "notes.txt". The
// suffix is whatever follows the last dot, so "report.v2" counts as having one and stays as it is.
// FileTitle is taken from FileName, not from path, so that it includes the added extension.
void CommonDialog::acceptPath(const QString &path)
{
    FileName = path;
    if (!DefaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty())
        FileName += QLatin1Char('.') + DefaultExt;
    FileTitle = QFileInfo(FileName).fileName();
}

void CommonDialog::showFile(bool save)
{
    Cancelled = false;
    if (Script::instance().active()) {
        QString path;
        if (!scriptedOrCancelled(save ? QStringLiteral("save") : QStringLiteral("open"), &path))
            return;
        acceptPath(path);
        return;
    }
    QFileDialog dialog(nullptr, DialogTitle);
    // Qt's own dialog is used rather than the system's, so its texts come from Qt's translations.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must allow a name that does not exist yet, so the must-exist flag matters for opening
    // only.
    dialog.setFileMode(save || !(Flags & cdlOFNFileMustExist) ? QFileDialog::AnyFile
                                                               : QFileDialog::ExistingFile);
    // Qt asks before overwriting unless told not to, so the absence of the prompt flag has to be
    // passed on explicitly.
    if (save && !(Flags & cdlOFNOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1, so 1 selects the first filter, and 0 or less does too. An
        // index past the end makes value() return an empty string instead of reading outside the
        // list.
        dialog.selectNameFilter(filters.value(std::max(0, FilterIndex - 1)));
    }
    if (!InitDir.isEmpty())
        dialog.setDirectory(files::mapPath(InitDir));
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    // Returning here leaves FileName, FileTitle and FilterIndex as they were before the dialog.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        cancelled();
        return;
    }
    // Back to counting from 1. A filter that is not in the list, as when the control has none,
    // gives -1 + 1 = 0.
    FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    acceptPath(dialog.selectedFiles().constFirst());
}

namespace {

// The paper sizes the dialogs offer and the numbers the printer object
// (platform/printer, built after this layer) gives them, with the words a
// script's answer names them by.
struct PaperName {
    int number;
    QPageSize::PageSizeId id;
    const char *word;
};
// The order here is also the order of the paper list in the print dialog, and its first entry is
// the choice shown for an unknown paper number.
constexpr PaperName paperNames[] = {
    {1, QPageSize::Letter, "letter"}, {5, QPageSize::Legal, "legal"},
    {7, QPageSize::Executive, "executive"}, {8, QPageSize::A3, "a3"},
    {9, QPageSize::A4, "a4"}, {11, QPageSize::A5, "a5"}, {13, QPageSize::B5, "b5"},
};

int papernumber(QPageSize::PageSizeId id)
{
    for (const PaperName &paper : paperNames)
        if (paper.id == id)
            return paper.number;
    return 0;
}

QPageSize::PageSizeId paperid(int number)
{
    for (const PaperName &paper : paperNames)
        if (paper.number == number)
            return paper.id;
    return QPageSize::Custom;
}

// Tries the words first, then a number, which must be in the table too: "A4" and "9" both give 9,
// while "10" is refused. *number is overwritten even when the result is false.
bool readpaper(const QString &value, int *number)
{
    for (const PaperName &paper : paperNames) {
        if (value.compare(QLatin1String(paper.word), Qt::CaseInsensitive) == 0) {
            *number = paper.number;
            return true;
        }
    }
    bool ok = false;
    *number = value.toInt(&ok);
    return ok && paperid(*number) != QPageSize::Custom;
}

} // namespace

void CommonDialog::ShowOpen() { showFile(false); }
void CommonDialog::ShowSave() { showFile(true); }

bool readPrintChoice(const QString &answer, PrintChoice &choice, QString *error)
{
    // Starts from the defaults, so nothing of an earlier answer survives. After a false return the
    // items before the bad one are already in choice, so callers must discard it.
    choice = {};
    const auto number = [](const QString &text, int *value) {
        bool ok = false;
        *value = text.trimmed().toInt(&ok);
        return ok;
    };
    for (const QString &raw : answer.split(u';', Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed();
        const qsizetype equals = item.indexOf(u'=');
        if (equals < 0) {
            // A word without "=" never fails: "tofile" ticks the box and anything else is passed
            // over. An unknown key with "=" is an error, so a misspelt "copy=2" does not slip
            // through.
            choice.tofile = choice.tofile || item.compare(QLatin1String("tofile"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const QString key = item.left(equals).trimmed().toLower();
        const QString value = item.mid(equals + 1).trimmed();
        bool ok = true;
        if (key == QLatin1String("printer")) {
            choice.printer = value;
        } else if (key == QLatin1String("copies")) {
            ok = number(value, &choice.copies) && choice.copies > 0;
        } else if (key == QLatin1String("orientation")) {
            if (value.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0)
                choice.orientation = 1;
            else if (value.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
                choice.orientation = 2;
            else
                ok = number(value, &choice.orientation);
        } else if (key == QLatin1String("paper")) {
            ok = readpaper(value, &choice.paper);
        } else if (key == QLatin1String("colour")) {
            // Zero stands for "as it stands" in PrintChoice, so an answer may not name it as a
            // colour mode; quality refuses it for the same reason.
            ok = number(value, &choice.colormode) && (choice.colormode == 1 || choice.colormode == 2);
        } else if (key == QLatin1String("bin")) {
            ok = number(value, &choice.bin);
        } else if (key == QLatin1String("quality")) {
            ok = number(value, &choice.quality) && choice.quality != 0;
        } else if (key == QLatin1String("pages")) {
            const QStringList range = value.split(u'-');
            // "2-5" splits into two numbers and sets pages 2 to 5. A lone "3" has one part and
            // "2-" an empty second one, so both are refused.
            ok = range.size() == 2 && number(range[0], &choice.frompage) && number(range[1], &choice.topage);
        } else {
            ok = false;
        }
        if (!ok) {
            if (error)
                *error = QStringLiteral("the print dialog's answer has a bad item \"%1\"").arg(item);
            return false;
        }
    }
    return true;
}

// The hidden-box test comes before any assignment, so a refused choice leaves the control's fields
// unchanged.
bool CommonDialog::applyPrintChoice(const PrintChoice &choice)
{
    if (choice.tofile && (Flags & cdlPDHidePrintToFile)) {
        Script::instance().failure(QStringLiteral("the print dialog of %1 has no print-to-file box").arg(Name()));
        return false;
    }
    if (choice.copies > 0)
        Copies = choice.copies;
    // Tests against -1 rather than 0, because 0 is itself a choice: an orientation the printer
    // cannot tell.
    if (choice.orientation >= 0)
        Orientation = choice.orientation;
    if (choice.paper > 0)
        PaperSize = choice.paper;
    if (choice.frompage > 0) {
        FromPage = choice.frompage;
        ToPage = choice.topage;
        Flags |= cdlPDPageNums;
    }
    // Written both ways: an answer without "tofile" also clears a flag left by an earlier dialog.
    Flags = choice.tofile ? (Flags | cdlPDPrintToFile) : (Flags & ~long(cdlPDPrintToFile));
    return true;
}

// Built on the first call and kept for the life of the process; callers get the one shared list,
// so a printer chosen here is seen by all of them.
PrinterList &printerList()
{
    static PrinterList list;
    return list;
}

namespace {

// The print dialog's own words, in Qt's French where its texts are loaded.
QString printword(const char *context, const char *text)
{
    // The ampersand belongs to the text Qt looks up and is removed only afterwards: "&Name:" is
    // found as such and shown as "Name:". Removing it first would miss the translation.
    return QCoreApplication::translate(context, text).remove(u'&');
}

// The printer's name as the list shows it: a printer that writes a file
// says which, so that the user knows where the page goes.
QString printerlabel(const QString &name)
{
    const QString output = printerList().output(name);
    return output.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, QDir::toNativeSeparators(output));
}

// The print dialog of the common dialog: the printer the page goes to among
// the system's, copies, orientation, paper, the pages when the caller asks
// for them, and print to file unless hidden. False when cancelled.
bool runprintdialog(CommonDialog &cd, QString &printer)
{
    // The dialog lives on the stack and owns the widgets made below, directly or through its
    // layout, so they are freed on every return.
    QDialog dialog;
    dialog.setWindowTitle(cd.DialogTitle.isEmpty() ? printword("QPrintDialog", "Print") : cd.DialogTitle);
    auto *printers = new QComboBox(&dialog);
    printers->setObjectName(QStringLiteral("printers"));
    for (const QString &name : printerList().names())
        printers->addItem(printerlabel(name), name);
    // Searches the plain name kept as item data, since the label may carry an output path. An
    // unknown printer gives -1, raised to the first entry.
    printers->setCurrentIndex(std::max(0, printers->findData(printer, Qt::UserRole, Qt::MatchFixedString)));
    auto *copies = new QSpinBox(&dialog);
    copies->setRange(1, 999);
    copies->setValue(std::max(1, cd.Copies));
    auto *orientation = new QComboBox(&dialog);
    orientation->addItems({printword("QPrintSettingsOutput", "Portrait"), printword("QPrintSettingsOutput", "Landscape")});
    orientation->setCurrentIndex(cd.Orientation == 2 ? 1 : 0);
    auto *paper = new QComboBox(&dialog);
    for (const PaperName &name : paperNames)
        paper->addItem(QPageSize::name(name.id), name.number);
    // Paper 9, A4, is offered while the control has named none. A number missing from the table
    // gives -1 and so shows the first entry, Letter.
    paper->setCurrentIndex(std::max(0, paper->findData(cd.PaperSize > 0 ? cd.PaperSize : 9)));
    auto *from = new QSpinBox(&dialog);
    auto *to = new QSpinBox(&dialog);
    // Without limits the pages run from 1 to 9999. With Min 0, Max 12 and no pages set, the boxes
    // start at 1 and 12, because a ToPage of 0 means the highest page.
    const int lowest = std::max(1, cd.Min), highest = cd.Max > 0 ? cd.Max : 9999;
    from->setRange(lowest, highest);
    to->setRange(lowest, highest);
    from->setValue(std::clamp(cd.FromPage, lowest, highest));
    to->setValue(std::clamp(cd.ToPage > 0 ? cd.ToPage : highest, lowest, highest));
    auto *range = new QCheckBox(printword("QPrintSettingsOutput", "Pages from"), &dialog);
    range->setChecked((cd.Flags & cdlPDPageNums) != 0);
    range->setVisible(!(cd.Flags & cdlPDNoPageNums));
    auto *tofile = new QCheckBox(printword("QPrintDialog", "Print to File"), &dialog);
    tofile->setChecked((cd.Flags & cdlPDPrintToFile) != 0);
    tofile->setVisible(!(cd.Flags & cdlPDHidePrintToFile));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout(&dialog);
    form->addRow(printword("QPrintWidget", "&Name:"), printers);
    form->addRow(printword("QPrintSettingsOutput", "Copies:"), copies);
    form->addRow(printword("QPrintSettingsOutput", "Orientation"), orientation);
    form->addRow(printword("QPageSetupWidget", "Page size:"), paper);
    // The dialog is not on screen yet, so isVisible() would be false for every widget. isVisibleTo
    // tells whether the box will show once the dialog does.
    if (range->isVisibleTo(&dialog)) {
        auto *pages = new QHBoxLayout;
        pages->addWidget(from);
        pages->addWidget(new QLabel(printword("QPrintSettingsOutput", "to"), &dialog));
        pages->addWidget(to);
        form->addRow(range, pages);
    } else {
        // The two spin boxes are children of the dialog but in no layout on this path, so unless
        // hidden they would appear loose in its corner.
        from->hide();
        to->hide();
    }
    if (tofile->isVisibleTo(&dialog))
        form->addRow(tofile);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer = printers->currentData().toString();
    cd.Copies = copies->value();
    // The list holds portrait at 0 and landscape at 1, while the control counts them as 1 and 2.
    cd.Orientation = orientation->currentIndex() + 1;
    cd.PaperSize = paper->currentData().toInt();
    // A hidden box may still be ticked from the flag it started with; the visibility test keeps it
    // from sending the page to a file.
    cd.Flags = tofile->isChecked() && tofile->isVisibleTo(&dialog) ? (cd.Flags | cdlPDPrintToFile)
                                                                    : (cd.Flags & ~long(cdlPDPrintToFile));
    if (range->isChecked() && range->isVisibleTo(&dialog)) {
        cd.FromPage = from->value();
        // A range entered backwards is narrowed to its first page: from 8 to 3 becomes 8 to 8.
        cd.ToPage = std::max(from->value(), to->value());
        cd.Flags |= cdlPDPageNums;
    }
    return true;
}

} // namespace

// The dialog starts on the printer the page goes to now; with
// PrinterDefault on, the printer chosen in it is the one the page goes to.
void CommonDialog::ShowPrinter()
{
    QString printer = printerList().current();
    if (Script::instance().active()) {
        QString answer;
        if (!scriptedOrCancelled(QStringLiteral("print"), &answer))
            return;
        PrintChoice choice;
        QString error;
        if (!readPrintChoice(answer, choice, &error)) {
            Script::instance().failure(error);
            cancelled();
            return;
        }
        // readPrintChoice also serves a dialog with more settings, so items this one does not
        // offer are refused here rather than silently dropped.
        if (choice.colormode != 0 || choice.bin != 0 || choice.quality != 0) {
            Script::instance().failure(
                QStringLiteral("the common print dialog of %1 chooses no colour, bin or quality").arg(Name()));
            cancelled();
            return;
        }
        // The name matches in any case, but the list's own spelling is what goes on, since the
        // comparison with the current printer below is exact. An answer without a printer keeps
        // the current one.
        if (!choice.printer.isEmpty()) {
            const QStringList names = printerList().names();
            const auto found = std::find_if(names.begin(), names.end(), [&](const QString &name) {
                return name.compare(choice.printer, Qt::CaseInsensitive) == 0;
            });
            if (found == names.end()) {
                Script::instance().failure(QStringLiteral("no printer \"%1\" in the print dialog of %2 (%3)")
                                               .arg(choice.printer, Name(), names.join(QStringLiteral(", "))));
                cancelled();
                return;
            }
            printer = *found;
        }
        // The reason has already been reported to the script by applyPrintChoice, so only the
        // cancel remains to be done.
        if (!applyPrintChoice(choice)) {
            cancelled();
            return;
        }
    } else if (!runprintdialog(*this, printer)) {
        cancelled();
        return;
    }
    // An empty name comes from a dialog whose printer list was empty. An unchanged printer is not
    // chosen again.
    if (PrinterDefault && !printer.isEmpty() && printer != printerList().current())
        printerList().choose(printer);
}

void CommonDialog::ShowFont()
{
    Cancelled = false;
    if (Script::instance().active()) {
        QString answer;
        // The text of the answer is not read: any reply but "cancel" accepts the dialog with the
        // font fields as they stand.
        scriptedOrCancelled(QStringLiteral("font"), &answer);
        return;
    }
    QFont initial(FontName);
    // A FontSize of 0 means none was set, and Qt accepts only sizes above zero, so its default
    // size is kept.
    if (FontSize > 0)
        initial.setPointSizeF(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, nullptr, shownTitle(QStringLiteral("font"), DialogTitle),
                                            QFontDialog::DontUseNativeDialog);
    if (!ok) {
        cancelled();
        return;
    }
    FontName = font.family();
    FontSize = font.pointSizeF();
    FontBold = font.bold();
    FontItalic = font.italic();
    FontUnderline = font.underline();
    FontStrikethru = font.strikeOut();
}

// Under a script, "dialog N" answers the colour N (a decimal RGB value).
void CommonDialog::ShowColor()
{
    if (Script::instance().active()) {
        QString answer;
        if (!scriptedOrCancelled(QStringLiteral("colour"), &answer))
            return;
        bool ok = false;
        const long color = answer.toLong(&ok);
        // "255" sets Color to 255, while a word such as "ok" is no number and accepts the dialog
        // with the colour it had.
        if (ok)
            Color = color;
        return;
    }
    const QColor chosen = QColorDialog::getColor(gdi::toQColor(Color), nullptr, shownTitle(QStringLiteral("colour"), DialogTitle),
                                                 QColorDialog::DontUseNativeDialog);
    // An invalid colour is how Qt reports that the dialog was cancelled.
    if (!chosen.isValid()) {
        cancelled();
        return;
    }
    Color = gdi::fromQColor(chosen);
}

// --- Clipboard ----------------------------------------------------------------

QString Clipboard::GetText()
{
    // The clipboard is reached through the application object, so one must exist before any of
    // these calls. The text is empty when the clipboard holds none.
    return QApplication::clipboard()->text();
}

void Clipboard::SetText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

gdi::Picture Clipboard::GetData()
{
    // Without an image on the clipboard Qt returns a null one, and the picture is built from that.
    return gdi::Picture(QApplication::clipboard()->image());
}

void Clipboard::SetData(const gdi::Picture &picture)
{
    // Replaces the whole content, so text put there earlier is gone.
    QApplication::clipboard()->setImage(picture.image());
}

void Clipboard::Clear()
{
    QApplication::clipboard()->clear();
}

namespace {
// Parented to the application, which may go before the next call.
QPointer<QTranslator> translator;
// Counts only while translator is not null, because the application's end deletes the translator
// without resetting this.
bool installed = false;
} // namespace

bool frenchDialogs()
{
    return installed && translator;
}

bool dialogsInFrench(bool french)
{
    // When the application that owned the translator is gone, the flag is stale. It must be
    // cleared first, or a later application would be taken to have French installed already.
    if (!translator)
        installed = false;
    if (!french) {
        if (installed)
            QCoreApplication::removeTranslator(translator);
        // The translator itself stays loaded, so switching French on again installs it without
        // reading the file a second time.
        installed = false;
        return false;
    }
    if (installed)
        return true;
    if (!QCoreApplication::instance())
        return false;
    if (!translator) {
        translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // Deleting also sets the QPointer to null, so the next call tries to load the texts
            // afresh.
            delete translator;
            return false;
        }
    }
    // If installing fails the loaded translator is kept and the flag stays false, so a later call
    // repeats only this step.
    installed = QCoreApplication::installTranslator(translator);
    return installed;
}

} // namespace ui
