// The consistency check driven through its pages and questions by the
// script, on data sets made byte by byte: a sound set, sets with faults in
// their counts and in the numbers of their point records, and the repairs.
#include "listing/listing.h"

#include "dataset/dataset.h"
#include "editing/links.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"
#include "tests/editing/xyfixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dataset::ds;
using listing::ls;
using namespace xyfixture;

class DetectTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        messages::resetstate();
        ds = {};
        dataset::choice = {};
        ls = {};
        plot::frame::pf = {};
        plot::curves::cv = {};
        plot::window::pw = {};
        plot::window::mainplot();
        shell::shell.langletter = QStringLiteral("U");
        shell::shell.modword.clear();
        // The screen the start-up measures.
        shell::shell.scrwidth = 1024;
        shell::shell.scrheight = 768;
        previoussettings = qgetenv("QUOREL_SETTINGS");
        qputenv("QUOREL_SETTINGS", dir.filePath(QStringLiteral("settings")).toLocal8Bit());
        companion::writeKey(0, 0, dir.path());
    }
    void TearDown() override
    {
        testenv::ScriptTest::TearDown();
        dataset::closefile(0);
        files::Reset();
        messages::Feuille3::instance().Unload();
        plot::window::releaseplotwindows();
        ds = {};
        ls = {};
        messages::resetstate();
        qputenv("QUOREL_SETTINGS", previoussettings);
    }

    QString makeset(const QByteArray &main)
    {
        file = dir.filePath(QStringLiteral("checked%1.xy").arg(++made));
        write(file, main);
        return file;
    }

    static void page() { answer(QStringLiteral("click Feuille1.Commande1")); }
    static void reply(const QString &text)
    {
        if (!text.isEmpty())
            answer(QStringLiteral("type Feuille3.Texte2 ") + text);
        answer(QStringLiteral("click Feuille3.Commande1"));
    }
    static void box(const char *what) { answer(QStringLiteral("box ") + QString::fromLatin1(what)); }

    // The introduction page, the file, no backup.
    void start()
    {
        page();
        answer(QStringLiteral("dialog ") + file);
        box("no");
    }

    // The report line holding text, or 0.
    static int lineof(const QString &text)
    {
        for (int i = 1; i <= ls.reportlines.ubound(); ++i) {
            if (ls.reportlines.text(i).startsWith(text))
                return i;
        }
        return 0;
    }

    QTemporaryDir dir;
    QByteArray previoussettings;
    QString file;
    int made = 0;
};

TEST_F(DetectTest, ASoundSetGivesGreenLinesNoQuestionAndAnUnchangedFile)
{
    const SetBytes bytes = make({{5, 4, 6}, true, false, 46});
    makeset(bytes.main());
    start();
    page();  // check 1
    page();  // check 2
    page();  // check 3
    reply(QString());  // the end
    listing::progdetect();
    expectScriptClean();
    files::Reset();
    const QByteArray after = read(file);
    EXPECT_EQ(after.mid(5), bytes.main().mid(5)) << "every byte but the state tag";
    EXPECT_EQ(ls.reportlines.color(2), "10");
    EXPECT_EQ(ls.reportlines.color(8), "10");
    const int t = lineof(QStringLiteral("3) this procedure"));
    ASSERT_EQ(t, 10);
    EXPECT_EQ(ls.reportlines.color(t + 1), "10");
    EXPECT_TRUE(ls.reportlines.text(t + 5).endsWith(" néant/nothing"));
    EXPECT_EQ(shell::shell.modword, "fin");
}

} // namespace
