/*
 * Checks the numbered texts that msgtext gives: which numbers have one, how English and French
 * correspond, and how entries are put together from other entries, the locale, the environment and
 * the program's own values. The language is not an argument but the shared
 * shell::shell.langletter, read at each lookup, so a test sets it before the calls it concerns.
 * The second argument decides whether a default-answer hint is wrapped in colour markup. Expected
 * markup is built here by hand and not with colourmark, so that an error there cannot hide itself.
 * The fixture puts the shared language and links back between tests.
 */
#include "messages/msgtext.h"
#include "messages/links.h"
#include "messages/variables.h"
#include "platform/runtime/locale.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <set>

using messages::colourmark;
using messages::msgtext;

namespace {

const QString nl = QStringLiteral("\r\n");

// The colour markup as the prompt window reads it, spelled out by hand.
QString marked(const QString &hint, const QString &colour)
{
    // The colour is a decimal number with red in its low byte: 255 is red, 65280 (0x00FF00) green
    // and 16711680 (0xFF0000) blue. The closing mark comes twice, once to end the hint and once to
    // end the digits.
    return QChar(0xB3) + hint + QChar(0xB4) + colour + QChar(0xB4);
}

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override { shell::shell = {}; }
    void TearDown() override
    {
        // Both are globals that outlive the test. The links matter most: a reader installed by a
        // test may hold a reference to one of its local variables, which is gone once the test
        // body returns.
        shell::shell = {};
        messages::links = {};
    }
    void useLanguage(const char *letter) { shell::shell.langletter = QString::fromLatin1(letter); }
};

// Both ends belong to the range. The count is of the numbers that have a text, not of the span: 2
// to 599 spans 598 numbers, of which 589 have one, leaving nine gaps. It is 0 where a test does
// not use it.
struct Range {
    int first;
    int last;
    int count;
};

// Gives the numbers themselves and not just how many, so that two languages can be compared entry
// by entry.
std::set<int> numbersWithText(const Range &range)
{
    std::set<int> numbers;
    for (int n = range.first; n <= range.last; ++n)
        if (!msgtext(n, 0).isEmpty())
            numbers.insert(n);
    return numbers;
}

TEST_F(MessagesTest, EachRangeHoldsItsCountOfNumbersInBothLanguages)
{
    for (const Range &range : {Range{2, 599, 589}, Range{600, 1251, 611}, Range{1300, 1502, 186}}) {
        SCOPED_TRACE(range.first);
        useLanguage("A");
        const std::set<int> english = numbersWithText(range);
        useLanguage("F");
        const std::set<int> french = numbersWithText(range);
        EXPECT_EQ(int(english.size()), range.count);
        // Equal sizes would not be enough: a text missing in French at one number and extra at
        // another would cancel out.
        EXPECT_EQ(french, english);
    }
}

TEST_F(MessagesTest, FrenchDiffersFromEnglishSaveForSharedWords)
{
    // Texts that read the same in both languages: words common to both, the
    // product title, and the two entries whose English text is in French.
    const std::set<int> shared = {37, 564, 594, 730, 823, 826, 929, 1331, 1359};
    std::set<int> same;
    for (const Range &range : {Range{2, 599, 0}, Range{600, 1251, 0}, Range{1300, 1502, 0}})
        for (int n = range.first; n <= range.last; ++n) {
            useLanguage("A");
            // With flag 1 the hint's colour is part of the text, so an entry whose languages
            // differ in colour alone counts as different.
            const QString english = msgtext(n, 1);
            useLanguage("F");
            // A number without an entry is empty in both languages and would otherwise pass for a
            // shared text.
            if (!english.isEmpty() && msgtext(n, 1) == english)
                same.insert(n);
        }
    // The match is exact both ways: a text left untranslated fails the test, and so does
    // translating one of the listed entries without taking it off the list.
    EXPECT_EQ(same, shared);
}

TEST_F(MessagesTest, NumbersOutsideTheRangesOrWithoutEntryAreEmpty)
{
    for (const char *letter : {"A", "F"}) {
        useLanguage(letter);
        // 0, 1 and -5 lie below the first range, 3 and 15 are gaps inside it, 1252 and 1299 are
        // the edges of the gap before 1300, and 1503 is one past the end. The last two are the
        // limits of a signed 16-bit integer.
        for (int n : {0, 1, -5, 3, 15, 1252, 1299, 1503, 32767, -32768}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(letter).arg(n).toStdString());
            EXPECT_EQ(msgtext(n, 0), QString());
            EXPECT_EQ(msgtext(n, 1), QString());
        }
    }
}

// One call of msgtext, number and flag, with the text expected in each language.
struct Lookup {
    int number;
    int flag;
    QString english;
    QString french;
};

TEST_F(MessagesTest, BuiltEntriesAreAssembledInTheirLanguage)
{
    // The words of entry 62, which 28 and 393 also end with. Each row adds the markup itself where
    // its flag calls for it.
    const QString no = QStringLiteral("(No by default)");
    const QString non = QStringLiteral("(par défaut non)");
    const QString criterium = QStringLiteral("Is there another criterium to add ?");
    const QString critere = QStringLiteral("y-a-t-il un autre critère à ajouter ?");
    const Lookup lookups[] = {
        {11, 0, "warning", "avertissement"},
        {101, 0, " Do you want to continue ?", " Voulez-vous continuer ?"},
        {62, 0, no, non},
        {62, 1, marked(no, "255"), marked(non, "255")},
        {63, 1, marked("(yes by default)", "65280"), marked("(par défaut oui)", "65280")},
        // 28 asks for its hint with flag 1 whatever its own flag.
        {28, 0, "records ?" + marked(no, "255"), "fiches ?" + marked(non, "255")},
        // 393 passes the caller's flag on.
        {393, 0, criterium + no, critere + non},
        {393, 1, criterium + marked(no, "255"), critere + marked(non, "255")},
        {115, 0,
         "Do yo want to read or enter data ('s', 'r')('r' by default)" + nl
             + "(click on 'cancel' if other option) ?",
         "voulez-vous introduire ou lire des données sur fichier ('s', 'l')(par défaut 'l')" + nl
             + "(cliquez sur annulation si autre option) ?"},
        {115, 1,
         "Do yo want to read or enter data ('s', 'r')" + marked("('r' by default)", "16711680") + nl
             + "(click on 'cancel' if other option) ?",
         "voulez-vous introduire ou lire des données sur fichier ('s', 'l')"
             + marked("(par défaut 'l')", "16711680") + nl + "(cliquez sur annulation si autre option) ?"},
        {124, 0, "enter the number of curves (normally under 15)",
         "entrez le nombre de courbes (normalement inférieur à 15) ?"},
        {1501, 0, "an error condition was met : 1501", "Une condition d'erreur a été rencontrée : 1501"},
        {1502, 1, "an error condition was met : 1502", "Une condition d'erreur a été rencontrée : 1502"},
        {18, 0, "Vemo-Quorel : incorrect answer", "Vemo-Quorel : réponse incorrecte"},
        {1324, 0,
         "The installed files for Vemo-Quorel are not of compatible updates, please check this problem",
         "Les fichiers installés pour Vemo-Quorel ne sont pas de versions compatibles, veuillez corriger ce problème"},
        {188, 1,
         "This module enables to translate dates in numbers of \u00B3days/seconds\u00B4and conversely in "
         "order to check the reciprocity of results.",
         "ce module permet de transformer des dates en nombres de \u00B3jours/secondes\u00B4et inversement "
         "afin de contrôler la réciprocité des résultats."},
        {584, 0,
         " is not present in repertory : c:\\pelmord\\ , do you want to give up ('cancel') or search in "
         "another place (ok)?",
         " est absent dans le répertoire :c:\\pelmord\\ , voulez-vous abandonner (annul) ou rechercher à "
         "un autre endroit (ok)?"},
        // The hint of 916 is blue in French and green in English.
        {916, 1, "Select the axis of the non-numerical variable ('x' or 'y') " + marked("('y' by default)", "65280"),
         "Choisissez l'axe de la variable non numérique ('x' ou 'y')" + marked("('y' par défaut)", "16711680")},
        // 1183 embeds 1199 with flag 0.
        {1183, 1, "For each line you have to input 2 points (in the format : 'x1: y1&x2:y2')",
         "Pour chaque ligne vous devez entrer 2 points (sous la forme : 'x1: y1&x2:y2')"},
        {1101, 0,
         "The directory : c:\\temp\\z312was not found and could not be created : please create it by "
         "yourself in order to avoid program errors",
         "Le répertoire : c:\\temp\\z312n'est pas trouvé et n'a pu être créé : veuillez le créer "
         "manuellement pour éviter des erreurs du programme"},
    };
    for (const Lookup &lookup : lookups) {
        SCOPED_TRACE(QStringLiteral("message %1 flag %2").arg(lookup.number).arg(lookup.flag).toStdString());
        useLanguage("A");
        EXPECT_EQ(msgtext(lookup.number, lookup.flag), lookup.english);
        useLanguage("F");
        EXPECT_EQ(msgtext(lookup.number, lookup.flag), lookup.french);
    }
}

// The texts that follow a count start with a blank, so that the count and
// the words stay apart ("32 link lines found."); the line-script console
// says, in both languages, what its script draws.
TEST_F(MessagesTest, TextsAfterACountStartWithABlankAndTheIntroductionIsWhole)
{
    for (const char *letter : {"F", "A"}) {
        SCOPED_TRACE(letter);
        useLanguage(letter);
        for (int number : {1305, 1320})
            EXPECT_TRUE(msgtext(number).startsWith(QLatin1Char(' '))) << number;
    }
    useLanguage("F");
    // Only the end is compared, which is enough to catch a text that was cut short.
    EXPECT_TRUE(msgtext(1180).endsWith(QStringLiteral("dans un logiciel DAO pour dessiner les lignes.")));
    useLanguage("A");
    EXPECT_TRUE(msgtext(1180).endsWith(QStringLiteral("in a CAD software to draw the lines.")));
}

TEST_F(MessagesTest, FlagReachesOnlyTheHintsOfTheEntry)
{
    // 1320 hands the caller's flag to 1322, which has no hint.
    EXPECT_EQ(msgtext(1320, 1), msgtext(1320, 0));
    EXPECT_TRUE(msgtext(1320, 0).endsWith("(1/2/0)'0' by default"));
    // The flag wraps the hint alone, "(No by default)", not the "(yes/no)" that comes before it.
    EXPECT_TRUE(msgtext(1305, 1).endsWith(marked("(No by default)", "255")));
    EXPECT_TRUE(msgtext(1305, 0).endsWith("(yes/no)(No by default)"));
}

TEST_F(MessagesTest, SmallConstantFollowsTheDecimalSeparator)
{
    const QString english = "Some main curves are found in wrong position : they must be before all secondary "
                            "curves or be identified by tags (see integrated help)."
                            + nl + "Please check that there are no identical points with coordinates differing by "
                            "more than : ";
    for (QChar separator : {u',', u'.'}) {
        SCOPED_TRACE(QString(separator).toStdString());
        // The second separator is the opposite of the first, so the two never coincide. The locale
        // holds for one turn of the loop.
        runtime::ScopedLocale locale({separator, separator == u',' ? u'.' : u','});
        const QString constant = QStringLiteral("0") + separator + QStringLiteral("0001");
        EXPECT_EQ(msgtext(1402, 0), english + constant);
        useLanguage("F");
        EXPECT_TRUE(msgtext(1402, 0).endsWith("identiques différent de plus de : " + constant));
        // The next turn starts with the English text. The first turn needs no such call, as the
        // state reset by SetUp already reads as English.
        useLanguage("A");
    }
}

TEST_F(MessagesTest, EnvironmentValuesAreReadAtEachLookup)
{
    // The environment belongs to the whole process, so the values found are kept and put back at
    // the end. The checks between are EXPECT and not ASSERT, so a failed one does not skip that.
    const QByteArray savedProfile = qgetenv("allusersprofile");
    const QByteArray savedAppdata = qgetenv("appdata");
    qputenv("allusersprofile", "C:\\ProgramData");
    qputenv("appdata", "C:\\Users\\ann\\AppData\\Roaming");
    EXPECT_EQ(msgtext(1476, 0), "The content of the application directory in : C:\\ProgramData"
                                "must be copied in your local application data : C:\\Users\\ann\\AppData\\Roaming");
    useLanguage("F");
    EXPECT_EQ(msgtext(1476, 0), "Le contenu du répertoire de l'application dans : C:\\ProgramData"
                                "doit être recoopié dans votre répertoire utilisateur : "
                                "C:\\Users\\ann\\AppData\\Roaming");
    // The same message in the same language now ends at its colon: an unset variable adds nothing,
    // and the value of the lookup before is not remembered.
    qunsetenv("appdata");
    EXPECT_TRUE(msgtext(1476, 0).endsWith("répertoire utilisateur : "));
    // A null value means the variable was not set at all, so it is removed again and not left
    // behind as an empty one.
    savedProfile.isNull() ? qunsetenv("allusersprofile") : qputenv("allusersprofile", savedProfile);
    savedAppdata.isNull() ? qunsetenv("appdata") : qputenv("appdata", savedAppdata);
}

TEST_F(MessagesTest, ModuleVariablesAreQuotedThroughTheirReaders)
{
    const QString rest = QStringLiteral(" user ; accessing to it now could lead to errors or corrupt data, do "
                                        "you really want to access to it ?");
    // No reader has been installed yet, so both values are empty: two blanks meet after the colon,
    // and nothing stands between the two marks that later enclose the count "2".
    EXPECT_EQ(msgtext(903, 0), "The file :  is already opened by \u00B1\u00B2" + rest);
    QString file = QStringLiteral("c:\\data\\demo.xy");
    // The reader captures the variable by reference, so assigning a new name below changes what
    // the next lookup quotes without installing the reader again.
    messages::links.datafile = [&file] { return file; };
    messages::links.usercount = [] { return QStringLiteral("2"); };
    EXPECT_EQ(msgtext(903, 0), "The file : c:\\data\\demo.xy is already opened by \u00B12\u00B2" + rest);
    file = QStringLiteral("c:\\data\\other.xy");
    EXPECT_TRUE(msgtext(903, 0).startsWith("The file : c:\\data\\other.xy is"));

    messages::links.keydir = [] { return QStringLiteral("\\\\SERVER\\SHARE"); };
    EXPECT_TRUE(msgtext(954, 0).endsWith("do you confirm the connectivity to : \\\\SERVER\\SHARE"));
}

TEST_F(MessagesTest, OnlyTheLetterCapitalFSelectsFrench)
{
    // The whole string is compared, case included: "f" and "FR" give English just as "U" and the
    // empty string do.
    for (const char *letter : {"A", "U", "", "f", "FR"}) {
        SCOPED_TRACE(letter);
        useLanguage(letter);
        EXPECT_EQ(msgtext(11, 0), "warning");
        EXPECT_EQ(msgtext(62, 1), marked("(No by default)", "255"));
    }
    useLanguage("F");
    EXPECT_EQ(msgtext(11, 0), "avertissement");
}

TEST_F(MessagesTest, ColourmarkMarksOnlyWithFlagOne)
{
    // The flag is compared with 1 and not taken as true or false, so 2 leaves the text as plain as
    // 0 does.
    EXPECT_EQ(colourmark("x", 255, 2), "x");
    EXPECT_EQ(colourmark("x", 255, 0), "x");
    EXPECT_EQ(colourmark("x", 255, 1), QStringLiteral("\u00B3x\u00B4255\u00B4"));
    EXPECT_EQ(colourmark("(1 by default)", 16711680, 1), QStringLiteral("\u00B3(1 by default)\u00B416711680\u00B4"));
}

} // namespace
