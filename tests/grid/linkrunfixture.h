#pragma once
// A whole link's world: the link test's state with the data sets, the grid
// and the run reset, the answers that lead a link through the dialog and a
// new target, and quorel_mkxy's file to compare with.
#include "tests/grid/linkfixture.h"

#include "grid/grid.h"
#include "grid/linkrun.h"
#include "grid/state.h"
#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "surfaces/surfaces.h"
#include "tests/dde/sheetserver.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

using grid::lienz;
using grid::linkrun;

// The two script lines that answer the input box with a text.
#define INPUT(text) QStringLiteral("type feuille13.Text2 " #text), QStringLiteral("click feuille13.commande1")

namespace linkruntest {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The data file with its tag (bytes 1 to 5) blanked out.
inline QByteArray untagged(QByteArray bytes)
{
    if (bytes.size() >= 5)
        bytes.replace(0, 5, "-----");
    return bytes;
}

} // namespace linkruntest

using linkruntest::readAll;
using linkruntest::untagged;

class LinkRun : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        dataset::ds = {};
        grid::grid = {};
        linkrun = {};
        messages::msg = {};
        surfaces::setFormMaker(9, [](int) -> ui::Form * { return &grid::feuille9(); });
        // Not the first link since the start: the format notice is left out.
        lienz.linkcount = 1;
    }
    void TearDown() override
    {
        dataset::closefile(0);
        files::Reset();
        messages::Feuille3::instance().Unload();
        LinkTest::TearDown();
        expectScriptClean();
    }
    void answers(const QStringList &lines)
    {
        for (const QString &a : lines)
            answer(a);
    }
    // The dialog: the server entry as the last link left it, the source
    // chosen in the file dialog.
    static constexpr int ExcelEntry = 4;
    QStringList dialog(int entry, const QString &source)
    {
        lienz.linklistidx = std::int16_t(entry);
        return {QStringLiteral("click Feuille9.check1"), QStringLiteral("dialog ") + source,
                QStringLiteral("click Feuille9.Commande1")};
    }
    // A new two-curve target of 2 and 3 points, rows 2 to 6.
    QStringList newtarget(const QString &target)
    {
        return {QStringLiteral("box no"), QStringLiteral("dialog ") + target, INPUT(2),
                INPUT(2), INPUT(3)};
    }
    // An Excel server on the two-curve sheet, and the answers up to the
    // new target's counts; the target's path.
    QString startexcel(testdde::SheetServer &server)
    {
        const QString source = file(QStringLiteral("link/points.xls"), twocurves());
        server.start({QStringLiteral("--service"), QStringLiteral("excel")});
        const QString target = tmp.filePath(QStringLiteral("new.xy"));
        answers(dialog(ExcelEntry, source));
        answers({QStringLiteral("box yes")});
        answers(newtarget(target));
        return target;
    }
    static QStringList finishnew()
    {
        return {QStringLiteral("type Feuille3.Texte2 n"), QStringLiteral("click Feuille3.Commande1"),
                QStringLiteral("box ok"), INPUT(linked), INPUT(first),
                INPUT(second)};
    }
    static QStringList closing(bool notice)
    {
        QStringList lines;
        if (notice)
            lines << QStringLiteral("box ok");
        lines << QStringLiteral("box yes");
        return lines;
    }
    // quorel_mkxy's file for the description.
    QByteArray mkxy(const QString &description)
    {
        const QString desc = tmp.filePath(QStringLiteral("desc.txt"));
        QFile f(desc);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(description.toUtf8());
        f.close();
        const QString out = tmp.filePath(QStringLiteral("expected.xy"));
        QProcess tool;
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/quorel_mkxy"), {desc, out});
        EXPECT_TRUE(tool.waitForFinished(20000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return readAll(out);
    }
    QByteArray expectednew()
    {
        return mkxy(QStringLiteral("title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\n"
                                   "curve first\n1 10\n2,5 20\ncurve second\n3 30\n4 40\n5 50\n")
                        .replace(QStringLiteral("2,5"), QStringLiteral("2.5")));
    }
    static QByteArray twocurves()
    {
        return "rec;x;y;curve;point\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n";
    }
    QTemporaryDir tmp;
};
