// The opening of a new sequence set as the sequence commands use it: the
// number of curves and its refusals, the commands that ask no number, the
// explanations on the plot picture, and the removal of a set given up.
#include "tests/generated/seqfixture.h"
#include "tests/common/pixels.h"

#include "generated/sequences.h"
#include "messages/msgtext.h"
#include "plot/window/window.h"

using dataset::ds;
using messages::msgtext;

// Adds two looks at what newseqset leaves behind: the texts on the main plot picture and the
// marker file of the opened set. Both read global state, so they tell about the last command run
// in the test.
class SeqSetTest : public SequenceTest {
protected:
    static QStringList printed() { return plot::window::mainplot().Image1.printedTexts(); }
    // A catalogue text of several lines printed on the picture.
    static bool shows(const QString &text)
    {
        // Catalogue texts hold line breaks while the picture keeps its lines as separate strings.
        // Both sides are compared without breaks: "a\r\nb" becomes "ab" and is found in the joined
        // "a", "b".
        QString flat = text;
        flat.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return printed().join(QString()).contains(flat);
    }
    bool marked() const { return QFileInfo::exists(ds.setfile0) && !ds.setfile0.isEmpty(); }
};

TEST_F(SeqSetTest, TheNumberOfCurvesIsAskedUntilOneToFifteen)
{
    // The command word decides whether newseqset asks for the number of curves; with this one it
    // does.
    shell::shell.modword = QStringLiteral("progsuitberno");
    answer(QStringLiteral("dialog ") + path(QStringLiteral("count")));
    // Each typed value stands with the box text that must refuse it: 0 and 16 lie just outside the
    // range, 2.5 is not whole and abc is no number.
    const struct {
        const char *typed;
        QString told;
    } refused[] = {{"0", msgtext(236)}, {"16", msgtext(236)}, {"2.5", msgtext(275) + QStringLiteral(" 1")},
                   {"abc", msgtext(274)}};
    // Every refusal uses up two answers, the typed value and the OK of its box, before the
    // question comes again.
    for (const auto &row : refused) {
        reply(QString::fromLatin1(row.typed));
        answer(QStringLiteral("box ok"));
    }
    // 15 is the largest number accepted, so the question ends here.
    reply(QStringLiteral("15"));
    generated::newseqset();
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(ds.ncurves, 15);
    const QStringList texts = boxtexts();
    // Stops the test unless there is one box for each refusal, since the loop below pairs boxes
    // and rows by index.
    ASSERT_EQ(texts.size(), 4);
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(refused[i].typed);
        EXPECT_EQ(texts[int(i)], refused[i].told);
    }
    EXPECT_TRUE(marked());
    EXPECT_TRUE(shows(msgtext(1172)));
}

TEST_F(SeqSetTest, TheLogisticWordsAskNoNumberOfCurves)
{
    for (const char *word : {"progsuitb2", "progsuitc2", "progsuit4"}) {
        SCOPED_TRACE(word);
        shell::shell.modword = QString::fromLatin1(word);
        // 7 is a value none of these commands sets: finding it afterwards shows that newseqset
        // left the number of curves alone.
        ds.ncurves = 7;
        answer(QStringLiteral("dialog ") + path(QString::fromLatin1(word)));
        generated::newseqset();
        // Only the file dialog was scripted, and an idle script shows that this answer was used.
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_EQ(ds.ncurves, 7);
        EXPECT_TRUE(marked());
        EXPECT_TRUE(shows(msgtext(1065)));
        // Giving the set up removes its marker file, the chosen name with a 0 behind it.
        generated::dropnewset();
        EXPECT_FALSE(QFileInfo::exists(path(QString::fromLatin1(word) + QStringLiteral("0"))));
    }
}

TEST_F(SeqSetTest, TheFrenchFirstTermExplanationAndItsSummary)
{
    shell::shell.langletter = QStringLiteral("F");
    // runlogistic1 takes its first reply before the file dialog: 2 varies the first term, 1 the
    // coefficient r.
    reply(QStringLiteral("2"));
    answer(QStringLiteral("dialog ") + path(QStringLiteral("fr")));
    replies({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0.1"), QStringLiteral("1"),
             QString()});
    ending();
    generated::runlogistic1();
    const QStringList lines = printed();
    EXPECT_TRUE(lines.contains(QStringLiteral("Le nombre de courbes est fonction de l'intervalle des 1° termes de la suite")));
    // From 0.1 to 0.2 by steps of 0.1 there are two first terms, hence the two curves read back
    // from the file.
    EXPECT_TRUE(lines.contains(QStringLiteral("Interval des 1° termes : 0.1 - 0.2 par pas de : 0.1")));
    EXPECT_EQ(saved(QStringLiteral("fr")).curves(), 2);
}

TEST_F(SeqSetTest, TheFrenchCoefficientExplanationEndsOnItsPlotHint)
{
    shell::shell.langletter = QStringLiteral("F");
    reply(QStringLiteral("1"));
    answer(QStringLiteral("dialog ") + path(QStringLiteral("coef")));
    // The question of the number of points closed, and the closing confirmed.
    answer(QStringLiteral("click Feuille3.Commande3"));
    answer(QStringLiteral("box ok"));
    generated::runlogistic1();
    const QStringList lines = printed();
    ASSERT_TRUE(lines.contains(QStringLiteral("Le nombre de courbes dépend de l'intervalle des valeurs de 'r'")));
    EXPECT_TRUE(lines.contains(QStringLiteral("utilisez le type de courbe 'nuage de points' pour tracer les données")));
}

TEST_F(SeqSetTest, TheEnglishExplanationsOfEachCommand)
{
    // Each name serves as the file name too, so leftnothing can look for that row's files alone.
    // The empty answers of runlogistic2 mean that it asks nothing before the number of points.
    const struct {
        const char *name;
        void (*run)();
        QStringList answers;
        const char *line;
    } rows[] = {
        {"coefficient", generated::runlogistic1, {QStringLiteral("1")},
         "The number of curves depends on the interval of 'r' values"},
        {"bifurcation", generated::runlogistic2, {}, "The points series has the form Z(n+1) = r * Z(n) * (1- Z(n))"},
        {"vectors", generated::runvectorseries, {QStringLiteral("1")}, "The vectors series has the form Z(n+1)=k*Z(n)"},
        {"polynomial", generated::runpolyseries, {QStringLiteral("1")},
         "This function  y1/y2 extends the logistic function."},
        {"bernoulli", generated::runbernoulli, {QStringLiteral("1")},
         "You have to supply the first term between  0 and 1, limits excluded"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the script and the cancelled state of the row before, so that cancelled() below
        // tells about this row's command.
        ui::Script::instance().reset();
        messages::resetop();
        const QString file = QString::fromLatin1(row.name);
        // The order of the script follows the command: runlogistic1 wants its reply before the
        // file dialog, the others after it.
        if (row.run == generated::runlogistic1)
            replies(row.answers);
        answer(QStringLiteral("dialog ") + path(file));
        if (row.run != generated::runlogistic1)
            replies(row.answers);
        // The question of the number of points closed, and the closing
        // confirmed: the command ends and its set goes.
        answer(QStringLiteral("click Feuille3.Commande3"));
        answer(QStringLiteral("box ok"));
        row.run();
        // The explanation is printed before the number of points is asked, so it stays on the
        // picture although the command is then cancelled.
        EXPECT_TRUE(printed().contains(QString::fromLatin1(row.line)));
        EXPECT_TRUE(messages::cancelled());
        EXPECT_TRUE(leftnothing(file));
    }
}

TEST_F(SeqSetTest, TheGreenLinesOfAnExplanationAndTheColourGivenBack)
{
    auto &picture = plot::window::mainplot().Image1;
    surfaces::drz_cls(11, 0);
    // The colour in force before the call, which printexplanation must put back after its green
    // line.
    const long normal = surfaces::drz_getforecolor(11, 0);
    // Line 2 alone in green, among lines in the picture's colour.
    generated::printexplanation({QStringLiteral("plain"), QStringLiteral("WWWWWWWW"), QStringLiteral("plain")}, {2});
    EXPECT_EQ(surfaces::drz_getforecolor(11, 0), normal);
    const QImage *image = picture.pixels();
    ASSERT_NE(image, nullptr);
    EXPECT_GT(testenv::countrgb(*image, qRgb(0, 255, 0)), 0);
    // Only the last three texts are compared, so anything printed earlier does not matter.
    EXPECT_EQ(picture.printedTexts().mid(picture.printedTexts().size() - 3),
              (QStringList{QStringLiteral("plain"), QStringLiteral("WWWWWWWW"), QStringLiteral("plain")}));
}
