#include "shell/wrappers.h"
#include "shell/prnfit.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/files/paths.h"
#include "platform/printer/printer.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shell/feuille6.h"
#include "shell/links.h"
#include "shell/state.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace shell {

namespace {

QString &title()
{
    static QString text;
    return text;
}

// The common dialog sits on the about window, which is loaded (never shown)
// before the dialog is touched, so that its load does not undo what a
// wrapper set.
ui::CommonDialog &commondialog()
{
    Feuille6 &about = aboutwindow();
    about.Load();
    return about.Dialogue1;
}

// The kinds of files the dialogs' filters name, in French; the longer
// names first, so that "data files" is not taken for "data file".
constexpr std::pair<const char16_t *, const char16_t *> FrenchKinds[] = {
    {u"compressed bitmap files", u"fichiers bitmap compressés"},
    {u"identification files", u"fichiers d'identification"},
    {u"parameter files", u"fichiers de paramètres"},
    {u"bitmap files", u"fichiers bitmap"},
    {u"data files", u"fichiers de données"},
    {u"data file", u"fichier de données"},
    {u"text files", u"fichiers texte"},
    {u"all files", u"tous les fichiers"},
};

// A filter as the user reads it: in French, each description names its
// kind of files in French; the patterns and any other text stay.
QString filterforuser(const QString &filter)
{
    if (!french())
        return filter;
    QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        for (const auto &[english, translated] : FrenchKinds) {
            const QString kind = QString::fromUtf16(english);
            if (parts[i].startsWith(kind, Qt::CaseInsensitive)) {
                QString rest = parts[i].mid(kind.size());
                if (rest.startsWith(QLatin1Char('(')))
                    rest.prepend(QLatin1Char(' '));
                parts[i] = QString::fromUtf16(translated) + rest;
                break;
            }
        }
    }
    return parts.join(QLatin1Char('|'));
}

// The printing set-up makes the print-dialog object; without it the object
// variable is not set, as on the platform.
ui::CommonDialog &printdialog()
{
    ui::CommonDialog *dialog = links.prndlg();
    if (!dialog)
        runtime::raise(runtime::err::ObjectNotSet);
    return *dialog;
}

bool isprint(const QString &kind)
{
    return kind == QLatin1String("print");
}

// The check value every caller passes to the dialog-setting wrappers.
constexpr std::int16_t dialogcheck = 6;

// The platform's text of a Boolean, which istrue reads back.
QString booleantext(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

std::int16_t buildswitch(const QString &name)
{
    if (name == QLatin1String("frm") || name == QLatin1String("data"))
        return 1;
    return 0;
}

void packtext(const QString &text)
{
    buffers.packbuf[0] = std::int16_t(text.size());
    for (int i = 1; i <= 255; ++i)
        buffers.packbuf[i] = i <= text.size() ? ascof(text.mid(i - 1, 1)) : 0;
}

QString unpacktext()
{
    QString text;
    for (int i = 1; i <= 255; ++i) {
        const int code = buffers.unpackbuf[i];
        if (code == 0)
            continue;
        if (code < 0 || code > 255)
            runtime::raise(runtime::err::InvalidCall);
        text += runtime::cp1252::decodeByte(static_cast<unsigned char>(code));
    }
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

std::int16_t ascof(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return runtime::cp1252::encodeChar(text.at(0));
}

std::int16_t iszero(std::int16_t value)
{
    return value == 0 ? -1 : 0;
}

std::int16_t isnonzero(std::int16_t value)
{
    return value == 0 ? 0 : 1;
}

std::int16_t isset(std::int16_t value)
{
    return value == -1 || value == 1 ? 1 : 0;
}

QString stdfixtext(const QString &text)
{
    return text;
}

// --- the printer object ------------------------------------------------------------

void setprnfontname(const QString &name)
{
    printer::Printer().setFontName(name);
}

void setprnfontsize(float size)
{
    printer::Printer().setFontSize(size);
}

void setprnbold(std::int16_t flag)
{
    printer::Printer().setFontBold(flag != 0);
}

void setprnitalic(std::int16_t flag)
{
    printer::Printer().setFontItalic(flag != 0);
}

void prnprint(const QString &text, std::int16_t mode, std::int16_t blanks)
{
    const QString line = QString(std::max<int>(0, blanks), u' ') + text;
    switch (mode) {
    case 0: printer::Printer().Print(line, gdi::PrintEnd::NewLine); break;
    case 1: printer::Printer().Print(line, gdi::PrintEnd::Semicolon); break;
    case 2: printer::Printer().Print(line, gdi::PrintEnd::Comma); break;
    default: break;
    }
}

bool prnfits(const QString &text)
{
    const printer::PrinterObject &p = printer::Printer();
    return p.CurrentX() + p.TextWidth(text) <= p.ScaleLeft() + p.ScaleWidth();
}

void prnnewpage()
{
    printer::Printer().NewPage();
}

void prnenddoc()
{
    printer::Printer().EndDoc();
}

void setprntrack(std::int16_t flag)
{
    printer::Printer().setTrackDefault(flag != 0);
}

void setprnquality(std::int16_t quality)
{
    const bool level = quality >= printer::vbPRPQHigh && quality <= printer::vbPRPQDraft;
    const bool dpi = quality >= 1 && quality <= 999;
    printer::Printer().setPrintQuality(level || dpi ? int(quality) : int(printer::vbPRPQMedium));
}

void setprnbin(std::int16_t bin)
{
    try {
        printer::Printer().setPaperBin(bin >= 1 && bin <= 14 ? int(bin) : int(printer::vbPRBNAuto));
    } catch (const runtime::vberror &) {
        // A bin the printer refuses leaves the bin it had.
    }
}

void setprnorient(std::int16_t orientation)
{
    const bool known = orientation == printer::vbPRORPortrait || orientation == printer::vbPRORLandscape;
    printer::Printer().setOrientation(known ? int(orientation) : int(printer::vbPRORLandscape));
}

void setprnpaper(std::int16_t size)
{
    printer::Printer().setPaperSize(size);
}

QString getprnport()
{
    try {
        return printer::Printer().Port();
    } catch (const runtime::vberror &) {
        return QString();
    }
}

QString getprndriver()
{
    return printer::Printer().DriverName();
}

QString getprndevice()
{
    return printer::Printer().DeviceName();
}

// --- the common dialog and the print dialog -------------------------------------------

bool confirmreplace(const QString &path)
{
    const QString name = QFileInfo(files::mapPath(path)).fileName();
    const QString text = french()
        ? QStringLiteral("%1 existe déjà.\nVoulez-vous le remplacer ?").arg(name)
        : QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(name);
    const QString caption = french() ? QStringLiteral("Confirmer l'enregistrement") : QStringLiteral("Confirm Save As");
    return ui::MsgBox(text, ui::vbYesNo + ui::vbExclamation, caption) == ui::vbYes;
}

namespace {

// The save dialog. With the overwrite flag, choosing an existing file asks
// whether to replace it, and No shows the dialog again. The question is
// asked here, once the default extension is added, rather than by the
// dialog itself: the file that would be replaced is the one with the
// extension, and a scripted run gets the same question as a person. The
// proposed name is not asked about.
void showsave(ui::CommonDialog &dialog)
{
    const long flags = dialog.Flags;
    const bool ask = (flags & ui::cdlOFNOverwritePrompt) != 0;
    dialog.Flags = flags & ~long(ui::cdlOFNOverwritePrompt);
    for (;;) {
        const QString proposed = dialog.FileName;
        try {
            dialog.ShowSave();
        } catch (...) {
            dialog.Flags = flags;
            throw;
        }
        const QString chosen = dialog.FileName;
        const bool taken = !chosen.isEmpty() && chosen != proposed && QFileInfo(files::mapPath(chosen)).isFile();
        if (dialog.Cancelled || !ask || !taken || confirmreplace(chosen))
            break;
        dialog.FileName = proposed;
    }
    dialog.Flags = flags;
}

// The open or save dialog, its cancel error kept inside: true when it was
// cancelled.
bool showcancelled(ui::CommonDialog &dialog, bool save)
{
    try {
        if (save)
            showsave(dialog);
        else
            dialog.ShowOpen();
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::CommonDialogCancel)
            throw;
    }
    return dialog.Cancelled;
}

} // namespace

ui::Outcome filedialog(std::int16_t action, std::int32_t flags, const QString &title, const QString &filename,
                       const QString &filter, std::int16_t filterindex, const QString &defaultext,
                       const QString &initdir)
{
    if (action != 1 && action != 2)
        return ui::Outcome::answered;
    ui::CommonDialog &dialog = commondialog();
    dialog.DialogTitle = title;
    dialog.FileName = filename;
    dialog.Filter = filterforuser(filter);
    if (filterindex != 0)
        dialog.FilterIndex = filterindex;
    dialog.DefaultExt = defaultext;
    dialog.InitDir = initdir;
    // Flags set earlier stay in force when none are given.
    if (flags != 0)
        dialog.Flags = flags;
    if (showcancelled(dialog, action == 2))
        return ui::Outcome::cancelled;
    wrappers.dlgresult[1] = dialog.FileName;
    wrappers.dlgresult[2] = dialog.FileTitle;
    return ui::Outcome::answered;
}

void raiseoncancel(ui::Outcome outcome)
{
    if (outcome != ui::Outcome::answered)
        runtime::raise(runtime::err::CommonDialogCancel);
}

ui::Outcome fontdialog(std::int16_t action, const QString &name, std::int32_t flags, std::int16_t size,
                       std::int16_t smallest, std::int16_t largest)
{
    if (action != 4)
        return ui::Outcome::answered;
    ui::CommonDialog &dialog = commondialog();
    dialog.FontName = name;
    dialog.FontSize = size;
    dialog.Min = smallest;
    dialog.Max = largest;
    if (flags != 0)
        dialog.Flags = flags;
    // The about window leaves the shared control's CancelError on: its
    // error is this question's Cancel, told by the outcome.
    try {
        dialog.ShowFont();
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::CommonDialogCancel)
            throw;
    }
    wrappers.dlgresult[5] = dialog.FontName;
    wrappers.dlgresult[6] = runtime::CStr(float(dialog.FontSize));
    wrappers.dlgresult[7] = booleantext(dialog.FontBold);
    wrappers.dlgresult[8] = booleantext(dialog.FontItalic);
    return dialog.Cancelled ? ui::Outcome::cancelled : ui::Outcome::answered;
}

void setdlgfile(const QString &name)
{
    commondialog().FileName = name;
    wrappers.dlgresult[1] = name;
}

void setcancelerr(std::int16_t check, std::int16_t flag, const QString &kind)
{
    if (check != dialogcheck)
        return;
    ui::CommonDialog &dialog = isprint(kind) ? printdialog() : commondialog();
    dialog.CancelError = flag != 0;
}

void setdlgflags(std::int16_t check, std::int32_t flags, const QString &kind)
{
    if (check != dialogcheck)
        return;
    if (isprint(kind))
        printdialog().Flags = flags;
    else if (kind == QLatin1String("save"))
        commondialog().Flags = flags;
}

std::int32_t getdlgflags(std::int16_t check, std::int32_t mask, const QString &kind)
{
    if (check != dialogcheck || !isprint(kind))
        return 0;
    return std::int32_t(printdialog().Flags) & mask;
}

void setprndefault(std::int16_t check, std::int16_t flag)
{
    if (check != dialogcheck)
        return;
    try {
        printdialog().PrinterDefault = flag != 0;
    } catch (const runtime::vberror &) {
        // Whether the choice becomes the default printer is only a wish.
    }
}

// --- screen, clipboard, application, timers ---------------------------------------------

void setmousepointer(std::int16_t shape)
{
    ui::Screen::setMousePointer(shape);
}

QString getcliptext()
{
    return ui::Clipboard::GetText();
}

void setcliptext(const QString &text)
{
    ui::Clipboard::SetText(text);
}

void setapptitle(const QString &text)
{
    title() = text;
}

QString apptitle()
{
    return title();
}

void stoptimer(std::int16_t form)
{
    if (form == 1 || form == 8) {
        if (ui::Timer *timer = links.timer1(form))
            timer->setInterval(0);
        return;
    }
    const std::int16_t answer = messages::msgask(messages::msgtext(1160), ui::vbYesNoCancel + ui::vbCritical,
                                                 QStringLiteral("information"));
    if (answer != ui::vbYes)
        messages::markcancelled();
}

} // namespace shell
