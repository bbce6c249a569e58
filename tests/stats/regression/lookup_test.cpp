// The look-up tool: requests read against the loaded sizes, the value texts,
// and the dialogue in the prompt window driven by the script.
#include "stats/regression/lookup.h"
#include "tests/stats/regression/tablesfixture.h"

#include "messages/msgtext.h"
#include "platform/runtime/locale.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace stats::regression;
using messages::msgtext;

// Tables of rows x numerators filled with values whose texts are short:
// t = 100.25 + k, chi-square k + 0.25 and k + 0.75, F(n, d) = 10 d + n + 0.5.
void filltables(int rows, int numerators)
{
    // These two sizes bound what a request may ask for: the first limits the Student and
    // chi-square degrees and the Fisher denominator, the second the Fisher numerator. They must
    // agree with the tables sized below.
    stattables.statsizes[0] = std::int16_t(rows);
    stattables.statsizes[1] = std::int16_t(numerators);
    for (auto &field : stattables.studtab)
        field.redim(0, rows);
    for (auto &field : stattables.chi2tab)
        field.redim(0, rows);
    stattables.fishertab.redim(0, rows);
    // The outer index is the denominator and the inner one the numerator, the reverse of the order
    // in a request: F(6,30) reads fishertab[30][6], which is 10 * 30 + 6 + 0.5 = 306.5. Swapped
    // indices would give another value, so the tests catch them. With no numerators the inner loop
    // does not run and each row keeps just its element 0.
    for (int d = 0; d <= rows; ++d) {
        stattables.fishertab[d].redim(0, numerators);
        for (int n = 1; n <= numerators; ++n)
            stattables.fishertab[d][n] = float(10 * d + n) + 0.5f;
    }
    // Student values go in column 2, and the two chi-square bounds in columns 2 and 3; the other
    // columns get no value here. The fractions are exact in binary, so the float prints without
    // rounding noise: S(6) gives 100.25 + 6 = 106.25.
    for (int k = 1; k <= rows; ++k) {
        stattables.studtab[2][k] = 100.25f + float(k);
        stattables.chi2tab[2][k] = float(k) + 0.25f;
        stattables.chi2tab[3][k] = float(k) + 0.75f;
    }
}

TEST(LookUpRequests, ReadAgainstTheLoadedSizes)
{
    using C = RequestCheck;
    // With 30 rows and 10 numerators, F(10,1) is still inside the bounds, while F(11,3) exceeds
    // the numerators and F(3,31) the denominators. S(6) is found with 30 rows but refused with 5,
    // so the limit comes from the loaded sizes and not from a constant.
    const struct {
        const char *typed;
        int rows, numerators;
        RequestCheck check;
        const char *value;
    } cases[] = {
        {"f(6,30)", 30, 10, C::Found, " 306.5"},
        {"F(10,1)", 30, 10, C::Found, " 20.5"},
        {"S(6)", 30, 10, C::Found, " 106.25"},
        {"s(30)", 30, 10, C::Found, " 130.25"},
        {"K(5)", 30, 10, C::Found, "5.25;5.75"},
        // Degrees in the other forms of a whole number.
        {"S(&H6)", 30, 10, C::Found, " 106.25"},
        {"F(&HA,&H1E)", 30, 10, C::Found, " 310.5"},
        {"K(&O7)", 30, 10, C::Found, "7.25;7.75"},
        {"S(6)", 5, 10, C::BadDegrees, ""},
        {"S(0)", 30, 10, C::BadDegrees, ""},
        {"S(2.5)", 30, 10, C::BadDegrees, ""},
        {"K(abc)", 30, 10, C::BadDegrees, ""},
        {"F(11,3)", 30, 10, C::BadDegrees, ""},
        {"F(3,31)", 30, 10, C::BadDegrees, ""},
        // Tables loaded without the Fisher table: no numerator is valid.
        {"F(1,1)", 30, 0, C::BadDegrees, ""},
        {"F(6)", 30, 10, C::NotPlaced, ""},
        {"F,6(3)", 30, 10, C::NotPlaced, ""},
        {"S(6", 30, 10, C::NotPlaced, ""},
        {"S()", 30, 10, C::BadDegrees, ""},
        {"X5", 30, 10, C::NotPlaced, ""},
        {"", 30, 10, C::NotPlaced, ""},
        {"X(5)", 30, 10, C::UnknownTable, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed + std::string(" rows ") + std::to_string(c.rows));
        // Each row starts from empty tables, so its result cannot depend on the sizes or values of
        // the row before.
        stattables = {};
        filltables(c.rows, c.numerators);
        TableRequest request;
        EXPECT_EQ(readrequest(QString::fromLatin1(c.typed), request), c.check);
        // The value is read just for accepted requests; in the other rows the empty text is a
        // filler that is not compared.
        if (c.check == C::Found) {
            EXPECT_EQ(requestvalue(request), QString::fromLatin1(c.value));
        }
    }
    // The tables are global, so they are emptied again for the tests that follow.
    stattables = {};
}

TEST(LookUpRequests, ChiSquareBoundsInTheUsersDecimalForm)
{
    runtime::ScopedLocale comma(runtime::Locale(u',', u'.'));
    filltables(30, 10);
    TableRequest request;
    // Stops the test on a refused request, since the value below is looked up from what this call
    // stored.
    ASSERT_EQ(readrequest(QStringLiteral("K(5)"), request), RequestCheck::Found);
    EXPECT_EQ(requestvalue(request), QStringLiteral("5,25;5,75"));
    // Student and Fisher keep the point whatever the locale.
    ASSERT_EQ(readrequest(QStringLiteral("S(5)"), request), RequestCheck::Found);
    EXPECT_EQ(requestvalue(request), QStringLiteral(" 105.25"));
    stattables = {};
}

class LookUpDialogue : public tabletest::TablesTest {
protected:
    void SetUp() override
    {
        // The small tables are filled after the base set-up, so they are the ones in place when
        // the dialogue runs.
        TablesTest::SetUp();
        filltables(30, 10);
    }
    // Queues one full answer, the typed text and then the button press. Nothing is answered until
    // lookuptables() runs, so the whole dialogue must be queued beforehand and in order.
    static void ask(const QString &typed)
    {
        queue(QStringLiteral("type Feuille3.Texte2 ") + typed);
        queue(QStringLiteral("click Feuille3.Commande1"));
    }
    static void cancelquestion() { queue(QStringLiteral("click Feuille3.commande2")); }
};

TEST_F(LookUpDialogue, AnotherValueAnswers)
{
    // Yes is "O" in French and "Y" in English, "1" in both.
    const struct {
        const char *answer;  // "" an empty answer; "annul" the Cancel button
        const char *language;
        bool again;
    } rows[] = {{"", "A", false},  {"N", "A", false}, {"O", "F", true},      {"O", "A", false},
                {"Y", "A", true},  {"1", "A", true},  {"1", "F", true},      {"annul", "A", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer + std::string(" ") + row.language);
        // The script and the message state outlive a row; without these resets, the cancel flag
        // and operation count of one row would reach the next.
        ui::Script::instance().reset();
        messages::resetstate();
        shell::shell.langletter = QString::fromLatin1(row.language);
        ask(QStringLiteral("S(6)"));
        const QString answer = QString::fromLatin1(row.answer);
        if (answer == QLatin1String("annul"))
            cancelquestion();
        else if (answer.isEmpty())
            queue(QStringLiteral("click Feuille3.Commande1"));
        else
            ask(answer);
        // Asked again: the request question comes back, and is cancelled.
        if (row.again)
            cancelquestion();
        lookuptables();
        expectScriptClean();
        // The flag is also expected after a Yes, because that row ends by cancelling the second
        // request question. For "O" in French the steps are S(6), O, cancel: flag set, count 1. In
        // English "O" is not a Yes, so the dialogue ends with the flag clear and count 0.
        const bool cancelled = row.again || answer == QLatin1String("annul");
        EXPECT_EQ(messages::cancelled(), cancelled);
        // Cancel closes the files and counts the operation once.
        EXPECT_EQ(messages::ops.opcount, cancelled ? 1 : 0);
    }
}

TEST_F(LookUpDialogue, WrongRequestsAskToRetry)
{
    // F(6) lacks its second degree and X(5) names no known table; both messages are followed by
    // text 1467. S(31) is well formed but goes beyond the 30 rows, and shows text 42 alone.
    const struct {
        const char *typed;
        QString text;
        const char *yes;  // the answer that asks again
        const char *no;
    } rows[] = {
        {"F(6)", msgtext(1463) + QStringLiteral(". ") + msgtext(1467), "yes", "no"},
        {"F(6)", msgtext(1463) + QStringLiteral(". ") + msgtext(1467), "yes", "cancel"},
        {"X(5)", msgtext(1462) + QStringLiteral(". ") + msgtext(1467), "yes", "no"},
        {"S(31)", msgtext(42), "yes", "no"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " " + row.no);
        // Each row is played twice, once asking again and once giving up.
        for (const char *answer : {row.yes, row.no}) {
            ui::Script::instance().reset();
            messages::resetstate();
            ask(QString::fromLatin1(row.typed));
            queue(QStringLiteral("box ") + QString::fromLatin1(answer));
            // This compares pointers, not characters. It works because the loop copies the row's
            // own pointers, and the two answers of a row are different literals.
            const bool again = answer == row.yes;
            if (again)
                cancelquestion();
            lookuptables();
            expectScriptClean();
            // Without an answered box, front() below would be undefined, so the test stops here.
            ASSERT_FALSE(ui::Script::instance().answered().empty());
            EXPECT_EQ(ui::Script::instance().answered().front().text, row.text);
            // Refusing the retry, even with the box's "cancel", leaves the flag clear; it is set
            // just where the request question came back and was cancelled there.
            EXPECT_EQ(messages::cancelled(), again);
        }
    }
}

TEST_F(LookUpDialogue, TheValueIsShownInBlue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("value.png"));
    ask(QStringLiteral("F(6,30)"));
    // The picture is taken after the request is answered and before the next click, while the
    // window asks about another value with the found one on show. That last click, with nothing
    // typed, ends the dialogue.
    queue(QStringLiteral("snap Feuille3 ") + file);
    queue(QStringLiteral("click Feuille3.Commande1"));
    lookuptables();
    // The file can be loaded only now, as the queued snap is carried out during lookuptables().
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Counts clearly blue pixels: white fails on red and green, black on blue. Text edges
            // blended with the background may fall outside these limits, so the test below asks
            // for a minimum and not an exact count.
            if (c.blue() > 150 && c.red() < 110 && c.green() < 110)
                ++blue;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_FALSE(messages::cancelled());
}

} // namespace
