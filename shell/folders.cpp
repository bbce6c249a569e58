/*
 * Works out the folders the program uses, tests and makes them, and splits paths. A working folder
 * is read from the settings store by key through buffers.unpackbuf and written through
 * buffers.packbuf; getworkdir falls back on a folder under shell.docsdir when the stored one can't
 * be used. Failed tests and failed makes share one retry decision, which leaves the user's choice
 * in messages::ops.errchoice. What must last between calls is kept in the global folders, and
 * shell.docsdir and shell.tempdir must be set before the routines that read them run.
 */
#include "shell/folders.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/companion/folders.h"
#include "platform/companion/settings.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"
#include "shell/diagnostics.h"
#include "shell/feuille6.h"
#include "shell/links.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "shell/wrappers.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace shell {

namespace {


// The keys are also the numbers under which the settings store holds the folders, so 0, 1 and 7
// must stay as they are. Any other key gives an empty name, with which defworkdir would return the
// Documents folder and a trailing backslash.
QString kindfolder(int key)
{
    switch (key) {
    case 0:
        return QStringLiteral("xy_files");
    case 1:
        return QStringLiteral("img_files");
    case 7:
        return QStringLiteral("drawing_app");
    default:
        return {};
    }
}

// Windows texts use backslashes; a native path from a file dialog uses
// slashes: the last of either separates the last component.
int lastseparator(const QString &path)
{
    // Each search gives -1 when its separator is absent, so the result is -1 only for a path with
    // neither; getparent and stripfolders count on that.
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

// A text that starts with a slash is a native path and is closed with a slash, anything else with
// a backslash; an empty text becomes a single backslash.
QString withbackslash(QString folder)
{
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += folder.startsWith(u'/') ? u'/' : u'\\';
    return folder;
}

// The file-error decision of the folder routines: true to try again; false
// to stop (the caller's result then stands). The unrecoverable choice ends
// the program at once.
bool retryafter(const runtime::vberror &error, const QString &path, int &retries)
{
    using messages::ops;
    const int quiet = ops.quietfileerr == QLatin1String("1") ? 1 : 0;
    ops.errchoice = messages::fileerror(error, path, QString(), quiet);
    switch (ops.errchoice) {
    case messages::ChoiceRetry:
        // The caller keeps the counter across its loop, so after MaxRetries granted tries the next
        // retry choice gives false while errchoice still reads ChoiceRetry.
        return ++retries <= messages::MaxRetries;
    case messages::ChoiceGoOn:
        return false;
    case messages::ChoiceUnrecoverable:
        ui::MsgBox(QStringLiteral("Unrecoverable Error"));
        std::exit(1);
    default:
        ui::MsgBox(QStringLiteral("Unknown Error"));
        return false;
    }
}

void makeonefolder(const QString &path)
{
    files::MkDir(path);
}

} // namespace

QString productfolder()
{
    return QStringLiteral("Vemo-Quorel") + QStringLiteral("_") + QStringLiteral("c3.1.2");
}

QString specialdir(int csidl)
{
    switch (csidl) {
    case 5:
        return QStringLiteral("c:\\documents");
    case 26:
        return QStringLiteral("c:\\appdata\\roaming");
    case 28:
        return QStringLiteral("c:\\appdata\\local");
    case 35:
        return companion::sharedDataDir();
    default:
        return {};
    }
}

QString getwindir()
{
    return withbackslash(specialdir(28) + QStringLiteral("\\") + productfolder());
}

QString getsysdir()
{
    return withbackslash(companion::moduleDir());
}

QString getuserdir()
{
    return getwindir();
}

// getuserdir returns getwindir's text, so the two compare equal and the result is getwindir's
// folder.
QString getdatadir()
{
    const QString user = getuserdir();
    const QString windows = getwindir();
    return withbackslash(!user.isEmpty() && user != windows ? user : windows);
}

std::int16_t canwritedir(const QString &folder)
{
    const QString path = folder.trimmed();
    // A folder that isn't there gives 0 at once, without a question to the user, so maketempdirs
    // can go on to make it.
    if (!QFileInfo(files::mapPath(path)).isDir())
        return 0;
    int retries = 0;
    for (;;) {
        if (companion::folderWriteable(path))
            return -1;
        // The test answers only yes or no, so an error 75 is built by hand for the message;
        // nofile.txt just gives that message a path and isn't created here.
        const runtime::vberror refused(75);
        if (!retryafter(refused, path + QStringLiteral("\\nofile.txt"), retries))
            return 0;
    }
}

std::int16_t makedir(const QString &path)
{
    int retries = 0;
    for (;;) {
        try {
            makeonefolder(path);
            return 0;
        } catch (const runtime::vberror &error) {
            const std::int16_t code = error.number() == runtime::err::PermissionDenied ? 1 : error.number() == runtime::err::PathFileAccess ? 2 : 3;
            const bool again = retryafter(error, path, retries);
            // retryafter gives false both for going on and for used-up retries, so errchoice tells
            // them apart: going on returns 0 although the folder was not made, while used-up
            // retries return the code, such as 1 for error 70.
            if (messages::ops.errchoice == messages::ChoiceGoOn)
                return 0;
            if (!again)
                return code;
        }
    }
}

void maketempdirs(int mode)
{
    if (mode == 0) {
        std::int16_t made = 0;
        if (folders.tempok == 0) {
            if (canwritedir(QStringLiteral("c:\\temp")) == -1)
                folders.tempok = -1;
            else
                made = makedir(QStringLiteral("c:\\temp"));
        }
        std::int16_t work = 0;
        if (canwritedir(shell.tempdir) != -1)
            work = makedir(QStringLiteral("c:\\temp\\") + QStringLiteral("z312"));
        // makedir gives 0 to 3, so the sum is above 0 as soon as one of the two folders failed,
        // and a single message covers both.
        if (made + work > 0)
            messages::msgbox(0, messages::msgtext(1101), ui::vbInformation, QStringLiteral("information"));
    } else if (mode == 1) {
        folders.unpaireddir = shell.tempdir + QStringLiteral("\\unpaired");
        if (canwritedir(folders.unpaireddir) != -1)
            makedir(folders.unpaireddir);
    }
}

namespace {

bool holdssets(const QString &folder)
{
    return !QDir(files::mapPath(folder)).entryList({QStringLiteral("*.xy")}, QDir::Files).isEmpty();
}

// The data sets' folder before the user chose one: the default folder, new
// and empty at the first start, unless it holds sets; else the copies of
// the demonstration sets made for the user, so that a first File > Open
// starts where the user's sets are.
QString wheresetsare(const QString &folder)
{
    if (holdssets(folder))
        return folder;
    const QString demos = userfolders().docsdemo;
    return holdssets(demos) ? demos : folder;
}

} // namespace

QString defworkdir(const QString &name)
{
    const QString path = shell.docsdir + QStringLiteral("\\") + name;
    if (!files::exists(path)) {
        // The Documents folder itself may be new on this drive root.
        if (!files::exists(shell.docsdir))
            makedir(shell.docsdir);
        makedir(path);
    }
    return path;
}

bool isnetworkfolder(const QString &folder)
{
    return links.isremotefolder(folder);
}

QString getworkdir(int key)
{
    // The buffer is shared between reads, so it is emptied first and nothing of an earlier key can
    // be taken for this one's text.
    for (auto &code : buffers.unpackbuf)
        code = 0;
    folders.keydir.clear();
    std::int16_t value = 0;
    companion::readkey(0, std::int16_t(key), value, &buffers.unpackbuf[0]);
    const QString name = kindfolder(key);
    // The stored text as it is: on Linux a folder's letter case matters, so
    // only the message shows it in capitals.
    const QString stored = runtime::RTrim(unpacktext());
    folders.keydir = stored.toUpper();
    const bool writeable = companion::isdirectorywriteable(&buffers.unpackbuf[0]) == 1;

    if (!stored.isEmpty() && isnetworkfolder(stored)) {
        // The question is skipped only when this folder is the one in netdir and an answer stands.
        // netdir is set only after a yes for a writeable folder; a refused or unwriteable folder
        // is not remembered there, so it brings the question back at the next call.
        if (folders.keydir != folders.netdir || folders.netanswer == 0) {
            const int answer = messages::msgask(messages::msgtext(954), ui::vbYesNo + ui::vbQuestion,
                                                messages::msgtext(955));
            if (answer == ui::vbYes) {
                folders.netanswer = 6;
                if (writeable) {
                    folders.lastworkdir = stored;
                    folders.netdir = folders.keydir;
                } else {
                    folders.lastworkdir = defworkdir(name);
                }
            } else {
                folders.netanswer = 7;
                folders.lastworkdir = defworkdir(name);
            }
        } else {
            folders.lastworkdir = folders.netanswer == 6 ? stored : defworkdir(name);
        }
    } else {
        folders.lastworkdir = writeable ? stored : defworkdir(name);
    }
    // Only data sets with nothing stored may start in the demonstration folder; a stored choice
    // isn't replaced by it even when it holds no sets.
    if (key == 0 && stored.isEmpty())
        folders.lastworkdir = wheresetsare(folders.lastworkdir);
    aboutwindow().Dialogue1.InitDir = folders.lastworkdir;
    writediag(14, QStringLiteral("répertoire initial de  recherche : ") + folders.lastworkdir);
    return folders.lastworkdir;
}

void setworkdir(QString path, int key)
{
    // A file's path is cut to its folder before it is stored: c:\documents\xy_files\a.xy is kept
    // as c:\documents\xy_files.
    if (files::GetAttr(path) != files::vbDirectory)
        path = getparent(path);
    packtext(path);
    companion::writekey(0, std::int16_t(key), 0, &buffers.packbuf[0]);
}

void resetworkdir(const QString &word)
{
    try {
        int key = -1;
        QString text, title;
        if (word == QLatin1String("df")) {
            key = 0;
            text = messages::msgtext(1444) + QStringLiteral(" : data files xy");
            title = QStringLiteral("information");
        } else if (word == QLatin1String("im")) {
            key = 1;
            text = messages::msgtext(1444) + QStringLiteral(" : image files");
        } else if (word == QLatin1String("dr")) {
            key = 7;
            text = messages::msgtext(1444) + QStringLiteral(" : drawing files (bellows ...)");
        }
        if (key >= 0) {
            if (messages::msgask(text, ui::vbOKCancel + ui::vbInformation, title) == ui::vbCancel)
                return;
            // Only the text is stored, for "im" docsdir followed by \img_files. The folder itself
            // isn't made here; getworkdir does that through defworkdir when it finds the stored
            // one not writeable.
            packtext(shell.docsdir + QStringLiteral("\\") + kindfolder(key));
            // A key the store could not keep is no success to tell.
            if (companion::writekey(0, std::int16_t(key), 0, &buffers.packbuf[0]) == 0) {
                messages::msgbox(0, settingsunsavedtext(), ui::vbExclamation, messages::msgtext(11));
                return;
            }
        }
        messages::msgbox(0, messages::msgtext(1097), ui::vbQuestion, QStringLiteral("information"));
    } catch (const runtime::vberror &error) {
        messages::msgbox(0, error.description() + messages::ops.errwheretext, ui::vbCritical,
                         messages::msgtext(98));
    }
}

// Keeps the closing separator, unlike getparent: in c:\a\b.xy the name takes 4 of the 9
// characters, so the first 5, c:\a\, are returned, where getparent gives c:\a. Without a separator
// both give an empty text.
QString getfolder(const QString &path)
{
    return path.left(path.size() - stripfolders(path).size());
}

QString getparent(const QString &path)
{
    const int cut = lastseparator(path);
    return cut < 0 ? QString() : path.left(cut);
}

QString stripfolders(const QString &path)
{
    return path.mid(lastseparator(path) + 1);
}

QString filepart(const QString &path)
{
    return stripfolders(path);
}

} // namespace shell
