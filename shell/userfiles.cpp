#include "shell/userfiles.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/ui/dialogs.h"
#include "shell/diagnostics.h"
#include "shell/folders.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

using messages::msgtext;

bool fileexists(const QString &path)
{
    return files::exists(path);
}

// A source folder is used when it exists and can be listed; an installed
// program's shared folder is read-only, so writeability is no test of it.
bool sourceexists(const QString &folder)
{
    const QFileInfo info(files::mapPath(folder));
    return info.isDir() && info.isReadable();
}

// Creates a folder and the parents it lacks, one level at a time.
void makefolders(const QString &path)
{
    if (canwritedir(path) == -1)
        return;
    const QString parent = getparent(path);
    if (!parent.isEmpty() && !parent.endsWith(u':') && !files::exists(parent))
        makefolders(parent);
    if (!files::exists(path))
        makedir(path);
}

QString joined(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder + name;
    return folder + (folder.startsWith(u'/') ? u'/' : u'\\') + name;
}

// The ordinary files of a source folder.
QStringList listfiles(const QString &folder)
{
    return QDir(files::mapPath(folder)).entryList(QDir::Files, QDir::Name);
}

// A failed step of the check asks whether to go on: false ends the check.
bool goon(const runtime::vberror &error)
{
    const QString text = error.description() + messages::ops.errwheretext + QStringLiteral(" ; ") + msgtext(101);
    return messages::msgask(text, ui::vbYesNo + ui::vbCritical, msgtext(98)) == ui::vbYes;
}

} // namespace

bool cutcopy(const QString &source, const QString &destination)
{
    QFile from(files::mapPath(source));
    QFile to(files::mapPath(destination));
    const QFileInfo fromInfo(from), toInfo(to);
    if (toInfo.size() >= fromInfo.size() || toInfo.lastModified() != fromInfo.lastModified())
        return false;
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kept = to.readAll();
    return from.read(kept.size()) == kept;
}

namespace {

// Copies name from source to target unless the target has it whole; true
// when the check may go on. The copies do not wait for the disk: they are
// the installed files again, and a copy that a power loss cut short still
// bears its source's time, so that the next start makes it again.
bool copyonce(const QString &source, const QString &target, const QString &name)
{
    const QString destination = joined(target, name);
    try {
        if (fileexists(destination) && !cutcopy(joined(source, name), destination)) {
            writediag(14, QStringLiteral("file already there : ") + destination);
        } else {
            files::FileCopy(joined(source, name), destination, files::DiskSync::Skip);
            writediag(14, QStringLiteral("file copied : ") + destination);
        }
    } catch (const runtime::vberror &error) {
        return goon(error);
    }
    return true;
}

class Check {
public:
    bool lacking = false;  // message 1478 was shown in this run
    int summary = 0;

    void reportlacking()
    {
        if (lacking)
            return;
        lacking = true;
        messages::msgbox(0, msgtext(1478), ui::vbInformation, msgtext(11));
    }
};

// One block of the set-up (its diagnostic line named block): every file of
// source copied into each of targets, once the folders are made. A missing
// source is reported lacking; a block that copied nothing adds bit to the
// summary. False when a copy failed and the set-up stops.
bool copyblock(Check &check, const char *block, int bit, const QString &source, const QStringList &folders,
               const char *what, const QStringList &targets)
{
    writediag(14, QString::fromLatin1(block));
    int count = 0;
    if (sourceexists(source)) {
        for (const QString &folder : folders)
            makefolders(folder);
        writediag(14, QStringLiteral("copying ") + QLatin1String(what) + QStringLiteral(" files to : ") + targets.first());
        for (const QString &name : listfiles(source)) {
            for (const QString &target : targets)
                if (!copyonce(source, target, name))
                    return false;
            ++count;
        }
    } else {
        writediag(14, QStringLiteral("not existing directory : ") + source);
        check.reportlacking();
    }
    if (count == 0)
        check.summary += bit;
    return true;
}

} // namespace

std::int16_t checkcompanions()
{
    std::int16_t problems = 0;
    try {
        shell.sysdir = getsysdir();
        if (!fileexists(shell.sysdir + QStringLiteral("wolpa6.dll"))) {
            ui::MsgBox(QStringLiteral("Le fichier 'wolpa6.dll' doit être présent dans le répertoire : ") + shell.sysdir
                           + QStringLiteral("\r\n") + msgtext(1070),
                       ui::vbCritical, QStringLiteral("information"));
            problems = 2;
        }
        if (!fileexists(shell.sysdir + QStringLiteral("korvin6a.dll"))) {
            ui::MsgBox(QStringLiteral("Le répertoire systême : ") + shell.sysdir
                           + QStringLiteral(" ne contient pas le fichier 'korvin6a.dll', veuillez corriger cette "
                                            "anomalie ou réinstaller le programme"),
                       ui::vbCritical, QStringLiteral("information"));
            ++problems;
        }
        userfiles.noprndlg = fileexists(shell.sysdir + QStringLiteral("vbprndlg.dll")) ? QStringLiteral("N")
                                                                                        : QStringLiteral("O");
    } catch (const runtime::vberror &) {
        if (problems == 0)
            ui::MsgBox(msgtext(1324), ui::vbCritical, msgtext(1325));
        return std::int16_t(problems + 1);
    }
    return problems;
}

UserFolders userfolders()
{
    UserFolders f;
    f.user = specialdir(28) + QStringLiteral("\\") + productfolder();
    f.shared = specialdir(35);
    f.userdemo = f.user + QStringLiteral("\\demo_files");
    f.documents = specialdir(5) + QStringLiteral("\\") + productfolder();
    f.docsdemo = f.documents + QStringLiteral("\\demo_files");
    f.usertables = f.user + QStringLiteral("\\stat_tables");
    f.demosource = joined(f.shared, QStringLiteral("demo_files"));
    f.tablesource = joined(f.shared, QStringLiteral("stat_tables"));
    return f;
}

QStringList standarduserfiles()
{
    return {QStringLiteral("inf2.gif"), QStringLiteral("inf3.gif"), QStringLiteral("vemo-qua.rtf"),
            QStringLiteral("vemo-quf.rtf")};
}

QString cutnul(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.endsWith(QChar(0)))
        return {};
    return trimmed.left(trimmed.size() - 1);
}

QString boolword(std::int16_t flag)
{
    return flag != 0 ? QStringLiteral("true") : QStringLiteral("false");
}

void extendtouser(std::int16_t standard, std::int16_t demos, std::int16_t tables)
{
    messages::ops.quietfileerr = QStringLiteral("1");
    opendiag(14, QString());
    writediag(14, QStringLiteral("extendtouser called with : ") + boolword(standard) + QStringLiteral(", ")
                      + boolword(demos) + QStringLiteral(", ") + boolword(tables));
    UserFolders f = userfolders();
    writediag(14, QStringLiteral("dirpath2b (1° location (unchecked) of demo_files) : ") + f.demosource);
    writediag(14, QStringLiteral("dirpath2c (1° location (unchecked) of stat_files) : ") + f.tablesource);

    // The program's own folder is the second place of the sources.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    writediag(14, QStringLiteral("ligne de commande abrégée (path de l'exe) : ") + program);
    if (!sourceexists(f.demosource) && !program.isEmpty()) {
        f.demosource = joined(program, QStringLiteral("demo_files"));
        writediag(14, QStringLiteral("dirpath2b renamed (by left) to :") + f.demosource);
    }
    if (!sourceexists(f.tablesource) && !program.isEmpty()) {
        f.tablesource = joined(program, QStringLiteral("stat_tables"));
        writediag(14, QStringLiteral("dirpath2c renamed (by left) to :") + f.tablesource);
    }
    writediag(14, QStringLiteral("dirpath2b (2° location (unchecked) of demo_files) : ") + f.demosource);
    writediag(14, QStringLiteral("dirpath2c (2° location (unchecked) of stat_files) : ") + f.tablesource);

    Check check;
    try {
        if (standard != 0) {
            writediag(14, QStringLiteral("bloc pa"));
            int count = 0;
            makefolders(f.user);
            if (sourceexists(f.shared)) {
                for (const QString &name : standarduserfiles()) {
                    if (!fileexists(joined(f.shared, name))) {
                        writediag(14, QStringLiteral("not existing file : ") + joined(f.shared, name));
                        continue;
                    }
                    if (!copyonce(f.shared, f.user, name))
                        return;
                    ++count;
                }
            } else {
                writediag(14, QStringLiteral("not existing directory : ") + f.shared);
                messages::msgbox(0, msgtext(1477), ui::vbInformation, msgtext(11));
            }
            if (count == 0)
                check.summary += 1;
        }
        if (demos != 0
            && !copyblock(check, "bloc pb", 2, f.demosource, {f.user, f.userdemo, f.documents, f.docsdemo}, "model",
                          {f.userdemo, f.docsdemo}))
            return;
        if (tables != 0
            && !copyblock(check, "bloc pc", 4, f.tablesource, {f.user, f.usertables}, "stat", {f.usertables}))
            return;
    } catch (const runtime::vberror &error) {
        if (!goon(error))
            return;
    }

    QStringList lines;
    if (check.summary & 1)
        lines << msgtext(1480);
    if (check.summary & 2)
        lines << msgtext(1481);
    if (check.summary & 4)
        lines << msgtext(1482);
    if (!lines.isEmpty())
        messages::msgbox(0, lines.join(shell.nl), ui::vbInformation, msgtext(11));
}

} // namespace shell
