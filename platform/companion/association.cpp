/*
 * Makes the running program the current user's default application for *.xy files.
 * associationdesfichiers1 writes a MIME package and a desktop entry below the user's data folder,
 * has the desktop's own tools take them in, then asks which application is now the default and
 * compares the answer. The steps depend on each other, so the first one that fails ends the run
 * with 0. Its cause stays in one static record, which associationfailure hands out as a copy.
 */
#include "platform/companion/association.h"

#include "platform/files/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace companion {

namespace {

// The same type is spelled out in mimePackage and in the MimeType line of desktopEntry; all three
// must change together.
QString mimetype()
{
    return QStringLiteral("application/x-quorel-xy");
}

// Serves as the file's name under applications, as the argument that sets the default and as the
// answer expected from the query.
QString desktopfile()
{
    return QStringLiteral("quorel.desktop");
}

// A tool that does not answer within this time has failed.
constexpr int ToolTimeoutMs = 30000;

AssociationFailure &failure()
{
    static AssociationFailure last;
    return last;
}

// Returns 0 so that a caller can record the failure and return it in one statement. An empty
// detail goes with a file that could not be written.
std::int16_t failed(const QString &what, const QString &detail)
{
    failure() = {what, detail};
    return 0;
}

// Runs a desktop tool found on the PATH with its arguments (no shell) and
// hands back its standard output; false, with the failure kept, when it is
// missing, does not end in time or ends with an error.
bool runtool(const QString &tool, const QStringList &arguments, QString &output)
{
    const QString found = QStandardPaths::findExecutable(tool);
    if (found.isEmpty()) {
        failed(tool, QStringLiteral("not installed"));
        return false;
    }
    QProcess process;
    process.start(found, arguments);
    // Starting and finishing each get the full time, so one tool can hold the caller for about
    // twice ToolTimeoutMs.
    if (!process.waitForStarted(ToolTimeoutMs) || !process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        // kill() does not wait for the end, so this lets the process go before its QProcess is
        // destroyed.
        process.waitForFinished();
        failed(tool, QStringLiteral("did not end"));
        return false;
    }
    output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // The tool's own error text is preferred, cut to 200 characters; a silent tool is reported
        // by its exit status.
        failed(tool, said.isEmpty() ? QStringLiteral("exit status %1").arg(process.exitCode()) : said.left(200));
        return false;
    }
    return true;
}

bool writeText(const QString &path, const QString &text)
{
    return files::writewholefile(path, text.toUtf8());
}

QString mimePackage()
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-quorel-xy\">\n"
        "    <comment>Quorel xy data set</comment>\n"
        "    <comment xml:lang=\"fr\">Fichier de données xy Quorel</comment>\n"
        "    <glob pattern=\"*.xy\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n");
}

QString desktopEntry(const QString &program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vemo-Quorel\n"
                          "Comment=Curves and the data behind them\n"
                          "Comment[fr]=Courbes et données\n"
                          "Exec=%1\n"
                          "MimeType=application/x-quorel-xy;\n"
                          "Terminal=false\n"
                          "Categories=Science;Math;\n")
        .arg(desktopExec(program));
}

} // namespace

QString userDataHome()
{
    // An empty variable counts as unset.
    const QByteArray chosen = qgetenv("XDG_DATA_HOME");
    if (!chosen.isEmpty())
        return QString::fromLocal8Bit(chosen);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString desktopExec(const QString &program)
{
    // Inside double quotes the format reserves ", `, $ and \, each escaped
    // with a backslash; "%" doubles.
    QString quoted;
    for (QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    // arg() fills in %1 only, so %f stays for the desktop to replace with the opened file. For
    // /opt/a$b%c the result is "/opt/a\$b%%c" %f.
    return QStringLiteral("\"%1\" %f").arg(quoted);
}

std::int16_t associationdesfichiers1()
{
    // Clears the cause left by an earlier run, so that after a success the record is empty.
    failure() = {};
    const QString home = userDataHome();
    const QString program = QCoreApplication::applicationFilePath();
    const QString package = home + QStringLiteral("/mime/packages/quorel-xy.xml");
    const QString entry = home + QStringLiteral("/applications/") + desktopfile();
    if (!writeText(package, mimePackage()))
        return failed(package, QString());
    if (!writeText(entry, desktopEntry(program)))
        return failed(entry, QString());
    QString answer;
    // The tool is given the folder above packages and reads the package from there, so the file
    // must be written first.
    if (!runtool(QStringLiteral("update-mime-database"), {home + QStringLiteral("/mime")}, answer))
        return 0;
    if (!runtool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), desktopfile(), mimetype()}, answer))
        return 0;
    if (!runtool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimetype()}, answer))
        return 0;
    // The output ends with a line break, hence the trimming. Another application's name in the
    // answer is kept as the failure's detail.
    if (answer.trimmed() != desktopfile())
        return failed(QStringLiteral("xdg-mime"), answer.trimmed().isEmpty() ? QStringLiteral("no default application")
                                                                          : answer.trimmed());
    return 1;
}

AssociationFailure associationfailure()
{
    return failure();
}

} // namespace companion
