#pragma once
// A fixture for the settings, folders, per-user files and diagnostics: a
// temporary drive root and settings file, fresh shell, message and operation
// state, and the script's failures checked at the end of every test.
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "platform/ui/script.h"
#include "shell/diagnostics.h"
#include "shell/folders.h"
#include "shell/links.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "tests/common/settingsfile.h"
#include "tests/common/testenv.h"
#include "tests/common/writefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ShellFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settingsfile_.use(settingsDir_.filePath(QStringLiteral("settings")));
        reset();
        shell::shell.tempdir = QStringLiteral("c:\\temp\\z312");
        shell::shell.docsdir = shell::specialdir(5);
        makeFolder(QStringLiteral("temp/z312"));
        // A window the script cannot answer abandons the operation, so that a
        // question asked again in a loop ends too.
        ui::Script::instance().setFailureHook([](const QString &) { messages::markcancelled(); });
    }
    void TearDown() override
    {
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(QLatin1Char('\n')).toStdString();
        reset();
        ui::Script::instance().setFailureHook({});
        settingsfile_.restore();
    }
    static void reset()
    {
        ui::Script::instance().reset();
        messages::resetstate();
        shell::resetstate();
        shell::links = {};
    }
    static void queue(const QString &line) { ui::Script::instance().queue(line); }
    // The input box feuille13: OK with the text typed, or Cancel.
    static void answerBox(const QString &text)
    {
        queue(QStringLiteral("type feuille13.Text2 ") + text);
        queue(QStringLiteral("click feuille13.commande1"));
    }
    static void cancelBox() { queue(QStringLiteral("click feuille13.commande2")); }
    // Queue this where a notice box is expected: the box is answered OK, and
    // takeNotice then gives what it said.
    static void queueNotice() { queue(QStringLiteral("box ok")); }
    // The caption and text of the last box the script answered.
    static QString takeNotice()
    {
        const auto &answered = ui::Script::instance().answered();
        if (answered.empty())
            return QString();
        return answered.back().caption + QStringLiteral(": ") + answered.back().text;
    }
    // A native path under the drive root's drive c.
    QString native(const QString &relative) const { return drives_.native(relative); }
    void makeFolder(const QString &relative) const { QDir().mkpath(native(relative)); }
    void writeFile(const QString &nativePath, const QByteArray &bytes) const
    {
        testenv::writefile(nativePath, bytes);
    }
    static QByteArray readFile(const QString &nativePath)
    {
        QFile file(nativePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testenv::DriveRoot drives_;
    QTemporaryDir settingsDir_;

private:
    testenv::SettingsFile settingsfile_;
};
