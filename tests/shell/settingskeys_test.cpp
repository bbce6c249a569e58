// The settings keys as start-up reads them and shut-down writes them: the
// language letter of key 2, the user font of key 8 in its forms, the options
// of keys 3 to 5 (key 5 inverted), the picture extension of key 6, and the
// language prompt.
#include "shellfixture.h"

#include "platform/companion/settings.h"
#include "shell/feuille2.h"

namespace {

using namespace shell;

class SettingsKeys : public ShellFilesTest {};

TEST_F(SettingsKeys, LanguageLetterFromKeyTwo)
{
    const struct {
        const char *stored;
        const char *letter;
    } rows[] = {{"fra", "F"}, {"eng", "A"}, {"usa", "U"}, {"", "A"}, {"FRA", "A"},
                {" fra", "A"}, {"fra ", "F"}, {"deu", "A"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        companion::writeKey(2, 0, QString::fromLatin1(row.stored));
        shell::shell.langletter = QStringLiteral("?");
        getlang();
        EXPECT_EQ(shell::shell.langletter, QLatin1String(row.letter));
        EXPECT_EQ(settings.defpicext, QLatin1String(".gif"));
    }
}

TEST_F(SettingsKeys, LanguageRoundTripsThroughShutDownWrite)
{
    const struct {
        const char *letter;
        const char *stored;
    } rows[] = {{"F", "fra"}, {"A", "eng"}, {"U", "usa"}, {"X", "undef"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.letter);
        shell::shell.langletter = QString::fromLatin1(row.letter);
        writelangkey();
        EXPECT_EQ(companion::readKey(2).text, QLatin1String(row.stored));
    }
}

TEST_F(SettingsKeys, FontKeyForms)
{
    const struct {
        const char *stored;
        const char *name;
        float size;
    } rows[] = {
        {"Verdana-10-normal", "Verdana", 10},
        {"Verdana-10", "Verdana", 10},
        {"Verdana--10", "Verdana", 10},
        {"Verdana-12-bold", "Verdana", 12},
        {"Verdana-8", "Verdana", 8},
        {"Verdana", "", 0},
        {"Verdana-7-normal", "", 0},
        {"Verdana-13-normal", "", 0},
        {"Verdana-ten-normal", "", 0},
        {"Sans-Serif-10-normal", "", 0},
        {"", "", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        companion::writeKey(8, 0, QString::fromLatin1(row.stored));
        getfonts();
        EXPECT_EQ(shell::shell.userfont, QLatin1String(row.name));
        EXPECT_FLOAT_EQ(shell::shell.userfontsize, row.size);
    }
}

TEST_F(SettingsKeys, FontKeyRoundTripAndUsability)
{
    shell::shell.userfont = QStringLiteral("Liberation Serif");
    shell::shell.userfontsize = 11;
    writefontkey();
    EXPECT_EQ(companion::readKey(8).text, QLatin1String("Liberation Serif-11-normal"));
    shell::shell = {};
    getfonts();
    EXPECT_EQ(shell::shell.userfont, QLatin1String("Liberation Serif"));
    EXPECT_EQ(hasuserfont(), 1);

    // The default font's own name (same case) is no user font; a capital A is.
    shell::shell.userfont = QStringLiteral("arial");
    EXPECT_EQ(hasuserfont(), 0);
    shell::shell.userfont = QStringLiteral("Arial");
    EXPECT_EQ(hasuserfont(), 1);
    // A size of 7 from the dialog is written but refused at the next start.
    shell::shell.userfontsize = 7;
    EXPECT_EQ(hasuserfont(), 0);
    writefontkey();
    getfonts();
    EXPECT_TRUE(shell::shell.userfont.isEmpty());
}

// Key 8 at the end of a run: a usable font is written back as the program
// writes it, a key the program could not use stays as it stands unless a
// font was chosen in the run, and a missing key gets the empty font.
TEST_F(SettingsKeys, TheEndKeepsAFontKeyTheProgramCouldNotUse)
{
    const struct {
        const char *stored;  // nullptr: no key 8
        const char *chosen;  // the font chosen in the run, nullptr for none
        const char *after;
    } rows[] = {
        {"Segoe-UI-10", nullptr, "Segoe-UI-10"},
        {"Verdana-7-normal", nullptr, "Verdana-7-normal"},
        {"Verdana-10-bold", nullptr, "Verdana-10-normal"},
        {"Segoe-UI-10", "Verdana", "Verdana-11-normal"},
        {nullptr, nullptr, "-0-normal"},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored ? row.stored : "no key");
        // A settings file of its own for each row, so that "no key" holds.
        testenv::SettingsFile file(settingsDir_.filePath(QStringLiteral("fontkey%1").arg(++n)));
        if (row.stored)
            companion::writeKey(8, 0, QString::fromLatin1(row.stored));
        getfonts();
        if (row.chosen) {
            shell::shell.userfont = QString::fromLatin1(row.chosen);
            shell::shell.userfontsize = 11;
        }
        writefontkey();
        EXPECT_EQ(companion::readKey(8).text, QLatin1String(row.after));
        shell::shell = {};
    }
}

TEST_F(SettingsKeys, StoredUserFontIsTakenPlainWhateverItsStyle)
{
    companion::writeKey(8, 0, QStringLiteral("Verdana-11-bold"));
    getfonts();
    const messages::ResultFont font = storeduserfont();
    EXPECT_EQ(font.name, QLatin1String("Verdana"));
    EXPECT_FLOAT_EQ(font.size, 11);
    EXPECT_EQ(font.bold, 0);
    EXPECT_EQ(font.italic, 0);
}

TEST_F(SettingsKeys, OptionKeysWithKeyFiveInverted)
{
    const struct {
        const char *live;
        const char *v3;
        const char *v5;
        std::int16_t stored3;
        std::int16_t stored5;
    } rows[] = {{"o", "o", "o", 1, 0}, {"n", "n", "n", 0, 1}, {"", "n", "n", 0, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.live);
        shell::shell.fracopt3 = shell::shell.fracopt4 = shell::shell.fracopt5 = QString::fromLatin1(row.live);
        writeoptkeys();
        EXPECT_EQ(companion::readKey(3).value, row.stored3);
        EXPECT_EQ(companion::readKey(4).value, row.stored3);
        EXPECT_EQ(companion::readKey(5).value, row.stored5);
        readoptkeys();
        EXPECT_EQ(settings.fracopt3key, QLatin1String(row.v3));
        EXPECT_EQ(settings.fracopt4key, QLatin1String(row.v3));
        EXPECT_EQ(settings.fracopt5key, QLatin1String(row.v5));
    }
    // Nothing stored: 3 and 4 read "n", 5 reads "o".
    QFile::remove(companion::settingsPath());
    readoptkeys();
    EXPECT_EQ(settings.fracopt3key, QLatin1String("n"));
    EXPECT_EQ(settings.fracopt5key, QLatin1String("o"));
}

// A run that never touched the options (live values empty) writes back the
// defaults it started with, so the next run starts with the same ones.
TEST_F(SettingsKeys, UntouchedOptionsKeepTheirStoredDefaults)
{
    const struct {
        std::int16_t key3, key4, key5;
    } rows[] = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.key3 << row.key4 << row.key5);
        companion::writeKey(3, row.key3, QString());
        companion::writeKey(4, row.key4, QString());
        companion::writeKey(5, row.key5, QString());
        readoptkeys();
        shell::shell.fracopt3.clear();
        shell::shell.fracopt4.clear();
        shell::shell.fracopt5.clear();
        writeoptkeys();
        EXPECT_EQ(companion::readKey(3).value, row.key3);
        EXPECT_EQ(companion::readKey(4).value, row.key4);
        EXPECT_EQ(companion::readKey(5).value, row.key5);
    }
}

TEST_F(SettingsKeys, PictureExtensionKeySix)
{
    companion::writeKey(6, 0, QStringLiteral("jpeg"));
    readoptkeys();
    getpicext();
    EXPECT_EQ(settings.mdlext, QLatin1String(".jpe"));
    companion::writeKey(6, 0, QString());
    readoptkeys();
    getpicext();
    EXPECT_EQ(settings.mdlext, QLatin1String(".bmc"));
}

TEST_F(SettingsKeys, OptionIsCombinesLiveAndStored)
{
    EXPECT_EQ(optionis(QString(), QStringLiteral("o"), QStringLiteral("o")), 1);
    EXPECT_EQ(optionis(QStringLiteral("n"), QStringLiteral("o"), QStringLiteral("o")), 0);
    EXPECT_EQ(optionis(QString(), QStringLiteral("n"), QStringLiteral("o")), 0);
    EXPECT_EQ(optionis(QStringLiteral("x"), QStringLiteral("o"), QStringLiteral("o")), 1);
    queue(QStringLiteral("box ok"));
    EXPECT_EQ(optionis(QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("x")), -1);
}

TEST_F(SettingsKeys, LanguagePromptAnswers)
{
    // "u" from French: English letter A with the US variant, stored as "eng".
    shell::shell.langletter = QStringLiteral("F");
    queue(QStringLiteral("input u"));
    chooselang();
    EXPECT_EQ(shell::shell.langletter, QLatin1String("A"));
    EXPECT_EQ(settings.engvariant, QLatin1String("U"));
    writelangkey();
    EXPECT_EQ(companion::readKey(2).text, QLatin1String("eng"));

    // An answer that is no language letter is invalid: message 812, Yes asks again.
    queue(QStringLiteral("input z"));
    queue(QStringLiteral("box yes"));
    queue(QStringLiteral("input f"));
    chooselang();
    EXPECT_EQ(shell::shell.langletter, QLatin1String("F"));

    // Cancel changes nothing and counts the operation.
    const auto before = messages::ops.opcount;
    queue(QStringLiteral("input cancel"));
    chooselang();
    EXPECT_EQ(shell::shell.langletter, QLatin1String("F"));
    EXPECT_EQ(messages::ops.opcount, before + 1);
}

TEST_F(SettingsKeys, LanguageButtonFollowsLetterAndVariant)
{
    ui::Toolbar &toolbar = shell::mainwindow().maintoolbar;
    const struct {
        const char *letter;
        const char *variant;
        int visible;
    } rows[] = {{"F", "", 13}, {"F", "A", 13}, {"F", "U", 12}, {"A", "U", 11}, {"A", "", 11}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.letter) + "/" + row.variant);
        shell::shell.langletter = QString::fromLatin1(row.letter);
        settings.engvariant = QString::fromLatin1(row.variant);
        showlangflag();
        for (int button = 11; button <= 13; ++button)
            EXPECT_EQ(toolbar.Buttons(button).Visible(), button == row.visible) << button;
    }
    // Another letter leaves the buttons as they were.
    shell::shell.langletter = QStringLiteral("U");
    showlangflag();
    for (int button = 11; button <= 13; ++button)
        EXPECT_EQ(toolbar.Buttons(button).Visible(), button == 11) << button;
}

} // namespace
