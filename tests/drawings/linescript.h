#pragma once
// The fixture of the line-script tests: the plot window whose picture is the
// text console, a drive root holding the drawing folder (settings key 7) and
// the data folder (key 0), drawing files written by the test, the answers of
// the prompt window and the bytes of the data sets the command writes.
#include "fixture.h"
#include "tests/common/settingsfile.h"

#include "../common/testenv.h"
#include "tests/dataset/chosen.h"
#include "dataset/dataset.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "platform/runtime/cp1252.h"
#include "plot/window/window.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>

namespace drawingtest {

class LineScriptTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        settingsfile_.use(settings_.filePath(QStringLiteral("settings")));
        dataset::closefile(0);
        messages::resetstate();
        shell::shell = {};
        shell::shell.langletter = QStringLiteral("A");
        surfaces::drz.nest = std::make_unique<surfaces::nestimg>();
        shell::getscreenmetrics();
        plot::window::registerplotwindows();
        QDir().mkpath(drives_.native(QStringLiteral("Work/Drawings/other_lines")));
        QDir().mkpath(drives_.native(QStringLiteral("Work/Data")));
        shell::setworkdir(QStringLiteral("c:\\Work\\Drawings"), 7);
        shell::setworkdir(QStringLiteral("c:\\Work\\Data"), 0);
    }
    void TearDown() override
    {
        dataset::closefile(0);
        messages::closeask();
        plot::window::releaseplotwindows();
        surfaces::drz.nest.reset();
        shell::shell = {};
        settingsfile_.restore();
        DrawingTest::TearDown();
    }

    static void dialog(const QString &path) { answer(QStringLiteral("dialog ") + path); }
    // The graph parameters taken as proposed and the comments blanked.
    static void newsetanswers()
    {
        for (int i = 0; i < 5; ++i) {
            answer(QStringLiteral("input"));
            answer(QStringLiteral("box no"));
        }
        reply(QString());
    }

    // A file of the drawing folder, its lines ended by CR LF, in the code
    // page of the system; returns its path.
    QString drawingfile(const QString &name, const QStringList &lines) const
    {
        const QString path = drives_.native(QStringLiteral("Work/Drawings/other_lines/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString &line : lines)
            file.write(runtime::cp1252::encode(line) + "\r\n");
        return path;
    }
    QString datapath(const QString &name) const { return drives_.native(QStringLiteral("Work/Data/") + name); }
    QString drawingpath(const QString &name) const
    {
        return drives_.native(QStringLiteral("Work/Drawings/other_lines/") + name);
    }

    // The header of a lines file of n lines in millimetres.
    static QStringList linesheader(int n, const QString &model = QStringLiteral("develop"))
    {
        QStringList lines = {QStringLiteral("**"), QStringLiteral("* From : a test")};
        for (int i = 0; i < 8; ++i)
            lines << QStringLiteral("*");
        lines << QStringLiteral("**") << QStringLiteral("Unit=mm") << QStringLiteral("Nblines=%1").arg(n)
              << QStringLiteral("Diagonal=0 ; cut-off") << QStringLiteral("Model=") + model
              << QStringLiteral("Type=lines") << QStringLiteral("Camera=") << QString() << QStringLiteral("**");
        return lines;
    }
    static QStringList pctheader()
    {
        QStringList lines = {QStringLiteral("**"), QStringLiteral("* links of a test")};
        for (int i = 0; i < 5; ++i)
            lines << QStringLiteral("*");
        lines << QStringLiteral("**");
        lines << QStringLiteral("Inter-rib=1") << QStringLiteral("Model=develop") << QStringLiteral("Type=pct")
              << QStringLiteral("Shape=cut-off") << QStringLiteral("**");
        return lines;
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString text(const QString &path) { return runtime::cp1252::decode(readAll(path)); }
    // The console's lines, as the plot window's picture printed them.
    static QStringList console() { return plot::window::mainplot().Image1.printedTexts(); }
    // The link lines a simple script draws: its lines in the layers that
    // are neither the signature, the lines, the borders nor the diagonals.
    static int simplelinklines(const QString &script)
    {
        static const QStringList notlinks = {QStringLiteral("signature"), QStringLiteral("borders"),
                                             QStringLiteral("diagonals")};
        QString layer;
        int count = 0;
        for (const QString &line : script.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("setCurrentLayer('")))
                layer = line.section(u'\'', 1, 1);
            else if (line.startsWith(QLatin1String("addLine(")) && !notlinks.contains(layer)
                     && !layer.startsWith(QLatin1String("edges")))
                ++count;
        }
        return count;
    }
    // The texts of the boxes answered so far.
    static QStringList boxtexts()
    {
        QStringList texts;
        for (const auto &a : boxes())
            if (!a.text.isEmpty())
                texts << a.text;
        return texts;
    }

    // Reopens the data set the command wrote through the data-set layer,
    // which checks it, and closes it again.
    void reopen(const QString &file)
    {
        dataset::closefile(0);
        testenv::namechosen(file);
        dataset::openregroup();
        EXPECT_EQ(dataset::ds.openresult, QLatin1String("o"));
        dataset::closefile(0);
    }

    testenv::DriveRoot drives_;
    QTemporaryDir settings_;
    testenv::SettingsFile settingsfile_;
};

// Little-endian fields of a data set's bytes.
template <typename T>
T fieldat(const QByteArray &bytes, int pos)
{
    T value{};
    if (pos >= 0 && pos + int(sizeof(T)) <= bytes.size())
        std::memcpy(&value, bytes.constData() + pos, sizeof(T));
    return value;
}

// Where the records of a data set of n curves lie.
struct SetLayout {
    int ncurves = 0;
    int curve(int c) const { return 103 + 62 * (c - 1); }
    int point(int p) const { return 105 + 62 * ncurves + 30 * (p - 1); }
};

} // namespace drawingtest
