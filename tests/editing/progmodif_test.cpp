// The modification program's own steps: the introduction, the file in use
// kept, the general-record check and the menu's letters.
#include "tests/editing/editfixture.h"

#include "dataset/layout.h"
#include "platform/companion/settings.h"

using dataset::ds;

namespace {

class ProgModif : public EditTest {
protected:
    // The warning and the introduction answered with OK.
    void introduction()
    {
        box("ok");  // 57
        reply(QString());
    }
    // Message 16, then the data set in use kept (755).
    void keepset()
    {
        box("ok");
        box("yes");
    }
    // The members opened and a main file of 200 bytes beside them, closed
    // again as the program finds them.
    void openset()
    {
        open();
        ds.datafile = path("set.xy");
        write(ds.datafile, QByteArray(200, 'x'));
    }
    // The set opened and closed, the warning, the introduction and the set
    // in use kept: the menu comes next.
    void tothemenu()
    {
        openset();
        dataset::closefile(0);
        introduction();
        keepset();
    }
};

TEST_F(ProgModif, CancelAtTheIntroductionEndsWithoutTheStepBackNotice)
{
    box("ok");  // 57
    cancel();
    editing::progmodif();
    expectScriptClean();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(shell::shell.modword, QStringLiteral("édition"));
}

TEST_F(ProgModif, LowerCaseLettersAndAnUnknownOne)
{
    tothemenu();
    reply(QStringLiteral("pp"));  // not a letter of the menu
    box("yes");                   // 89: the menu again
    reply(QStringLiteral("p"));   // the parameters
    cancel();                     // the parameter choice: back to the menu
    box("ok");                    // 29
    reply(QStringLiteral("x"));
    box("no");                    // 89: the end
    editing::progmodif();
    expectScriptClean();
    EXPECT_EQ(plot::curves::cv.curvenames.ubound(), 2);
    EXPECT_FALSE(files::isOpen(3));
}

// A general member of two records is told (message 36) and the program goes
// back to the file choice; another file is asked for there.
TEST_F(ProgModif, TwoGeneralRecordsGoBackToTheFileChoice)
{
    // The file dialog opens in the data folder of key 0.
    companion::writeKey(0, 0, dir.path());
    openset();
    write(ds.setfile3, dataset::encode(general) + dataset::encode(general));
    dataset::closefile(0);
    introduction();
    keepset();
    box("ok");   // 36, titled 58
    box("ok");   // 16 again
    box("no");   // 755: another file
    answer(QStringLiteral("dialog cancel"));
    box("yes");  // abandon the choice
    editing::progmodif();
    const QStringList seen = boxes();
    ASSERT_GE(seen.size(), 5);
    EXPECT_TRUE(seen[3].contains(messages::msgtext(36)));
    EXPECT_TRUE(seen[4].contains(messages::msgtext(16))) << "the file choice again";
}

// The boxes whose text holds message n.
int boxeswith(const QStringList &texts, int n)
{
    int found = 0;
    for (const QString &t : texts)
        found += t.contains(messages::msgtext(n)) ? 1 : 0;
    return found;
}

TEST_F(ProgModif, CancelAtTheMenuGoesBackToTheFileSelectionOnly)
{
    tothemenu();
    cancel();                  // the menu
    box("ok");                 // 29
    box("yes");                // 755: the file selection, the set kept
    reply(QStringLiteral("x"));  // the menu again
    box("no");                 // 89: the end
    editing::progmodif();
    expectScriptClean();
    const QStringList texts = boxes();
    EXPECT_EQ(boxeswith(texts, 57), 1) << "no second warning";
    EXPECT_EQ(boxeswith(texts, 16), 1) << "no second message 16";
    EXPECT_EQ(boxeswith(texts, 29), 1);
}

TEST_F(ProgModif, ASetWithoutCurvesRunsTheParameterEditorFirst)
{
    general.ncurves = 0;
    tothemenu();
    reply(QStringLiteral("P"));
    cancel();                  // the editor's item number: "files"
    box("ok");                 // 29
    cancel();                  // then the parameter choice: back to the menu
    box("ok");                 // 29
    reply(QStringLiteral("x"));
    box("no");                 // 89: the end
    editing::progmodif();
    expectScriptClean();
    EXPECT_EQ(plot::curves::cv.curvenames.ubound(), 0);
    EXPECT_TRUE(plot::window::mainplot().Image1.printedTexts().contains(
        QStringLiteral("the parameter to modify belongs to the following list ?")));
    EXPECT_EQ(boxeswith(boxes(), 29), 2);
}

TEST_F(ProgModif, TheCommentEditorsCallBackStartsAtTheParameterChoice)
{
    // The outer call's files are open.
    open();
    ds.datafile = path("set.xy");
    editing::ed.modreentry = QStringLiteral("o");
    reply(QString());                        // the parameter choice: the 22 items
    reply(QStringLiteral("22"));
    reply(QStringLiteral("again"));
    reply(QString());                        // update
    replies({QString(), QString(), QString()});
    box("ok");                               // 72
    editing::progmodif();
    expectScriptClean();
    EXPECT_EQ(boxeswith(boxes(), 57), 0) << "no warning on the way back";
    EXPECT_TRUE(editing::ed.modreentry.isEmpty());
    EXPECT_EQ(storedgeneral().title, QStringLiteral("again").leftJustified(50, u' '));
    EXPECT_FALSE(files::isOpen(3)) << "the nested call ends with the end step";

    // The next command starts from the warning again.
    ui::Script::instance().reset();
    box("ok");  // 57
    cancel();
    editing::progmodif();
    expectScriptClean();
    EXPECT_EQ(boxeswith(boxes(), 57), 1);
}

// The point editor's "param" leads to the parameter choice, its "files" back
// to the menu.
TEST_F(ProgModif, ThePointEditorsCodesLeadToTheirSteps)
{
    open();
    ds.datafile = path("set.xy");
    QByteArray main(dataset::pointpos(2, 1) - 1, 'h');
    for (int k = 1; k <= 30; ++k) {
        dataset::pointrec p;
        p.x = k;
        p.curve = std::int16_t(k <= 10 ? 1 : 2);
        main += dataset::encode(p);
    }
    write(ds.datafile, main);
    dataset::closefile(0);
    introduction();
    keepset();
    reply(QStringLiteral("c"));
    cancel();                     // the choice of a point: "files"
    box("ok");
    reply(QStringLiteral("C"));   // the menu again
    reply(QStringLiteral("12"));
    reply(QString());             // abscissa, ordinate, curve and point kept
    replies({QString(), QString(), QString()});
    reply(QStringLiteral("n"));   // no update
    reply(QStringLiteral("0"));
    reply(QStringLiteral("1"));   // the parameters: "param"
    cancel();                     // the parameter choice: back to the menu
    box("ok");
    reply(QStringLiteral("x"));
    box("no");                    // 89: the end
    editing::progmodif();
    expectScriptClean();
    EXPECT_EQ(editing::ed.curcurve, 2);
    EXPECT_EQ(editing::ed.recno, 2);
    EXPECT_EQ(read(ds.datafile), main);
}

} // namespace
