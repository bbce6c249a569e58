// The result font: the stored user font without a question, the font dialog
// otherwise, and its fall-backs; the end of a result display.
#include "windows_helpers.h"

#include "platform/runtime/vberror.h"

using messages::ResultFont;

namespace {

class ResultTest : public WindowsTest {
protected:
    void SetUp() override
    {
        // Has to come first: the base class resets messages::links to its defaults, which would
        // wipe out lambdas installed before it.
        WindowsTest::SetUp();
        messages::resfont = {};
        messages::links.dlgresult = [this](int item) -> QString & { return dlg[size_t(item)]; };
        messages::links.fontdialog = [this](const QString &, long, int, int, int) {
            ++dialogs;
            // Slots 5 to 8 take name, size, bold and italic in that order, so dlg[5] becomes
            // "Times" and dlg[8] "false".
            for (size_t i = 5; i <= 8; ++i)
                dlg[i] = answer[i - 5];
            return ui::Outcome::answered;
        };
        messages::links.surfacefont = [this](const ResultFont &font) { applied = font; ++applies; };
        messages::links.setprnfontname = [this](const QString &name) { prnname = name; };
        messages::links.setprnfontsize = [this](float size) { prnsize = size; };
        messages::links.keepuserfont = [this](const ResultFont &font) { kept.push_back(font.name); };
    }

    void storedFont()
    {
        messages::links.hasuserfont = [] { return true; };
        // Bold and italic are set here so that a test can tell that resultfont drops them: it
        // expects 0 for both.
        messages::links.userfont = [] { return ResultFont{QStringLiteral("Courier New"), 10, 1, 1}; };
    }

    std::array<QString, 9> dlg;
    std::array<QString, 4> answer{QStringLiteral("Times"), QStringLiteral("11"), QStringLiteral("True"),
                                  QStringLiteral("false")};
    int dialogs = 0;
    int applies = 0;
    ResultFont applied;
    QStringList kept;
    QString prnname;
    float prnsize = 0;
};

TEST_F(ResultTest, StoredUserFontIsTakenPlainWithoutADialog)
{
    storedFont();
    messages::resultfont(1, 1);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(applied.name, QStringLiteral("Courier New"));
    EXPECT_EQ(applied.size, 10);
    EXPECT_EQ(applied.bold, 0);
    EXPECT_EQ(applied.italic, 0);
    EXPECT_EQ(messages::resfont.plotfont, QStringLiteral("Courier New"));
}

TEST_F(ResultTest, AskZeroOpensTheDialogEvenWithAStoredFont)
{
    storedFont();
    // The second argument decides: 0 asks although a font is stored, whereas 1 takes the stored
    // one.
    messages::resultfont(3, 0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(applied.name, QStringLiteral("Times"));
    EXPECT_EQ(applied.size, 11);
    EXPECT_EQ(applied.bold, 1);
    EXPECT_EQ(applied.italic, 0);
    EXPECT_EQ(messages::resfont.prnfontsize, 11);
}

TEST_F(ResultTest, DialogWithoutAUsableAnswerOnlyResetsThePrinterFont)
{
    const struct {
        const char *name;
        const char *fontname;
        const char *size;
        const char *prnname;
        // The name is replaced by "arial" in the first row, but stays "Times" when the size alone
        // is unusable; the size goes back to 8 in both.
        const char *dlgname;
    } rows[] = {{"empty name", "", "11", "arial", "arial"}, {"size zero", "Times", "0", "", "Times"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        answer[0] = QString::fromLatin1(row.fontname);
        answer[1] = QString::fromLatin1(row.size);
        // One fixture serves both rows, so the records are cleared by hand; otherwise the second
        // row would still see the first row's printer font.
        prnname.clear();
        prnsize = 0;
        applies = 0;
        messages::resultfont(1, 1);
        EXPECT_EQ(applies, 0);
        EXPECT_EQ(prnsize, 8);
        EXPECT_EQ(prnname, QString::fromLatin1(row.prnname));
        EXPECT_EQ(dlg[5], QString::fromLatin1(row.dlgname));
        EXPECT_EQ(dlg[6], QStringLiteral("8"));
        EXPECT_EQ(messages::resfont.prnfontname, messages::ResultFontState{}.prnfontname);
    }
    EXPECT_TRUE(kept.isEmpty()) << "no font was chosen";
}

// The font chosen in the dialog is handed on as the user font, so that the
// next result display takes it without asking; a stored font is not handed
// on again.
TEST_F(ResultTest, TheFontChosenInTheDialogIsKeptAsTheUserFont)
{
    messages::resultfont(3, 1);
    EXPECT_EQ(kept, QStringList{QStringLiteral("Times")});
    // From here on hasuserfont answers true, so the second call skips the dialog and the count of
    // kept fonts stays at 1.
    storedFont();
    messages::resultfont(1, 1);
    EXPECT_EQ(kept.size(), 1);
}

// A Cancel at the dialog, whatever the dialog left in its results: the
// proposed arial 8 is kept and no user font chosen.
TEST_F(ResultTest, ACancelledDialogKeepsTheProposedFont)
{
    dlg[5] = QStringLiteral("Times");
    dlg[6] = QStringLiteral("11");
    messages::links.fontdialog = [](const QString &, long, int, int, int) { return ui::Outcome::cancelled; };
    messages::resultfont(3, 0);
    EXPECT_EQ(applied.name, QStringLiteral("arial"));
    EXPECT_EQ(applied.size, 8);
    EXPECT_EQ(prnname, QStringLiteral("arial"));
    EXPECT_EQ(prnsize, 8);
    EXPECT_TRUE(kept.isEmpty());
}

TEST_F(ResultTest, CloseCountsTheOperationClosesFilesAndShowsFrameZero)
{
    int closed = 0, shown = 0;
    messages::links.closeall = [&] { ++closed; };
    messages::links.showframe0 = [&] { ++shown; };
    messages::resultclose();
    // Puts the plain function back before the test body ends, because the lambda refers to the
    // local counter, which is gone when TearDown runs.
    messages::links.closeall = messages::plain::closeallfiles;
    EXPECT_EQ(messages::ops.opcount, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown, 1);
}

} // namespace
