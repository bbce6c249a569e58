// The link operation end to end against the spreadsheet server serving
// small CSV files: a new set written as the data-set writer writes it, the
// service forms and their addresses, the questions' checks, the request
// run's corrections and counts, and the updates that must leave the data
// file as it was when they do not finish.
#include "tests/grid/linkrunfixture.h"
#include "tests/common/writefile.h"
#include "tests/common/settingsfile.h"

TEST_F(LinkRun, ANewExcelSetEqualsTheWritersFile)
{
    const QByteArray expected = untagged(expectednew());
    ASSERT_FALSE(expected.isEmpty());
    testdde::SheetServer server;
    const QString target = startexcel(server);
    answers({QStringLiteral("box no"), INPUT(2), INPUT(6)});
    answers(finishnew());
    answers(closing(true));
    grid::run_ddelink();
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(linkrun.timeoutcount, 0);
    dataset::closefile(0);
    files::Reset();
    const QByteArray made = untagged(readAll(target));
    EXPECT_EQ(made.size(), expected.size());
    EXPECT_EQ(made.toHex(' ').toStdString(), expected.toHex(' ').toStdString());
}

// A server number outside the list, a word or 11, is refused with the
// range it must be in and asked again, in either language; the number then
// typed names the server, and the link goes on to the end.
TEST_F(LinkRun, AMistypedServerNumberIsAskedAgain)
{
    const struct {
        const char *letter;
        const char *refusal;
    } rows[] = {
        {"A", "The server number is a whole number from 0 to 10."},
        {"F", "Le numéro du serveur est un nombre entier de 0 à 10."},
    };
    int n = 0;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.letter);
        ui::Script::instance().reset();
        linkrun = {};
        shell::shell.langletter = QString::fromLatin1(r.letter);
        testdde::SheetServer server;
        const QString source = file(QStringLiteral("mistyped%1/points.xls").arg(n), twocurves());
        server.start({QStringLiteral("--service"), QStringLiteral("excel")});
        const QString target = tmp.filePath(QStringLiteral("mistyped%1.xy").arg(n++));
        answers(dialog(ExcelEntry, source));
        // No to the service proposed, then the EXCEL (32 bits) row by its number.
        answers({QStringLiteral("box no"), QStringLiteral("input abc"), QStringLiteral("box ok"),
                 QStringLiteral("input 11"), QStringLiteral("box ok"), QStringLiteral("input 3")});
        answers(newtarget(target));
        answers({QStringLiteral("box no"), INPUT(2), INPUT(6)});
        answers(finishnew());
        answers(closing(true));
        grid::run_ddelink();
        EXPECT_FALSE(messages::cancelled());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(boxTexts().count(QString::fromUtf8(r.refusal)), 2);
        grid::ddeclose();
        if (f9().Loaded())
            f9().Unload();
        dataset::closefile(0);
        files::Reset();
        EXPECT_EQ(untagged(readAll(target)).toHex(' ').toStdString(),
                  untagged(expectednew()).toHex(' ').toStdString());
    }
    shell::shell.langletter = QStringLiteral("A");
}

TEST_F(LinkRun, ARefusedCountLeavesTheNewFileWithoutLinkedRows)
{
    testdde::SheetServer server;
    const QString target = startexcel(server);
    // Rows 2 to 5 bring four points where five were declared: No to 870.
    answers({QStringLiteral("box no"), INPUT(2), INPUT(5), QStringLiteral("box no"), QStringLiteral("box ok")});
    grid::run_ddelink();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(boxTexts().mid(boxTexts().size() - 1), QStringList{messages::msgtext(1382)});
    dataset::closefile(0);
    files::Reset();
    EXPECT_EQ(readAll(target).size(), 0);
}

TEST_F(LinkRun, EachServiceFormReadsItsCells)
{
    struct Row {
        const char *service;   // the server's service
        const char *source;    // the source file: its ending picks the entry
        QStringList keyanswers; // 1472 and what follows it
        QStringList sheet;     // the sheet question
        bool fieldnotices;     // 498 before the first cell and every field
        bool notice531;
    };
    const Row rows[] = {
        {"soffice", "points.ods", {QStringLiteral("box yes")}, {INPUT(feuille1)}, false, false},
        {"123w", "points.wk1", {QStringLiteral("box yes")}, {INPUT(A)}, false, true},
        {"mysheet", "points.csv", {QStringLiteral("box yes"), INPUT(mysheet)}, {}, true, false},
    };
    const QByteArray expected = untagged(expectednew());
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.service);
        ui::Script::instance().reset();
        linkrun = {};
        const QString source = file(QStringLiteral("link%1/").arg(n) + QString::fromLatin1(r.source), twocurves());
        testdde::SheetServer server;
        server.start({QStringLiteral("--service"), QString::fromLatin1(r.service)});
        const QString target = tmp.filePath(QStringLiteral("new%1.xy").arg(n++));
        // The typed key's entry is "all": no ending picks another.
        answers(dialog(r.fieldnotices ? 0 : ExcelEntry, source));
        answers(r.keyanswers);
        answers(newtarget(target));
        if (r.fieldnotices)
            answer(QStringLiteral("box ok"));
        answers({QStringLiteral("box no")});
        answers(r.sheet);
        answers({INPUT(2), INPUT(6)});
        if (r.fieldnotices)
            for (int i = 0; i < 20; ++i)
                answer(QStringLiteral("box ok"));
        answers(finishnew());
        answers(closing(r.notice531));
        grid::run_ddelink();
        EXPECT_FALSE(messages::cancelled());
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(QStringLiteral("; ")).toStdString();
        const int notices = int(boxTexts().count(messages::msgtext(498)));
        EXPECT_EQ(notices, r.fieldnotices ? 21 : 0);
        grid::ddeclose();
        if (f9().Loaded())
            f9().Unload();
        dataset::closefile(0);
        files::Reset();
        EXPECT_EQ(untagged(readAll(target)).toHex(' ').toStdString(), expected.toHex(' ').toStdString());
    }
}

TEST_F(LinkRun, AnUpdateMovesTheCurvesOrLeavesTheFileAsItWas)
{
    // The data sets' dialog opens in the folder of key 0, of settings of
    // the test's own.
    const testenv::SettingsFile settingsfile(tmp.filePath(QStringLiteral("settings")));
    companion::writeKey(0, 0, tmp.path());
    const QByteArray onecurve = mkxy(QStringLiteral("title orig\ncurve one\n7 70\n8 80\n"));
    const QByteArray threecurves = mkxy(QStringLiteral("title orig\ncurve a\n7 70\ncurve b\n8 80\ncurve c\n9 90\n"));
    const QByteArray grown = untagged(
        mkxy(QStringLiteral("title orig\ncurve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n")));
    struct Row {
        const char *name;
        QByteArray original;
        QByteArray rows;
        QStringList run; // answers of the request run and after it
        bool done;
    };
    const QStringList named = QStringList{INPUT(first), INPUT(second)} << closing(true);
    const Row rows[] = {
        {"grown from one curve to two", onecurve, twocurves(), named, true},
        {"shrunk from three curves to two", threecurves, twocurves(), named, true},
        {"cancelled on a cell of letters", onecurve,
         "r\n1;1;10;1;1\n2;abc;20;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n", {QStringLiteral("box cancel")}, false},
    };
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        linkrun = {};
        dataset::ds = {};
        const QString source = file(QStringLiteral("upd%1/points.xls").arg(n), r.rows);
        const QString target = tmp.filePath(QStringLiteral("set%1x.xy").arg(n++));
        ASSERT_NO_FATAL_FAILURE(testenv::writefile(target, r.original));
        testdde::SheetServer server;
        server.start({QStringLiteral("--service"), QStringLiteral("excel")});
        answers(dialog(ExcelEntry, source));
        answers({QStringLiteral("box yes"), QStringLiteral("box yes"), QStringLiteral("dialog ") + target,
                 QStringLiteral("box ok"), INPUT(2), INPUT(2), INPUT(3), QStringLiteral("box no"), INPUT(2), INPUT(6), QStringLiteral("box no"),
                 INPUT(1)});
        answers(r.run);
        grid::run_ddelink();
        EXPECT_EQ(messages::cancelled(), !r.done);
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(QStringLiteral("; ")).toStdString();
        ui::Script::instance().reset();
        grid::ddeclose();
        if (f9().Loaded())
            f9().Unload();
        dataset::closefile(0);
        files::Reset();
        if (r.done)
            EXPECT_EQ(untagged(readAll(target)).toHex(' ').toStdString(), grown.toHex(' ').toStdString());
        else
            EXPECT_EQ(readAll(target).toHex(' ').toStdString(), r.original.toHex(' ').toStdString());
    }
}

TEST_F(LinkRun, CellAddressesFieldsAndExistingRecords)
{
    struct Address {
        const char *service, *sheet;
        int column, row;
        const char *address;
    };
    const Address addresses[] = {
        {"excel", "", 2, 12, "l12c2"},          {"soffice", "feuille1", 5, 7, "feuille1.e7"},
        {"123w", "A", 5, 7, "A:e7"},            {"1-2-3", "", 4, 3, "l3c4"},
        {"other", "", 3, 10, "l10c3"},
    };
    for (const Address &a : addresses) {
        SCOPED_TRACE(a.service);
        lienz.ddeservice = QString::fromLatin1(a.service);
        linkrun.sheetname = QString::fromLatin1(a.sheet);
        EXPECT_EQ(grid::celladdress(a.column, a.row), QString::fromLatin1(a.address));
    }
    bool known = false;
    EXPECT_EQ(grid::firstcellitem(QStringLiteral("1-2-3"), known), QStringLiteral("a:a1"));
    EXPECT_TRUE(known);
    EXPECT_EQ(grid::firstcellitem(QStringLiteral("mysheet"), known), QStringLiteral("l1c1"));
    EXPECT_FALSE(known) << "an unknown key is told 498";

    EXPECT_EQ(grid::fieldtext(QStringLiteral("12,5\r\n")), QStringLiteral("12,5"));
    EXPECT_EQ(grid::fieldtext(QStringLiteral("\r\n")), QStringLiteral("0")) << "an empty cell reads 0";
    EXPECT_EQ(grid::fieldtext(QString::fromLatin1("7\0junk", 6)), QStringLiteral("7")) << "up to the NUL";

    // 40 point records beside 2 curves, no weights, short comments, no tunings.
    const qint64 length = 111 + 62 * 2 + 25 * 82 + 40 * 30;
    EXPECT_EQ(grid::existingpoints(length, 2, 0, 82, 0), 40);
    EXPECT_EQ(grid::existingpoints(length + 14, 2, 0, 82, 0), 40) << "rounded to the nearest";
    EXPECT_EQ(grid::existingpoints(100, 2, 0, 82, 0), 0);
}

TEST_F(LinkRun, TheCountsSheetAndRowsAreChecked)
{
    dataset::ds.updexisting = QStringLiteral("n");
    lienz.ddeservice = QStringLiteral("123w");
    // 16 curves refused (337, Yes asks again), then 2 curves of 10 and 15.
    answers({INPUT(16), QStringLiteral("box yes"), INPUT(2), INPUT(10), INPUT(15)});
    grid::askcurvepoints();
    EXPECT_EQ(dataset::ds.ncurves, 2);
    EXPECT_EQ(dataset::ds.reccount, 25);
    EXPECT_EQ(linkrun.maxcurvepoints, 15);
    EXPECT_EQ(lienz.curveparams, QStringLiteral("o"));
    // The sheet "[" refused (507); an end before the start refused (510);
    // the default last row of the new points.
    answers({INPUT([), QStringLiteral("box ok"), INPUT(A), INPUT(5), INPUT(3), QStringLiteral("box ok"), INPUT(2)});
    answer(QStringLiteral("click feuille13.commande1"));
    grid::askrows();
    EXPECT_EQ(linkrun.sheetname, QStringLiteral("A"));
    EXPECT_EQ(linkrun.rowfirst, 2);
    EXPECT_EQ(linkrun.rowlast, 26) << "the default last row: 2 + 25 - 1";
    const QStringList texts = boxTexts();
    EXPECT_EQ(texts.count(messages::msgtext(337)), 1);
    EXPECT_EQ(texts.count(messages::msgtext(507)), 1);
    EXPECT_EQ(texts.count(messages::msgtext(510)), 1);
}
