#pragma once
// The fixture of the generated-curves tests: fresh state of every subsystem
// the generators touch, a folder of the test's own for the new data sets,
// and the script that plays the user (ScriptTest fails a test on a script
// failure or on answers left unused).
#include "dataset/dataset.h"
#include "generated/generated.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/folders.h"
#include "surfaces/surfaces.h"
#include "tests/common/scriptfixture.h"
#include "tests/common/testenv.h"
#include "tests/common/writefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class GeneratedTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        dataset::closefile(0);
        dataset::ds = {};
        messages::resetstate();
        shell::shell.modword.clear();
        shell::shell.langletter = QStringLiteral("A");
        generated::resetstate();
        plot::curves::cv.curvenames.redim(0, 15);
        surfaces::drz.nest = std::make_unique<surfaces::nestimg>();
        shell::getscreenmetrics();
        plot::window::registerplotwindows();
        ASSERT_TRUE(dir.isValid());
        // The save dialog starts in the data folder, which must exist.
        shell::setworkdir(shell::getparent(path(QStringLiteral("any.xy"))), 0);
    }
    void TearDown() override
    {
        dataset::closefile(0);
        messages::closeask();
        plot::window::releaseplotwindows();
        surfaces::drz.nest.reset();
        ScriptTest::TearDown();
    }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeAll(const QString &file, const QByteArray &bytes)
    {
        testenv::writefile(file, bytes);
    }
    // An answer of the data-entry input box feuille13.
    static void boxreply(const QString &text)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + text);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    // The five answers of askgraphparams that take every proposal.
    static void defaultparams()
    {
        for (int i = 0; i < 5; ++i) {
            answer(QStringLiteral("input"));
            answer(QStringLiteral("box no"));
        }
    }
    // The texts of the boxes answered so far.
    static QStringList boxtexts()
    {
        QStringList texts;
        // The input boxes are kept too, without a text.
        for (const auto &a : ui::Script::instance().answered())
            if (!a.text.isEmpty())
                texts << a.text;
        return texts;
    }
    QTemporaryDir dir;
};
