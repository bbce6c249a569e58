// The marks of catalogue texts as the companion's boxes show them: the text
// shown, its formats and its measure. The texts are those the catalogue and
// the main window build (messages 13, 14, 188, 903, the default hints and
// the first-use notice).
#include "platform/companion/marks.h"

#include <gtest/gtest.h>

namespace {

using companion::MarkFormat;
using companion::PassageColour;

// The names give the codes in decimal: 0xB3 is 179, 0xB4 is 180, 0xB1 is 177 and 0xB2 is 178. The
// pair 179 and 180 encloses a passage or a coloured hint, the pair 177 and 178 a stretch in bold.
const QChar open179(0xB3);
const QChar close180(0xB4);
const QChar open177(0xB1);
const QChar close178(0xB2);

QString passage(const QString &text)
{
    return open179 + text + close180;
}

// A hint is a passage followed by a decimal colour and a second 180: "(yes)" with 65280 becomes
// 179, (yes), 180, 65280, 180. The colour has red in its low byte, so 255 is red, 65280 green and
// 16711680 blue.
QString hint(const QString &text, long colour)
{
    return open179 + text + close180 + QString::number(colour) + close180;
}

const QString english13 =
    QStringLiteral("If you want to enter or modify data, the program needs a point as decimal delimiter.");
const QString english14 = QStringLiteral(
    "The program asks sometimes for answers yes or no, all answer not beginning with 'y' (yes), "
    "'Y' (YES) or '1' (one) is considered as negative.");
// The blank at the end belongs to the test: it stands just before the passage in the notice and
// has to vanish at the line break.
const QString french13 = QStringLiteral(
    "Si vous devez entrer ou modifier des valeurs le programme requiert comme séparateur décimal le point. ");
const QString french14 = QStringLiteral(
    "Le programme demande parfois des réponses par oui ou par non, toute réponse ne commençant pas par "
    "'o' (oui) , 'O' (OUI) ou '1' (un) est interprétée comme non.");
const QString noticeEnglish = QStringLiteral(
    "Messages can be read in english in choosing the 'environment' command in the 'tools' menu and "
    "entering 'a' instead of 'f'. If the program asks to answer by yes or no, answering otherwise than "
    "'y', 'Y' or '1' is equivalent to 'no'. It may occur cases where the french answer is expected "
    "('o', 'O', '1' for yes).");

// The first-use notice as the main window builds it: message 14, a line
// break, message 13 and the fixed English text as a passage.
QString firstUseNotice(const QString &m14, const QString &m13)
{
    // No break is written between message 13 and the passage; showmarks has to add it. The "\r\n"
    // after message 14 comes out as a single "\n".
    return m14 + QStringLiteral("\r\n") + m13 + passage(noticeEnglish);
}

// Builds the format expected for a passage. The place is counted in the shown text, without
// markers, and is that of the first occurrence, so the words must not appear earlier in the text.
MarkFormat passageAt(const QString &shown, const QString &text)
{
    return {int(shown.indexOf(text)), int(text.size()), false, PassageColour};
}

TEST(Marks, ShownTextAndFormats)
{
    // The blanks on either side of a passage give way to the breaks: "numbers of " before the
    // marker is shown as "numbers of" and a new line.
    const QString en188shown = QStringLiteral(
        "This module enables to translate dates in numbers of\ndays/seconds\nand conversely in order "
        "to check the reciprocity of results.");
    const QString fr188shown = QStringLiteral(
        "ce module permet de transformer des dates en nombres de\njours/secondes\net inversement afin de "
        "contrôler la réciprocité des résultats.");
    const QString noticeEnShown = english14 + QStringLiteral("\n") + english13 + QStringLiteral("\n") + noticeEnglish;
    // trimmed() drops the closing blank of message 13, which showmarks removes where it breaks the
    // line.
    const QString noticeFrShown = french14 + QStringLiteral("\n") + french13.trimmed() + QStringLiteral("\n") + noticeEnglish;
    const QString en903shown = QStringLiteral(
        "The file : c:\\data\\a.xy is already opened by 3 user ; accessing to it now could lead to "
        "errors or corrupt data, do you really want to access to it ?");
    // A format gives start, length, bold and colour, the last left out for plain bold. "records ?"
    // has 9 characters, so the hint after it starts at 9 and runs for 15. Where a bold stretch
    // lies inside a passage the passage comes first: "see" and its break take 4 places, the
    // passage is {4, 13} and "bold" within it {8, 4}.
    const struct Row {
        const char *name;
        QString text;
        QString shown;
        std::vector<MarkFormat> formats;
    } rows[] = {
        {"message 188 in English",
         QStringLiteral("This module enables to translate dates in numbers of ") + passage(QStringLiteral("days/seconds"))
             + QStringLiteral("and conversely in order to check the reciprocity of results."),
         en188shown, {passageAt(en188shown, QStringLiteral("days/seconds"))}},
        {"message 188 in French",
         QStringLiteral("ce module permet de transformer des dates en nombres de ") + passage(QStringLiteral("jours/secondes"))
             + QStringLiteral("et inversement afin de contrôler la réciprocité des résultats."),
         fr188shown, {passageAt(fr188shown, QStringLiteral("jours/secondes"))}},
        {"first-use notice in English", firstUseNotice(english14, english13), noticeEnShown,
         {passageAt(noticeEnShown, noticeEnglish)}},
        {"first-use notice in French: the blank ending message 13 goes at the break",
         firstUseNotice(french14, french13), noticeFrShown, {passageAt(noticeFrShown, noticeEnglish)}},
        {"message 903 with a user count",
         QStringLiteral("The file : c:\\data\\a.xy is already opened by ") + open177 + QStringLiteral("3") + close178
             + QStringLiteral(" user ; accessing to it now could lead to errors or corrupt data, do you really "
                              "want to access to it ?"),
         en903shown, {{int(en903shown.indexOf(QStringLiteral("3 user"))), 1, true}}},
        {"message 919: a whole text in bold",
         open177 + QStringLiteral("***** WARNING *****") + close178, QStringLiteral("***** WARNING *****"),
         {{0, 19, true}}},
        {"a red hint ending a question stays in its place",
         QStringLiteral("records ?") + hint(QStringLiteral("(No by default)"), 255),
         QStringLiteral("records ?(No by default)"), {{9, 15, false, 255}}},
        {"a green hint inside a line",
         QStringLiteral("Go on ? ") + hint(QStringLiteral("(yes = enter)"), 65280) + QStringLiteral(" now"),
         QStringLiteral("Go on ? (yes = enter) now"), {{8, 13, false, 65280}}},
        {"a lone opening mark is shown", QStringLiteral("plain ") + open179 + QStringLiteral(" lone mark"),
         QStringLiteral("plain ") + open179 + QStringLiteral(" lone mark"), {}},
        {"a lone closing mark is shown", QStringLiteral("it") + close180 + QStringLiteral("s"),
         QStringLiteral("it") + close180 + QStringLiteral("s"), {}},
        {"an unclosed stretch and a lone 178 are shown",
         open177 + QStringLiteral("5 m") + close178 + close178 + open177,
         QStringLiteral("5 m") + close178 + open177, {{0, 3, true}}},
        {"the nearer of two opening marks pairs",
         QStringLiteral("a ") + open179 + QStringLiteral("b ") + passage(QStringLiteral("c")) + QStringLiteral(" d"),
         QStringLiteral("a ") + open179 + QStringLiteral("b\nc\nd"), {{5, 1, false, PassageColour}}},
        {"a passage followed by text and a lone 180 is no colour hint",
         passage(QStringLiteral("x")) + QStringLiteral("abc") + close180,
         QStringLiteral("x\nabc") + close180, {{0, 1, false, PassageColour}}},
        {"a stretch inside a passage",
         QStringLiteral("see ") + passage(QStringLiteral("the ") + open177 + QStringLiteral("bold") + close178
                                          + QStringLiteral(" word"))
             + QStringLiteral(" here"),
         QStringLiteral("see\nthe bold word\nhere"), {{4, 13, false, PassageColour}, {8, 4, true}}},
        {"a passage already on its own lines adds no break",
         QStringLiteral("a\r\n") + passage(QStringLiteral("b")) + QStringLiteral("\r\nc"),
         QStringLiteral("a\nb\nc"), {{2, 1, false, PassageColour}}},
        {"empty marks leave nothing", passage(QString()) + open177 + close178, QString(), {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Markers without a partner are text. In the row with two opening marks, the first 179
        // stays at place 2, "b" follows at 3 and the break at 4, which puts the passage "c" at 5.
        const companion::ShownText shown = companion::showmarks(row.text);
        EXPECT_EQ(shown.text, row.shown);
        // The whole lists are compared, so a format too many or in another order fails as well.
        EXPECT_EQ(shown.formats, row.formats);
    }
}

TEST(Marks, ColourHintIsReadAsThePromptWindowReadsIt)
{
    // White is 16777215, so 16777216 is the first number refused. "-5" is refused for its sign: a
    // number that is no valid colour leaves an ordinary passage.
    const struct {
        const char *name;
        QString text;
        long colour;
    } rows[] = {
        {"red", hint(QStringLiteral("(No by default)"), 255) + QStringLiteral(" more"), 255},
        {"green", hint(QStringLiteral("(yes by default)"), 65280), 65280},
        {"blue", hint(QStringLiteral("(1 by default)"), 16711680), 16711680},
        {"no colour", passage(QStringLiteral("x")) + QStringLiteral("y"), companion::NoColour},
        {"a number past white", hint(QStringLiteral("x"), 16777216), companion::NoColour},
        {"a signed number", passage(QStringLiteral("x")) + QStringLiteral("-5") + close180, companion::NoColour},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        qsizetype length = 0;
        // The 0 is the place of the opening mark, which begins the text in each row.
        EXPECT_EQ(companion::colourhint(row.text, 0, &length), row.colour);
        // The hint's length reaches its third marker, where the text goes on.
        const qsizetype end = row.text.lastIndexOf(close180) + 1;
        // In the red row the mark is at 0, the 15 characters end at 15, the second marker is at
        // 16, "255" fills 17 to 19 and the third marker is at 20, so the length is 21 and " more"
        // stays outside. Without a colour the length is 0.
        EXPECT_EQ(length, row.colour == companion::NoColour ? 0 : end);
    }
}

TEST(Marks, MeasureIsMadeOnTheShownText)
{
    // Measuring comes after showmarks, because the break before the passage exists only in the
    // shown text and the markers would add to the width.
    const companion::ShownText notice = companion::showmarks(firstUseNotice(english14, english13));
    const companion::TextMeasure measure = companion::measureshown(notice.text);
    EXPECT_EQ(measure.lines, 3);
    // The passage is the longest of the three lines, and the width is a count of characters.
    EXPECT_EQ(measure.widest, noticeEnglish.size());
    // An empty text has no line at all, not one empty line.
    EXPECT_EQ(companion::measureshown(QString()).lines, 0);
    EXPECT_EQ(companion::measureshown(QStringLiteral("ab\n\nabc")).widest, 3);
    // The empty line in the middle counts: the lines are 2, 0 and 3 characters long.
    EXPECT_EQ(companion::measureshown(QStringLiteral("ab\n\nabc")).lines, 3);
}

TEST(Marks, RichTextCarriesTheFormatsAndNoMarker)
{
    // The text mixes the three kinds of format with a "<b>" typed as plain characters, which must
    // reach the reader as such and not act as a tag.
    const QString text = QStringLiteral("a <b> ") + hint(QStringLiteral("(yes)"), 65280) + QStringLiteral(" ")
                         + open177 + QStringLiteral("n") + close178 + passage(QStringLiteral("p"));
    const QString html = companion::richtext(companion::showmarks(text));
    EXPECT_TRUE(html.contains(QStringLiteral("a &lt;b&gt; ")));
    EXPECT_TRUE(html.contains(QStringLiteral("<span style=\"color:#00ff00;\">(yes)</span>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<span style=\"font-weight:bold;\">n</span>")));
    // The passage follows "n" directly, so a break goes before it; it ends the text, so none is
    // needed after it.
    EXPECT_TRUE(html.contains(QStringLiteral("<br><span style=\"color:#000080;\">p</span>")));
    for (QChar marker : {open179, close180, open177, close178})
        EXPECT_FALSE(html.contains(marker));
}

} // namespace
