// The modification program's own steps: the introduction, the file in use
// kept, the general-record check and the menu's letters.
#include "tests/editing/editfixture.h"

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
    open();
    ds.datafile = path("set.xy");
    write(ds.datafile, QByteArray(200, 'x'));
    dataset::closefile(0);
    introduction();
    keepset();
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

TEST_F(ProgModif, TwoGeneralRecordsGoBackToTheFileChoice)
{
    open();
    ds.datafile = path("set.xy");
    write(ds.datafile, QByteArray(200, 'x'));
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
    EXPECT_TRUE(boxes().value(2).contains(messages::msgtext(36)));
}

} // namespace
