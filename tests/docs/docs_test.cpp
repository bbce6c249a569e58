// The user's documents and the developers' name menu items, commands of
// scripts/build.sh and script lines; each must be one the program has, so
// that the documents stay true as the program changes. docs/developing.md
// ("Writing these documents") gives the markup each name is written in:
//   menu item     **File > Open an existing data file** (one language a path)
//   command       bash scripts/build.sh MODE
//   script lines  the lines of a fenced block marked "script"
// The menu table is the real main window's, both trees; the script lines
// are read by the real script driver; the modes are the labels of the
// script's own case statement.
#include "platform/calc/calc.h"
#include "platform/ui/controls.h"
#include "platform/ui/script.h"
#include "shell/feuille2.h"
#include "tests/common/testenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// A name a document gives, with where it stands.
struct Named {
    int line = 0;
    QString text;
};

QString sourceFile(const QString &relative)
{
    return QDir::cleanPath(testenv::dataPath(QStringLiteral("../../") + relative));
}

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// --- what the documents name -------------------------------------------------------

// The line a place of the text stands on, counted from 1.
int lineAt(const QString &markdown, qsizetype at)
{
    return int(markdown.left(at).count(QLatin1Char('\n'))) + 1;
}

// Bold spans holding " > ": menu paths. A span may go on over a line break,
// which reads as one space.
std::vector<Named> menuPaths(const QString &markdown)
{
    static const QRegularExpression bold(QStringLiteral(R"(\*\*([^*]+?)\*\*)"));
    static const QRegularExpression breaks(QStringLiteral(R"(\s*\n\s*)"));
    std::vector<Named> found;
    for (auto it = bold.globalMatch(markdown); it.hasNext();) {
        const auto match = it.next();
        const QString span = match.captured(1).replace(breaks, QStringLiteral(" ")).trimmed();
        if (span.contains(QStringLiteral(" > ")))
            found.push_back({lineAt(markdown, match.capturedStart()), span});
    }
    return found;
}

// The word after each "scripts/build.sh".
std::vector<Named> buildCommands(const QString &markdown)
{
    static const QRegularExpression command(QStringLiteral(R"(scripts/build\.sh\s+([A-Za-z_-]+))"));
    std::vector<Named> found;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        for (auto it = command.globalMatch(lines[i]); it.hasNext();)
            found.push_back({i + 1, it.next().captured(1)});
    }
    return found;
}

// The lines of the fenced blocks marked "script", without comments and
// without the indented lines that go on with a description.
std::vector<Named> scriptLines(const QString &markdown)
{
    std::vector<Named> found;
    bool inScript = false, inOther = false;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(QStringLiteral("```"))) {
            if (inScript || inOther)
                inScript = inOther = false;
            else if (line.mid(3).trimmed() == QLatin1String("script"))
                inScript = true;
            else
                inOther = true;
            continue;
        }
        if (!inScript || line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))
            || line.front().isSpace())
            continue;
        found.push_back({i + 1, line});
    }
    return found;
}

// --- what the program has ----------------------------------------------------------

QString shownCaption(const ui::Menu &item)
{
    return item.Caption().remove(QLatin1Char('&')).trimmed();
}

// The French tree's top-level menus, by their controls' names.
bool frenchtop(const QString &name)
{
    static const QSet<QString> tops = {QStringLiteral("mnumodule1"), QStringLiteral("mnuaffich"),
                                       QStringLiteral("mnugrille"),  QStringLiteral("mnumodule2"),
                                       QStringLiteral("mnutest"),    QStringLiteral("mnustat"),
                                       QStringLiteral("mnuopt"),     QStringLiteral("mnumodule3")};
    return tops.contains(name);
}

// Every item of the main window's menu trees as its path, captions joined by
// " > ": both trees, or with French set the French tree only.
QSet<QString> menuTable(const ui::Form &window, std::optional<bool> french = std::nullopt)
{
    QSet<QString> table;
    for (ui::Control *control : window.Controls()) {
        const auto *item = dynamic_cast<const ui::Menu *>(control);
        if (!item)
            continue;
        QString path = shownCaption(*item);
        const ui::Menu *top = item;
        for (const ui::Menu *parent = item->parentMenu(); parent; parent = parent->parentMenu()) {
            path = shownCaption(*parent) + QStringLiteral(" > ") + path;
            top = parent;
        }
        if (!french || frenchtop(top->Name()) == *french)
            table.insert(path);
    }
    return table;
}

// The names a script may give after "Feuille2.": its controls and the keys
// of its toolbar's buttons.
QSet<QString> mainWindowTargets(shell::Feuille2 &window)
{
    QSet<QString> names;
    for (ui::Control *control : window.Controls())
        names.insert(control->Name().toLower());
    for (int i = 1; i <= window.maintoolbar.ButtonCount(); ++i) {
        const QString key = window.maintoolbar.Buttons(i).Key();
        if (!key.isEmpty())
            names.insert(key.toLower());
    }
    return names;
}

// The modes of scripts/build.sh: the labels of its `case "$mode" in`.
QSet<QString> buildModes(const QString &script)
{
    static const QRegularExpression label(QStringLiteral(R"(^\s*([a-z|]+)\))"));
    QSet<QString> modes;
    bool inCase = false;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        if (line.trimmed() == QLatin1String("case \"$mode\" in")) {
            inCase = true;
            continue;
        }
        if (inCase && line.trimmed() == QLatin1String("esac"))
            break;
        if (const auto match = label.match(line); inCase && match.hasMatch())
            for (const QString &mode : match.captured(1).split(QLatin1Char('|')))
                modes.insert(mode);
    }
    return modes;
}

// A script line of a document as the driver is given it: the description
// after two spaces dropped, optional parts in brackets dropped, and the
// verb table's placeholders filled in.
QString exampleLine(const QString &line)
{
    QString example = line.section(QRegularExpression(QStringLiteral("\\s{2,}")), 0, 0).trimmed();
    example.remove(QRegularExpression(QStringLiteral(R"(\s*\[[^\]]*\])")));
    static const std::pair<const char *, const char *> placeholders[] = {
        {"FORM.CONTROL", "Feuille2.Image1"},
        {"FORM", "Feuille2"},
        {"TEXT", "x"},
        {"ITEM", "x"},
        {"KEY", "Enter"},
        {"ACTION", "down"},
        {"BUTTON", "left"},
        {"ANSWER", "ok"},
        {"PATH", "/tmp/quorel-docs-check"},
        {"FILE", "/tmp/quorel-docs-check"},
        {"X", "1"},
        {"Y", "1"},
        {"ROW", "1"},
        {"COL", "1"},
        {"VALUE", "1"},
        {"MS", "1"},
        {"N", "1"},
    };
    for (const auto &[word, value] : placeholders)
        example.replace(QRegularExpression(QStringLiteral("(?<![\\w.])%1(?![\\w])")
                                               .arg(QRegularExpression::escape(QString::fromLatin1(word)))),
                        QString::fromLatin1(value));
    return example;
}

// Empty when the driver reads the line and, on the main window, its target
// is one of the window's; else why not. The line is queued and taken back
// before the event loop could run it.
QString scriptProblem(const QString &line, const QSet<QString> &mainTargets)
{
    const QString example = exampleLine(line);
    ui::Script &script = ui::Script::instance();
    script.reset();
    script.setFailureHook([](const QString &) {});
    script.queue(example);
    const bool read = script.failures().isEmpty();
    script.reset();
    script.setFailureHook({});
    if (!read)
        return QStringLiteral("the script driver cannot read '%1'").arg(example);
    static const QRegularExpression onMain(
        QStringLiteral(R"(^(click|type|wait|choose)\s+Feuille2\.([A-Za-z_0-9çéèàêô]+))"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = onMain.match(example); match.hasMatch() && !mainTargets.contains(match.captured(2).toLower()))
        return QStringLiteral("the main window has no control '%1'").arg(match.captured(2));
    return {};
}

// --- the checks ----------------------------------------------------------------------

// What the documents are checked against, made once.
struct Program {
    std::unique_ptr<shell::Feuille2> window = std::make_unique<shell::Feuille2>();
    QSet<QString> menus = menuTable(*window);
    QSet<QString> frenchmenus = menuTable(*window, true);
    QSet<QString> mainTargets = mainWindowTargets(*window);
    QSet<QString> modes = buildModes(readAll(sourceFile(QStringLiteral("scripts/build.sh"))));
};

// Every wrong name of one document, one line each.
QStringList problems(const QString &markdown, const Program &program)
{
    QStringList found;
    for (const Named &path : menuPaths(markdown))
        if (!program.menus.contains(path.text))
            found << QStringLiteral("line %1: no menu item **%2**").arg(path.line).arg(path.text);
    for (const Named &command : buildCommands(markdown))
        if (!program.modes.contains(command.text))
            found << QStringLiteral("line %1: scripts/build.sh has no mode '%2'").arg(command.line).arg(command.text);
    for (const Named &line : scriptLines(markdown))
        if (const QString why = scriptProblem(line.text, program.mainTargets); !why.isEmpty())
            found << QStringLiteral("line %1: %2").arg(line.line).arg(why);
    return found;
}

// A top-level menu's caption followed by " > " outside bold: a menu path
// the check would not see.
QStringList unmarkedPaths(const QString &markdown, const Program &program)
{
    QSet<QString> tops;
    for (const QString &path : program.menus)
        tops.insert(path.section(QStringLiteral(" > "), 0, 0));
    // The bold spans blanked out, line breaks kept, so that lines keep their
    // numbers.
    QString outside = markdown;
    static const QRegularExpression bold(QStringLiteral(R"(\*\*[^*]+?\*\*)"));
    for (auto it = bold.globalMatch(markdown); it.hasNext();) {
        const auto match = it.next();
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i)
            if (outside[i] != QLatin1Char('\n'))
                outside[i] = QLatin1Char(' ');
    }
    QStringList found;
    const QStringList lines = outside.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        for (const QString &top : tops)
            if (lines[i].contains(top + QStringLiteral(" > ")))
                found << QStringLiteral("line %1: a path from '%2' not in bold").arg(i + 1).arg(top);
    }
    return found;
}

class Docs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { program_ = new Program; }
    static void TearDownTestSuite()
    {
        delete program_;
        program_ = nullptr;
    }
    static const Program &program() { return *program_; }

private:
    static Program *program_;
};

Program *Docs::program_ = nullptr;

const char *const documents[] = {"README.md", "docs/guide.md", "docs/guide.fr.md", "docs/developing.md"};

TEST_F(Docs, NameOnlyWhatTheProgramHas)
{
    for (const char *document : documents) {
        SCOPED_TRACE(document);
        const QString markdown = readAll(sourceFile(QString::fromLatin1(document)));
        ASSERT_FALSE(markdown.isEmpty()) << "cannot read " << document;
        const QStringList wrong = problems(markdown, program()) + unmarkedPaths(markdown, program());
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    }
}

// The guide's French text keeps in step with the English one: the same
// sections in the same order, and every French menu path the English guide
// gives beside its English one; it names the French tree's items only.
TEST_F(Docs, TheFrenchGuideKeepsInStepWithTheGuide)
{
    const QString guide = readAll(sourceFile(QStringLiteral("docs/guide.md")));
    const QString french = readAll(sourceFile(QStringLiteral("docs/guide.fr.md")));
    ASSERT_FALSE(french.isEmpty()) << "cannot read docs/guide.fr.md";
    const auto levels = [](const QString &markdown) {
        QStringList found;
        static const QRegularExpression heading(QStringLiteral(R"(^(#+) )"),
                                                QRegularExpression::MultilineOption);
        for (auto it = heading.globalMatch(markdown); it.hasNext();)
            found << it.next().captured(1);
        return found;
    };
    EXPECT_EQ(levels(french), levels(guide)) << "the sections by their levels";
    QSet<QString> inguide, infrench;
    for (const Named &path : menuPaths(guide))
        if (program().frenchmenus.contains(path.text))
            inguide.insert(path.text);
    for (const Named &path : menuPaths(french)) {
        EXPECT_TRUE(program().frenchmenus.contains(path.text))
            << "line " << path.line << ": **" << path.text.toStdString() << "** is no item of the French menus";
        infrench.insert(path.text);
    }
    EXPECT_GE(inguide.size(), 30);
    for (const QString &path : inguide)
        EXPECT_TRUE(infrench.contains(path)) << "the French guide lacks **" << path.toStdString() << "**";
}

// Where users and developers read about dates, the documents give the rule
// of the program's calendar, every fourth year a leap year with no century
// rule, and their examples are the day numbers the program computes.
TEST(DocsDates, TheCalendarRuleIsTheProgramsOwn)
{
    calc::CalcComponent &calendar = calc::calcobj();
    for (const char *document : {"docs/guide.md", "docs/developing.md"}) {
        SCOPED_TRACE(document);
        const QString markdown = readAll(sourceFile(QString::fromLatin1(document))).simplified();
        ASSERT_FALSE(markdown.isEmpty()) << "cannot read " << document;
        EXPECT_TRUE(markdown.contains(QStringLiteral("every fourth year"))) << "the leap-year rule";
        static const QRegularExpression example(QStringLiteral(R"(1 January 2000 is (?:its )?day (\d+))"));
        const QRegularExpressionMatch said = example.match(markdown);
        ASSERT_TRUE(said.hasMatch()) << "the day number of 1 January 2000";
        EXPECT_EQ(said.captured(1).toInt(), calendar.daynumber(1, 1, 2000));
        ASSERT_TRUE(markdown.contains(QStringLiteral("29 February 1900")));
        EXPECT_EQ(calendar.daynumber(29, 2, 1900) + 1, calendar.daynumber(1, 3, 1900)) << "29 February 1900 is a day";
        EXPECT_EQ(calendar.daymonth(calendar.daynumber(29, 2, 1900)), 2);
    }
}

// The documents do name things in each markup, so that a change of markup
// cannot leave the check with nothing to check.
TEST_F(Docs, NameMenusCommandsAndScriptLines)
{
    const QString readme = readAll(sourceFile(QStringLiteral("README.md")));
    const QString guide = readAll(sourceFile(QStringLiteral("docs/guide.md")));
    const QString developing = readAll(sourceFile(QStringLiteral("docs/developing.md")));
    EXPECT_GE(menuPaths(readme).size(), 9u);
    EXPECT_GE(buildCommands(readme).size(), 2u);
    EXPECT_GE(menuPaths(guide).size(), 40u);
    EXPECT_GE(scriptLines(developing).size(), 18u);
    EXPECT_GE(buildCommands(developing).size(), 9u);
}

// The README opens with the two commands of a fresh machine, in its first
// block, and CI runs the same test command.
TEST_F(Docs, ReadmeStartsWithTheCommandsCiRuns)
{
    const QString readme = readAll(sourceFile(QStringLiteral("README.md")));
    const qsizetype open = readme.indexOf(QStringLiteral("```\n"));
    const qsizetype close = readme.indexOf(QStringLiteral("\n```"), open + 4);
    ASSERT_GE(open, 0);
    ASSERT_GT(close, open);
    const QStringList first = readme.mid(open + 4, close - open - 4).split(QLatin1Char('\n'));
    ASSERT_EQ(first.size(), 2) << readme.mid(open, close - open).toStdString();
    EXPECT_TRUE(first[0].startsWith(QStringLiteral("bash scripts/build.sh run "))) << first[0].toStdString();
    EXPECT_TRUE(first[1].startsWith(QStringLiteral("bash scripts/build.sh test "))) << first[1].toStdString();
    EXPECT_TRUE(readAll(sourceFile(QStringLiteral(".ci/run"))).contains(QStringLiteral("\nbash scripts/build.sh test\n")));
}

// The table is the program's: known items of both trees are in it, and a
// path mixing the languages is not.
TEST_F(Docs, MenuTableIsBothTrees)
{
    const QSet<QString> &menus = program().menus;
    EXPECT_TRUE(menus.contains(QStringLiteral("File > Open an existing data file")));
    EXPECT_TRUE(menus.contains(QStringLiteral("Fichier > Ouvrir un fichier de données existant")));
    EXPECT_TRUE(menus.contains(QStringLiteral("Tools > Environment > Language")));
    EXPECT_TRUE(menus.contains(QStringLiteral("Outils > Environnement > Langue")));
    EXPECT_FALSE(menus.contains(QStringLiteral("Fichier > Open an existing data file")));
    EXPECT_TRUE(program().modes.contains(QStringLiteral("test")));
    EXPECT_TRUE(program().modes.contains(QStringLiteral("sanitize")));
    EXPECT_FALSE(program().modes.contains(QStringLiteral("esac")));
}

// Each row a document's text with one wrong name, or a right one: the check
// finds exactly the wrong ones.
TEST_F(Docs, FindWrongNames)
{
    const struct {
        const char *markdown;
        int problems;
    } rows[] = {
        {"Choose **File > Open an existing data file**.", 0},
        {"Choose **Fichier > Ouvrir un fichier de données existant**.", 0},
        {"Choose **File > Open a made-up file**.", 1},
        {"Choose **Fichier > Open an existing data file**.", 1},
        {"Choose **Statistics > Regression 2 var. > 2 numeric var.**.", 0},
        {"Choose **Tools > Environment >\n  Language**, then **Outils >\n  Environnement > Langue**.", 0},
        {"Choose **Tools > Environment >\n  Languages**.", 1},
        {"Choose **Statistics > Regression > 2 numeric var.**.", 1},
        {"Run `bash scripts/build.sh gallery`.", 0},
        {"Run `bash scripts/build.sh deploy`.", 1},
        {"```script\nbox ok\nwait Feuille2\nclick Feuille2.mnuquit1\n```", 0},
        {"```script\nfrobnicate Feuille2\n```", 1},
        {"```script\nclick Feuille2.mnumadeup\n```", 1},
        {"```script\nsleep soon\n```", 1},
        {"```script\nmouse FORM.CONTROL ACTION X Y [BUTTON]  a press\n```", 0},
        {"```\nfrobnicate Feuille2\n```", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.markdown);
        const QStringList found = problems(QString::fromUtf8(row.markdown), program());
        EXPECT_EQ(found.size(), row.problems) << found.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(Docs, FindMenuPathsOutsideBold)
{
    EXPECT_EQ(unmarkedPaths(QStringLiteral("Choose File > Open an existing data file."), program()).size(), 1);
    EXPECT_EQ(unmarkedPaths(QStringLiteral("Choose `Outils > Environnement > Langue`."), program()).size(), 1);
    EXPECT_TRUE(unmarkedPaths(QStringLiteral("Choose **File > Open an existing data file**."), program()).isEmpty());
}

} // namespace
