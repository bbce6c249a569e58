#pragma once
// The fixture of the statistical-table tests: a drive root of its own (the
// first place "c:\pelmord\" and the per-user table folder both lie under
// it), fresh state of every subsystem the loader touches, small table
// files made on demand, and the script checked at the end of every test.
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/ui/script.h"
#include "shell/links.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "stats/regression/tables.h"
#include "tests/common/scriptfixture.h"
#include "tests/common/testenv.h"
#include "tests/common/writefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tabletest {

// Fisher cells hold their own record number, so a test sees which record
// a cell came from; Student's t is 100 + k, the chi-square bounds k + 1/4
// and k + 3/4 (all exact in single precision).
inline float studentvalue(int k)
{
    return 100.0f + float(k);
}

class TablesTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        resetall();
        // A window the script cannot answer cancels the operation, so that
        // a question asked again in a loop ends too.
        ui::Script::instance().setFailureHook([](const QString &) { messages::markcancelled(); });
    }
    void TearDown() override
    {
        testenv::ScriptTest::TearDown();
        ui::Script::instance().setFailureHook({});
        files::Reset();
        resetall();
    }
    static void resetall()
    {
        files::Reset();
        stats::regression::stattables = {};
        messages::resetstate();
        shell::resetstate();
        shell::links = {};
        dataset::ds = {};
    }

    // Native paths of a table in the first place and in the per-user folder.
    QString first(const QString &name) const { return drives.native(QStringLiteral("pelmord/")) + name; }
    static QString user(const QString &name)
    {
        return files::mapPath(shell::userfolders().usertables + QStringLiteral("\\") + name);
    }

    static void writefile(const QString &path, const QByteArray &bytes)
    {
        testenv::writefile(path, bytes);
    }
    static QByteArray studentfile(int rows)
    {
        QByteArray bytes;
        for (int k = 1; k <= rows; ++k)
            bytes += stats::regression::encode(stats::regression::studentrec{std::int16_t(k), studentvalue(k)});
        return bytes;
    }
    static QByteArray chi2file(int rows)
    {
        QByteArray bytes;
        for (int k = 1; k <= rows; ++k)
            bytes += stats::regression::encode(
                stats::regression::chi2rec{std::int16_t(k), float(k) + 0.25f, float(k) + 0.75f});
        return bytes;
    }
    static QByteArray fisherfile(int denominators, int numerators)
    {
        QByteArray bytes;
        for (int d = 1; d <= denominators; ++d) {
            for (int n = 1; n <= numerators; ++n)
                bytes += stats::regression::encode(stats::regression::fisherrec{
                    std::int16_t(d), std::int16_t(n), float((d - 1) * numerators + n)});
        }
        return bytes;
    }
    // The three tables in a folder given by a path maker.
    template <typename Where>
    static void writetables(Where where, int rows, int denominators, int numerators)
    {
        writefile(where(QStringLiteral("studnt95")), studentfile(rows));
        writefile(where(QStringLiteral("ki295")), chi2file(rows));
        writefile(where(QStringLiteral("fisher95")), fisherfile(denominators, numerators));
    }
    void writefirst(int rows, int denominators, int numerators)
    {
        writetables([this](const QString &name) { return first(name); }, rows, denominators, numerators);
    }

    static void queue(const QString &line) { ui::Script::instance().queue(line); }
    // The answers of a first load that finds every table: 709, 585, the
    // sizes (one, or two in a Fisher mode).
    static void answerload(const QStringList &sizes)
    {
        queue(QStringLiteral("box ok"));
        queue(QStringLiteral("box ok"));
        for (const QString &size : sizes)
            answerbox(size);
    }
    // The input box feuille13: OK with the text typed, or Cancel for "".
    static void answerbox(const QString &text)
    {
        if (text.isEmpty()) {
            queue(QStringLiteral("click feuille13.commande2"));
            return;
        }
        queue(QStringLiteral("type feuille13.Text2 ") + text);
        queue(QStringLiteral("click feuille13.commande1"));
    }
    static void load(const QString &mode)
    {
        shell::shell.modword = mode;
        stats::regression::loadstattables();
    }
    // The texts of the boxes answered so far, in order.
    static QStringList boxtexts()
    {
        QStringList texts;
        for (const auto &box : ui::Script::instance().answered())
            texts << box.text;
        return texts;
    }

    testenv::DriveRoot drives;
};

} // namespace tabletest
