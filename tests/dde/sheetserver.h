#pragma once
// A spreadsheet server run by a test: quorel_sheetserver (or one of its
// staged copies) started on a service of the test's own, ended with the test.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testdde {

// The server program and the folder of its staged copies, beside the tests.
inline QString serverProgram()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/quorel_sheetserver"));
}
inline QString stagedFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quorel/sheetserver"));
}

class SheetServer {
public:
    // Starts the program with the arguments and waits until it serves.
    void start(const QStringList &arguments, const QString &program = serverProgram())
    {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.start();
        ASSERT_TRUE(process_.waitForStarted(5000)) << program.toStdString();
        while (!process_.canReadLine()) {
            ASSERT_TRUE(process_.waitForReadyRead(5000))
                << "the server did not start: " << process_.readAllStandardError().toStdString();
        }
        ASSERT_TRUE(process_.readLine().startsWith("serving"));
    }
    ~SheetServer()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    QProcess process_;
};

} // namespace testdde
