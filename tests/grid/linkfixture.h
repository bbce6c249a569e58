#pragma once
// A link test's world: fresh link and transport state, a drive root of its
// own, the server table built and the link dialog loaded as a link loads it.
#include "grid/feuille9.h"
#include "grid/link.h"
#include "messages/errors.h"
#include "options/layout.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "tests/common/scriptfixture.h"
#include "tests/common/testenv.h"

#include <QDir>
#include <QFile>

class LinkTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        grid::lienz = {};
        grid::ddeml = {};
        messages::ops = {};
        shell::forms = {};
        shell::wrappers = {};
        language_ = shell::shell.langletter;
        shell::shell.langletter = QStringLiteral("F");
        shell::links.formwindow = [](int n) { return options::formwindow(n); };
        grid::initddeservers();
    }
    void TearDown() override
    {
        grid::Feuille9 &f = grid::feuille9();
        if (f.Loaded())
            f.Unload();
        grid::ddeclose();
        shell::links = {};
        shell::shell.langletter = language_;
        ScriptTest::TearDown();
    }
    grid::Feuille9 &f9() { return grid::feuille9(); }
    void load()
    {
        grid::lienz.listmode = QStringLiteral("data");
        f9().Load();
    }
    // A file of the drive root, made with its folders; its native path.
    QString file(const QString &relative, const QByteArray &bytes = "1;2;3;4;5\n")
    {
        const QString native = drives.native(relative);
        QDir().mkpath(native.left(native.lastIndexOf(QLatin1Char('/'))));
        QFile f(native);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return native;
    }
    // The texts of the boxes answered so far, oldest first (the common
    // dialog, which has none, left out).
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const auto &a : ui::Script::instance().answered())
            if (!a.text.isEmpty())
                texts.append(a.text);
        return texts;
    }
    testenv::DriveRoot drives;

private:
    QString language_;
};
