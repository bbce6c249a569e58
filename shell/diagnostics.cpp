#include "shell/diagnostics.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/files/fullwrite.h"
#include "platform/files/fs.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <utility>
#include <vector>

namespace shell {

namespace {

enum class Opening { New, Append, KeptOrNew, Separated };

struct Channel {
    const char *name;
    const char *extension;
    Opening opening;
};

// One row per channel, in channel order.
const Channel channels[LastChannel + 1] = {
    {"control", ".doc", Opening::New},
    {"image1", ".doc", Opening::Append},
    {"faba", ".txt", Opening::Append},
    {"dbgmdl", ".doc", Opening::Append},
    {"gradu", ".doc", Opening::KeptOrNew},
    {"image2", ".doc", Opening::Append},
    {"graphisme", ".doc", Opening::KeptOrNew},
    {"curxy", ".doc", Opening::KeptOrNew},
    {"paramfiles", ".txt", Opening::KeptOrNew},
    {"balgappli", ".txt", Opening::KeptOrNew},
    {"statistics", ".txt", Opening::Separated},
    {"prngrf", ".txt", Opening::Separated},
    {"prnclass", ".doc", Opening::KeptOrNew},
    {"f1image", ".doc", Opening::KeptOrNew},
    {"extenduser", ".doc", Opening::KeptOrNew},
};

int filenumber(int channel)
{
    return diag.diagtab[1][channel] != 0 ? diag.diagtab[1][channel] : 15 + channel;
}

QString defaultpath(int channel, const QString &name)
{
    const Channel &row = channels[channel];
    QString file = QString::fromLatin1(row.name);
    if (channel == 0 || channel == 7)
        file += name;
    else if (channel == 3)
        file += QString::number(diag.dbgmdlno);
    file += QString::fromLatin1(row.extension);
    // The catalogue of data files writes beside the process, as it always did.
    if (channel == 8)
        return file;
    return shell.tempdir + QStringLiteral("\\") + file;
}

// The run-time error box of the channels: Yes goes on, No abandons the
// operation. The box's answer is the caller's only concern.
void reporterror(const runtime::vberror &error)
{
    messages::ErrorScope scope(messages::HandlerForm::Continue);
    scope.step([&] { throw error; });
}

void writeline(int channel, const QString &text)
{
    files::Print(filenumber(channel), text);
}

} // namespace

void initdiag()
{
    for (int c = 0; c <= LastChannel; ++c) {
        diag.diagtab[1][c] = std::int16_t(15 + c);
        diag.diagtab[2][c] = 0;
        diag.diagtab[3][c] = 0;
        diag.diagname[c].clear();
        diag.diagfresh[c] = false;
    }
}

QString diagpath(std::int16_t channel, const QString &name)
{
    const Opening opening = channels[channel].opening;
    const bool keeps = opening == Opening::KeptOrNew || opening == Opening::Separated;
    if (keeps && !diag.diagname[channel].isEmpty())
        return diag.diagname[channel];
    return defaultpath(channel, name);
}

namespace {

// Opens (or reopens) the channel's file and writes its header; false when
// the file could not be opened.
bool openchannel(std::int16_t channel, const QString &name)
{
    const int number = filenumber(channel);
    files::Close(number);
    diag.diagtab[2][channel] = 0;

    const Opening opening = channels[channel].opening;
    const bool kept = !diag.diagname[channel].isEmpty();
    const QString path = diagpath(channel, name);
    bool append = opening == Opening::Append || (opening == Opening::KeptOrNew && kept);
    bool continued = false;
    if (opening == Opening::Separated && files::exists(path)) {
        append = true;
        continued = true;
    }
    const bool fresh = diag.diagfresh[channel];
    if (fresh)
        append = continued = false;
    try {
        // A report that starts afresh is written where it stands, after the
        // old one goes: a report is no data to keep, and a file put in the
        // old one's place at its close would wait for the disk at every
        // start. Only a file named afresh keeps the old one whole.
        if (!append && !fresh && files::exists(path))
            files::killFile(path);
        files::Open(path, fresh ? files::Mode::Output : files::Mode::Append, number);
    } catch (const runtime::vberror &error) {
        // An open number is simply reused; a file that cannot be opened
        // leaves the channel closed for writediag to count.
        if (error.number() != runtime::err::FileAlreadyOpen)
            return false;
    }
    diag.diagtab[2][channel] = 1;
    diag.diagname[channel] = path;
    diag.diagfresh[channel] = false;
    if (channel == 1)
        diag.diagopen = 1;
    if (channel == 2)
        diag.fabafile = path;
    try {
        if (continued) {
            writeline(channel, QString());
            writeline(channel, QStringLiteral("#~").repeated(32));
            writeline(channel, QStringLiteral("#~").repeated(32));
            writeline(channel, QString());
        }
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale = QLocale::system();
        writeline(channel, locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(",")
                               + locale.toString(now.time(), QLocale::LongFormat));
    } catch (const runtime::vberror &error) {
        reporterror(error);
    }
    return true;
}

} // namespace

std::int16_t opendiag(std::int16_t channel, const QString &name)
{
    if (channel < 0 || channel > LastChannel)
        return 0;
    // A failed open sets the operation's file-error flag, as any failed open
    // does, so that a module that opens its channel itself can give up.
    if (!openchannel(channel, name))
        messages::ops.fileerr = QStringLiteral("O");
    return 0;
}

void writediag(std::int16_t channel, const QString &text)
{
    if (channel < 0 || channel > LastChannel)
        return;
    if (!files::isOpen(filenumber(channel))) {
        // The writer's own failures are counted here; the operation's
        // file-error flag stays as it was.
        if (!openchannel(channel, QString())) {
            if (diag.diagtab[3][channel] == 0)
                messages::msgbox(0, messages::msgtext(1466) + QString::number(channel), ui::vbCritical,
                                 messages::msgtext(98));
            ++diag.diagtab[3][channel];
            return;
        }
    }
    try {
        writeline(channel, text);
    } catch (const runtime::vberror &error) {
        reporterror(error);
    }
}

void newdiag(std::int16_t channel, const QString &path)
{
    if (channel < 0 || channel > LastChannel)
        return;
    files::Close(filenumber(channel));
    diag.diagtab[2][channel] = 0;
    diag.diagtab[3][channel] = 0;
    diag.diagname[channel] = path;
    // The file starts afresh, but the old one goes only when the new one,
    // complete, is renamed over it at the channel's close: a run cut short
    // leaves the old report whole.
    diag.diagfresh[channel] = true;
}

void markdiagclosed()
{
    for (int c = 0; c <= LastChannel; ++c)
        diag.diagtab[2][c] = 0;
    diag.diagopen = 0;
}

void writelog(const QString &, const QString &)
{
}

} // namespace shell

namespace shell {

namespace {

struct SetAsideLine {
    QString path;
    int line;
    QString text;
};

struct StoreTroubleNote {
    QString path;
    companion::StoreTrouble trouble;
};

// What the settings store reported and the user has not been told yet, and
// whether start-up has told it once: a trouble found later (a file made
// read-only while the program runs) is told when it is found.
struct SettingsNotes {
    std::vector<SetAsideLine> lines;
    std::vector<StoreTroubleNote> troubles;
    bool toldonce = false;
};

SettingsNotes &settingsnotes()
{
    static SettingsNotes notes;
    return notes;
}

// The most of a line's text the box shows: a line typed by hand is short,
// a damaged one may be anything.
constexpr int ShownLineText = 80;

QString damagetext(const std::vector<SetAsideLine> &lines)
{
    const bool fr = french();
    const bool one = lines.size() == 1;
    const QString count = QString::number(lines.size());
    QString text = (fr ? QString::fromUtf8("Le fichier des réglages ") : QStringLiteral("The settings file "))
                   + lines.front().path;
    if (fr)
        text += one ? QString::fromUtf8(" contient une ligne illisible : elle a été mise de côté et "
                                        "conservée telle quelle, les autres réglages sont gardés.")
                    : QString::fromUtf8(" contient ") + count
                          + QString::fromUtf8(" lignes illisibles : elles ont été mises de côté et "
                                              "conservées telles quelles, les autres réglages sont gardés.");
    else
        text += one ? QStringLiteral(" holds a line that cannot be read : it was set aside and kept "
                                     "as it stands, the other settings are kept.")
                    : QStringLiteral(" holds ") + count
                          + QStringLiteral(" lines that cannot be read : they were set aside and kept "
                                           "as they stand, the other settings are kept.");
    for (const SetAsideLine &l : lines) {
        text += shell.nl + (fr ? QStringLiteral("ligne ") : QStringLiteral("line ")) + QString::number(l.line)
                + QStringLiteral(" : ") + l.text.left(ShownLineText);
    }
    return text;
}

// Why a rewrite of the settings file failed, and what it needed when the
// disk was full: the file keeps what it held.
QString unwrittentext(const QString &path)
{
    const bool fr = french();
    const bool full = files::lastfullfile() == QFileInfo(path).absoluteFilePath() && files::lastfullwrite() >= 0;
    if (full)
        return fr ? QString::fromUtf8(" n'a pas pu être écrit, le disque est plein (l'écriture demandait %1 octets) : "
                                      "il garde les réglages qu'il avait, ceux de cette session sont perdus.")
                        .arg(files::lastfullwrite())
                  : QStringLiteral(" could not be written, the disk is full (the write needed %1 bytes) : it keeps "
                                   "the settings it held, those of this run are lost.")
                        .arg(files::lastfullwrite());
    return fr ? QString::fromUtf8(" n'a pas pu être écrit : il garde les réglages qu'il avait, ceux de cette "
                                  "session sont perdus.")
              : QStringLiteral(" could not be written : it keeps the settings it held, those of this run are lost.");
}

QString troubletext(const StoreTroubleNote &note)
{
    const bool fr = french();
    const QString file = (fr ? QString::fromUtf8("Le fichier des réglages ") : QStringLiteral("The settings file "))
                         + note.path;
    if (note.trouble == companion::StoreTrouble::Unreadable)
        return file
               + (fr ? QString::fromUtf8(" ne peut pas être lu : le programme démarre avec ses réglages par "
                                         "défaut et laisse ce fichier tel quel, les réglages de cette "
                                         "session ne seront pas enregistrés.")
                     : QStringLiteral(" cannot be read : the program starts with its default settings and "
                                      "leaves that file as it is, the settings of this run will not be saved."));
    if (note.trouble == companion::StoreTrouble::Unwritten)
        return file + unwrittentext(note.path);
    return file
           + (fr ? QString::fromUtf8(" est en lecture seule : les réglages de cette session ne peuvent pas "
                                     "être enregistrés.")
                 : QStringLiteral(" is read-only : the settings of this run cannot be saved."));
}

} // namespace

void damagedsettingsline(const QString &path, int line, const QString &text)
{
    settingsnotes().lines.push_back({path, line, text});
}

void settingstrouble(const QString &path, companion::StoreTrouble trouble)
{
    SettingsNotes &notes = settingsnotes();
    notes.troubles.push_back({path, trouble});
    if (notes.toldonce)
        tellsettingsdamage();
}

QString settingsunsavedtext()
{
    return troubletext({companion::settingsPath(), companion::lastunsaved()});
}

void tellsettingsdamage()
{
    SettingsNotes &notes = settingsnotes();
    notes.toldonce = true;
    // The notes are taken first: a box may itself read the settings.
    const std::vector<StoreTroubleNote> troubles = std::exchange(notes.troubles, {});
    const std::vector<SetAsideLine> lines = std::exchange(notes.lines, {});
    for (const StoreTroubleNote &note : troubles)
        messages::msgbox(0, troubletext(note), ui::vbExclamation, messages::msgtext(11));
    if (!lines.empty())
        messages::msgbox(0, damagetext(lines), ui::vbExclamation, messages::msgtext(11));
}

} // namespace shell
