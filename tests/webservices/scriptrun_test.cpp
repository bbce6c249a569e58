// The web-service parameters set through the program's menu: quorel runs as
// a child with a settings file whose first demonstration endpoint is the
// loopback server's WSDL, a script connects, types a user and a password,
// copies the parameters and saves them into a ".soa" file.
#include "platform/companion/settings.h"
#include "tests/common/loopback.h"
#include "tests/common/testenv.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int greenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x00FF00)
                ++count;
    return count;
}

} // namespace

TEST(SoapScriptRun, ParametersSetThroughTheMenuAreSavedWithoutThePassword)
{
    testenv::LoopbackServer server;
    server.serve("/calc.wsdl", {readAll(testenv::dataPath(QStringLiteral("webservices/calculator.wsdl")))});
    QTemporaryDir work;
    QTemporaryDir scripts;
    ASSERT_TRUE(work.isValid() && scripts.isValid());
    const QString settings = work.filePath(QStringLiteral("settings"));
    const QByteArray previous = qgetenv("QUOREL_SETTINGS");
    qputenv("QUOREL_SETTINGS", settings.toLocal8Bit());
    companion::writeKey(9, 0, server.url(QStringLiteral("/calc.wsdl")));
    qputenv("QUOREL_SETTINGS", previous);
    const QString soa = work.filePath(QStringLiteral("params.soa"));
    {
        QFile empty(soa);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const QString password = QStringLiteral("pw-SECRET-42");
    const QString snap = work.filePath(QStringLiteral("connected.png"));
    QFile script(scripts.filePath(QStringLiteral("soap.txt")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Text));
    const QStringList lines{
        QStringLiteral("box ok"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.wsparam1"),
        QStringLiteral("# the presentation, then No to the parameter file"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("type Feuille3.Texte2 n"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("box ok"),
        QStringLiteral("click feuille12.command10"),
        QStringLiteral("input 1"),
        QStringLiteral("box ok"),
        QStringLiteral("click feuille12.Command5"),
        QStringLiteral("snap feuille12 ") + snap,
        QStringLiteral("type feuille12.Text1(0) alice"),
        QStringLiteral("type feuille12.Text1(1) ") + password,
        QStringLiteral("click feuille12.Command4"),
        QStringLiteral("click feuille12.Command1"),
        QStringLiteral("box yes"),
        QStringLiteral("dialog ") + soa,
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuquit1"),
    };
    script.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    script.close();

    QProcessEnvironment environment = testenv::programEnvironment(work.path(), script.fileName(), settings);
    // No keyring is asked, as on a machine without a Secret Service.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(QUOREL_PROGRAM), {});
    ASSERT_TRUE(process.waitForFinished(90000)) << "the run did not end";
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();

    EXPECT_GT(greenPixels(QImage(snap)), 500) << "the connect box is green";
    const QByteArray bytes = readAll(soa);
    ASSERT_EQ(bytes.size(), 1130);
    EXPECT_EQ(bytes.mid(80, 150), server.url(QStringLiteral("/calc.wsdl")).toLatin1().leftJustified(150, ' '));
    EXPECT_EQ(bytes.mid(10, 50), QByteArray("alice").leftJustified(50, ' '));
    EXPECT_EQ(bytes.mid(60, 20), QByteArray(20, '\0'));
    QDirIterator files(work.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(readAll(file).contains(password.toLatin1())) << file.toStdString();
    }
    EXPECT_FALSE(errors.contains(password)) << "nothing printed holds the password";
}
