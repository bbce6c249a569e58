#include "platform/companion/association.h"

#include "platform/files/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace companion {

namespace {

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
    return QStringLiteral("\"%1\" %f").arg(quoted);
}

std::int16_t associationdesfichiers1()
{
    const QString home = userDataHome();
    const QString program = QCoreApplication::applicationFilePath();
    const bool mime = writeText(home + QStringLiteral("/mime/packages/quorel-xy.xml"), mimePackage());
    const bool entry = writeText(home + QStringLiteral("/applications/quorel.desktop"), desktopEntry(program));
    return mime && entry ? 1 : 0;
}

} // namespace companion
