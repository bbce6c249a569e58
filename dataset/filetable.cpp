#include "dataset/filetable.h"

#include "dataset/replace.h"

#include "dataset/filechoice.h"
#include "dataset/records.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

#include <set>

namespace dataset {

namespace {

using runtime::vberror;
namespace err = runtime::err;

constexpr int LastNumber = 30;
// A failure that persists is retried this many times before the open is
// abandoned: the file-error dialogue answers "retry" for every error whose
// box offers only OK, and always in quiet mode.
constexpr int RetryLimit = 3;

std::set<int> &keptOpen()
{
    static std::set<int> numbers;
    return numbers;
}

bool refusedName(const QString &path)
{
    return path.contains(QChar(0)) || path.contains(QLatin1String("\"\\"));
}

// Read only (1) or read and write (-1).
int accessType(int ignorereadonly)
{
    return ignorereadonly == 0 && ds.readonly == 1 ? 1 : shell::shell.sharemode;
}

// The data files' read-only attribute refuses every open for writing, as on
// the platform the system was made for, whatever rights the process has.
void refuseReadOnlyFile(const QString &path)
{
    if (files::exists(path) && (files::GetAttr(path) & files::vbReadOnly))
        runtime::raise(err::PathFileAccess);
}

void openNumber(const QString &given, int fileno, files::Mode mode, int reclen, bool readOnly)
{
    // The data file this run read, even when another run put its own at
    // the name since.
    const QString path = followrewritten(given);
    if (fileno < 1 || fileno > LastNumber)
        runtime::raise(err::SubscriptOutOfRange);
    const bool random = mode == files::Mode::Random;
    if (random || mode == files::Mode::Binary) {
        if (!readOnly)
            refuseReadOnlyFile(path);
        files::Open(path, mode, fileno, random ? reclen : 0, files::Lock::Shared,
                    readOnly ? files::Access::Read : files::Access::ReadWrite);
        return;
    }
    if (mode != files::Mode::Input)
        refuseReadOnlyFile(path);
    files::Open(path, mode, fileno);
}

bool modeOf(const QString &letter, files::Mode &mode)
{
    static const struct {
        const char *letter;
        files::Mode mode;
    } modes[] = {{"r", files::Mode::Random}, {"b", files::Mode::Binary},
                 {"a", files::Mode::Append}, {"i", files::Mode::Input},
                 {"o", files::Mode::Output}};
    for (const auto &m : modes) {
        if (letter == QLatin1String(m.letter)) {
            mode = m.mode;
            return true;
        }
    }
    return false;
}

void record(int fileno)
{
    if (fileno >= 1 && fileno <= LastNumber)
        ds.opentable[fileno] = 1;
}

// Ends an open that cannot go on: the operation is abandoned.
int abandon(int number)
{
    messages::markcancelled();
    link::setfileerr();
    messages::abortop();
    return number;
}

// What the file-error dialogue decided for one failure: retry, or a result.
struct Decision {
    bool retry = false;
    int result = 0;
};

Decision askFileError(const vberror &e, const QString &path, const QString &shown, int &retries)
{
    const int choice = link::fileerror(e.number(), path, shown);
    link::seterrchoice(choice);
    switch (choice) {
    case 0:
        if (++retries <= RetryLimit)
            return {true, 0};
        return {false, abandon(e.number())};
    case 1:
        // "Go on": the number is not open, so it is not recorded, and the
        // caller's test of the file-error flag stops it from using it.
        link::setfileerr();
        return {false, e.number()};
    case 2:
        ui::MsgBox(QStringLiteral("Unrecoverable Error"));
        link::shutdown();
        return {false, abandon(e.number())};
    default:
        ui::MsgBox(QStringLiteral("Unknown Error"));
        return {false, abandon(e.number())};
    }
}

struct Member {
    int number;
    QString path;
    files::Mode mode;
    int reclen;
};

} // namespace

int openfile(int errmode, const QString &path, int fileno, const QString &mode, int reclen,
             int ignorereadonly)
{
    const bool readOnly = accessType(ignorereadonly) == 1;
    if (refusedName(path)) {
        ui::MsgBox(QStringLiteral("nom de fichier incorrect dans : ") + path, ui::vbCritical,
                   messages::msgtext(98));
        link::setfileerr();
        return OpenRefusedName;
    }
    files::Mode fileMode{};
    if (!modeOf(mode, fileMode))
        return OpenBadMode;
    int retries = 0;
    for (;;) {
        try {
            openNumber(path, fileno, fileMode, reclen, readOnly);
            record(fileno);
            return OpenDone;
        } catch (const vberror &e) {
            if (errmode > 0)
                throw;
            if (e.number() == err::FileAlreadyOpen && files::isOpen(fileno)) {
                record(fileno);
                return OpenDone;
            }
            if (errmode < 0)
                return e.number();
            // The box names the path itself: the user knows the file by the
            // path typed or chosen, not by the kind of file it is to us.
            const Decision d = askFileError(e, path, QString(), retries);
            if (!d.retry)
                return d.result;
        }
    }
}

int openset(int errmode, const QString &mask, int reclen4)
{
    const Member members[] = {
        {1, ds.datafile, files::Mode::Binary, 0},
        {2, ds.setfile2, files::Mode::Random, curverec::length},
        {3, ds.setfile3, files::Mode::Random, generalrec::length},
        {4, ds.setfile4, files::Mode::Random, reclen4},
        {5, ds.setfile5, files::Mode::Random, tuningrec::length},
        {7, ds.setfile7, files::Mode::Random, weightrec::length},
    };
    int result = 0;
    for (int i = 0; i < 6; ++i) {
        if (mask.mid(i, 1) != QLatin1String("1"))
            continue;
        const Member &m = members[i];
        const bool readOnly = shell::shell.sharemode == 1 || (m.number == 1 && ds.readonly == 1);
        int retries = 0;
        for (;;) {
            try {
                openNumber(m.path, m.number, m.mode, m.reclen, readOnly);
                record(m.number);
                break;
            } catch (const vberror &e) {
                if (errmode != 0)
                    throw;
                if (e.number() == err::FileAlreadyOpen && files::isOpen(m.number)) {
                    record(m.number);
                    break;
                }
                const Decision d = askFileError(e, m.path, QStringLiteral("datafiles"), retries);
                if (d.retry)
                    continue;
                if (messages::cancelled())
                    return d.result;
                result = d.result;
                break;
            }
        }
    }
    return result;
}

void closefile(int fileno)
{
    try {
        if (fileno != 0) {
            files::Close(fileno);
            if (fileno >= 1 && fileno <= LastNumber)
                ds.opentable[fileno] = 0;
            return;
        }
        for (int n = 1; n <= files::MaxFileNumber; ++n) {
            if (keptOpen().count(n) == 0)
                files::Close(n);
        }
        for (int n = 1; n <= LastNumber; ++n) {
            if (keptOpen().count(n) == 0)
                ds.opentable[n] = 0;
        }
    } catch (const vberror &e) {
        if (e.number() == err::SubscriptOutOfRange)
            return;
        const QString text = e.description() + QStringLiteral(" ; ") + messages::msgtext(101);
        if (link::msgask(text, ui::vbYesNo + ui::vbCritical, messages::msgtext(98)) != ui::vbYes)
            messages::setcancel();
    }
}

void keepopen(int fileno, bool keep)
{
    if (keep)
        keptOpen().insert(fileno);
    else
        keptOpen().erase(fileno);
}

void killset()
{
    closefile(0);
    ds.datafile.clear();
    // A member the set never wrote is not there to delete: passing over it
    // is what the caller's handler would do, without ending the caller's
    // work at the first missing member.
    for (QString *path : {&ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5, &ds.setfile7}) {
        if (path->isEmpty())
            continue;
        if (files::exists(*path))
            files::killFile(*path);
        path->clear();
    }
}

int testopen(const QString &path)
{
    const int n = files::FreeFile();
    const int result = openfile(-2, path, n, QStringLiteral("i"), 0, 0);
    closefile(n);
    return result;
}

int fileexists(const QString &path)
{
    const int n = files::FreeFile();
    try {
        openfile(2, path, n, QStringLiteral("i"), 0, 0);
        closefile(n);
        return -1;
    } catch (const vberror &e) {
        closefile(n);
        if (e.number() == err::FileNotFound || e.number() == err::PathNotFound)
            return 0;
        if (link::fileerror(e.number(), path, QStringLiteral("testfile")) == 2) {
            ui::MsgBox(QStringLiteral("Unrecoverable Error"));
            link::shutdown();
        }
        return 0;
    }
}

void setdirty(int member, int value)
{
    ds.dirtyflags[member] = static_cast<std::int16_t>(value);
    if (value == -1) {
        ds.modified = 1;
        link::majsavemnu(-1);
    }
}

bool anydirty(int from, int to)
{
    for (int i = from; i <= to; ++i) {
        if (ds.dirtyflags[i] != 0)
            return true;
    }
    return false;
}

std::int16_t commentreclenFor(const QString &extcomments)
{
    return extcomments == QLatin1String("1") ? commentxrec::length : commentrec::length;
}

} // namespace dataset
