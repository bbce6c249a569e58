#include "dataset/backup.h"

#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

namespace dataset {

namespace {

using runtime::vberror;
namespace err = runtime::err;

const QString info = QStringLiteral("information");

bool asksFirst(const QString &word)
{
    static const char *words[] = {"traitementmono", "traitementmulti", "suppression", "ajout",
                                  "détection", "grillesup", "grill_addpnt", "symxy"};
    for (const char *w : words) {
        if (word == QString::fromUtf8(w))
            return true;
    }
    return false;
}

// The folder the copies go to: the data file's own, so that the copies of
// sets in different folders never meet.
QString backupFolder()
{
    const int cut = std::max(ds.datafile.lastIndexOf(QLatin1Char('\\')),
                             ds.datafile.lastIndexOf(QLatin1Char('/')));
    return ds.datafile.left(cut + 1);
}

enum class OldCopy { replaced, kept, stop };

// An older copy of that name: replaced when it can be written, kept (a new
// prefix is needed) when it is read-only.
OldCopy replaceOldCopy(const QString &candidate)
{
    try {
        openfile(1, candidate, 1, QStringLiteral("b"), 0, 1);
        const QByteArray first = files::Get(1, 1, 1);
        files::Put(1, 1, first);
        closefile(0);
        files::killFile(candidate);
        return OldCopy::replaced;
    } catch (const vberror &e) {
        closefile(0);
        switch (e.number()) {
        case err::FileAlreadyOpen:
            return OldCopy::replaced;
        case err::PermissionDenied:
        case err::PathFileAccess:
        case err::PathNotFound:
            return OldCopy::kept;
        default:
            break;
        }
        const QString text = messages::msgtext(530) + shell::shell.nl + messages::msgtext(101);
        if (link::msgask(text, ui::vbYesNo + ui::vbQuestion, info) == ui::vbYes)
            return OldCopy::replaced;
        messages::markcancelled();
        return OldCopy::stop;
    }
}

void saveChangedMembers()
{
    closefile(0);
    for (int member : {2, 3, 4, 5}) {
        if (ds.dirtyflags[member] != 0) {
            saveset();
            break;
        }
    }
    closefile(0);
}

} // namespace

bool choosebackedup()
{
    choosefile();
    if (messages::testflag(1) != 0)
        return false;
    if (keptset()) {
        // A Cancel there ends the module, as it does for a set chosen anew.
        if (backupdata() == ui::Outcome::cancelled)
            messages::setcancel();
    }
    return messages::testflag(1) == 0;
}

ui::Outcome backupdata()
{
    ds.backupabort.clear();
    const QString word = link::modword();
    if (asksFirst(word)) {
        const QString text = messages::msgtext(23) + QStringLiteral(".") + shell::shell.nl
            + messages::msgtext(1310);
        const QString title = ds.backupname.isEmpty() ? info : ds.backupname;
        const int answer = link::msgask(text, ui::vbYesNoCancel + ui::vbQuestion, title);
        if (answer != ui::vbYes) {
            if (answer == ui::vbCancel)
                ds.backupabort = QStringLiteral("op1");
            saveset();
            closefile(0);
            return answer == ui::vbCancel ? ui::Outcome::cancelled : ui::Outcome::answered;
        }
    } else if (word == QLatin1String("liaison")) {
        link::msgbox(0, messages::msgtext(511), ui::vbInformation, messages::msgtext(512));
    } else {
        return ui::Outcome::answered;
    }
    if (ds.setname.isEmpty())
        ds.setname = ds.settitle;
    // The copy carries the whole name of the set: two sets of one folder
    // whose names differ only in their first two letters keep apart.
    const QString namePart = ds.setname;
    QString prefix = QStringLiteral("&#");
    int replacements = 0;
    QString candidate;
    for (;;) {
        candidate = backupFolder() + prefix + namePart;
        if (!files::exists(candidate))
            break;
        const OldCopy old = replaceOldCopy(candidate);
        // No to replacing an old copy cancels the operation.
        if (old == OldCopy::stop)
            return ui::Outcome::cancelled;
        if (old == OldCopy::replaced)
            break;
        ++replacements;
        prefix = runtime::Chr(64 + replacements) + QStringLiteral("#");
        link::msgbox(0, messages::msgtext(901), ui::vbInformation, info);
    }
    saveChangedMembers();
    files::FileCopy(ds.datafile, candidate);
    files::SetAttr(candidate, files::vbReadOnly);
    return ui::Outcome::answered;
}

void cleartag()
{
    ds.generalbuf.tag = QStringLiteral("00000");
}

} // namespace dataset
