// The parameters of a new data set: the six questions of askgraphparams, the
// default titles by module word and the build tag.
#include "tests/generated/fixture.h"

#include "messages/msgtext.h"
#include "platform/runtime/locale.h"

using dataset::ds;
using generated::askgraphparams;
using generated::graphcaption;
using messages::msgtext;

using ParamsTest = GeneratedTest;

TEST_F(ParamsTest, EmptyAnswersThenNoTakeTheProposalsAndTheTagIsSet)
{
    shell::shell.modword = QStringLiteral("équation");
    // A wrong tag is put in first, so the v6 checked below must come from askgraphparams.
    ds.generalbuf.spare1 = QStringLiteral("xx");
    defaultparams();
    askgraphparams(0, 0, 0, 0);
    EXPECT_EQ(ds.generalbuf.ydigits, 5);
    EXPECT_EQ(ds.generalbuf.xdigits, 5);
    EXPECT_EQ(ds.generalbuf.ncols, 80);
    EXPECT_EQ(ds.generalbuf.nlines, 25);
    // The accent of the module word is gone in the title, which is filled with blanks to 50
    // characters.
    EXPECT_EQ(ds.generalbuf.title, (msgtext(292) + QStringLiteral("equation")).leftJustified(50));
    EXPECT_EQ(ds.generalbuf.spare1, QStringLiteral("v6"));
    // Checks the place of the tag in the encoded record: two bytes at offset 97, counted from 0.
    EXPECT_EQ(dataset::encode(ds.generalbuf).mid(97, 2), QByteArray("v6"));
}

TEST_F(ParamsTest, RefusedAnswersAreAskedAgainUntilInRange)
{
    // The answers are used in the order the questions come, so each refusal that shows a box needs
    // its box ok right after it. The column count refuses 19 and 81 and takes 20; the line count
    // refuses 4 and 26 and takes 5.
    shell::shell.modword = QStringLiteral("zzz");
    answer(QStringLiteral("input 3+2"));     // y: 42
    answer(QStringLiteral("input abc"));     // x: not a number, asked again
    answer(QStringLiteral("input 7"));
    answer(QStringLiteral("input many"));    // columns: message 274
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("input 19"));      // message 236
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("input 81"));
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("input 20"));
    answer(QStringLiteral("input 4"));       // lines
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("input 26"));
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("input 5"));
    answer(QStringLiteral("input abc"));     // a 3-character title
    askgraphparams(0, 0, 0, 0);
    // The typed 3+2 is not worked out as a sum, which would give 5.
    EXPECT_EQ(ds.generalbuf.ydigits, 42);
    EXPECT_EQ(ds.generalbuf.xdigits, 7);
    EXPECT_EQ(ds.generalbuf.ncols, 20);
    EXPECT_EQ(ds.generalbuf.nlines, 5);
    EXPECT_EQ(dataset::encode(ds.generalbuf).mid(27, 50), QByteArray("abc") + QByteArray(47, ' '));
    // One box for the word typed as a column count, then four for 19, 81, 4 and 26. The abc given
    // for x adds none.
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(274), msgtext(236), msgtext(236), msgtext(236), msgtext(236)}));
}

TEST_F(ParamsTest, UpperBoundsAHalfAndALongTitle)
{
    answer(QStringLiteral("input 5"));
    answer(QStringLiteral("input 5"));
    answer(QStringLiteral("input 40.5"));
    answer(QStringLiteral("input 25"));
    // Ten characters too many: the title is cut to 50 without a box, so no answer is queued for
    // one.
    answer(QStringLiteral("input ") + QString(60, QLatin1Char('t')));
    askgraphparams(0, 0, 0, 0);
    EXPECT_EQ(ds.generalbuf.ncols, 40) << "a half goes to the even neighbour";
    EXPECT_EQ(ds.generalbuf.nlines, 25);
    EXPECT_EQ(ds.generalbuf.title, QString(50, QLatin1Char('t')));
    answer(QStringLiteral("input 5"));
    answer(QStringLiteral("input 5"));
    answer(QStringLiteral("input 80"));
    answer(QStringLiteral("input 25"));
    answer(QStringLiteral("input"));         // empty title: Yes asks again
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("input t"));
    askgraphparams(0, 0, 0, 0);
    EXPECT_EQ(ds.generalbuf.ncols, 80);
    EXPECT_EQ(ds.generalbuf.title, QStringLiteral("t").leftJustified(50));
}

TEST_F(ParamsTest, CaptionsByModuleWord)
{
    // Fixes the number format for this test, as the expected captions contain numbers written with
    // a point, such as 0.5 and 3.7.
    const runtime::ScopedLocale point(runtime::Locale(u'.', u','));
    const QString module = msgtext(292);
    // Every row is called with the same four numbers, and its caption uses those it needs:
    // progsuitb2 shows the three fractions, progsuit3 the first term and the count of 12. A word
    // that is not known gives the undefined caption.
    const struct {
        const char *word;
        const char *lang;
        QString caption;
    } rows[] = {
        {"équation", "A", module + QStringLiteral("equation")},
        {"fusion", "A", module + QStringLiteral("fusion/merging")},
        {"unknown", "A", module + QStringLiteral("indéfini/undefined")},
        {"tracbellow", "A", module + QStringLiteral("script DAO")},
        {"progsuitb2", "A", QStringLiteral("Logistic series 1A 1° term :0.5 ; reason : 3.7 ; variation factor : 0.1")},
        {"progsuit3", "F", QStringLiteral("Suite polynomiale3 1° terme :0.5 ; Nombre de cycles : 12")},
        {"progsuitberno", "A", QStringLiteral("Bernouilli series of 12 numbers")},
        {"progsuit1", "A", QStringLiteral("Series of 12 vectors having for 1° term :0.5 3.7")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.word);
        shell::shell.langletter = QString::fromLatin1(row.lang);
        // The word is read as UTF-8 because équation has an accented letter; read as Latin-1 it
        // would become two characters and no longer match.
        EXPECT_EQ(graphcaption(QString::fromUtf8(row.word), 12, 0.5f, 3.7f, 0.1f), row.caption);
    }
    shell::shell.langletter = QStringLiteral("A");
    EXPECT_TRUE(graphcaption(QStringLiteral("calcad"), 0, 0, 0, 0).startsWith(QStringLiteral("Données DAO/CAD Data : ")));
    // A whole number keeps its decimal point with nothing after it, and fractions show at most
    // three decimals here.
    EXPECT_EQ(generated::captionnumber(1), QStringLiteral("1."));
    EXPECT_EQ(generated::captionnumber(2.12345f), QStringLiteral("2.123"));
}
