// The web-service caller run through the program's menu, quorel running as
// a child with a settings file and a script: the parameters set and saved
// into a ".soa" file (the first demonstration endpoint is the loopback
// server's WSDL), and a request whose answer becomes a point.
#include "dataset/records.h"
#include "platform/companion/settings.h"
#include "tests/common/loopback.h"
#include "tests/webservices/wsdltext.h"
#include "tests/common/testenv.h"
#include "tests/common/settingsfile.h"
#include "tests/common/wsdlsample.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int greenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x00FF00)
                ++count;
    return count;
}

// The caller started from the menu: the presentation read, No to the
// parameter file and the notice after it.
QStringList callerstart()
{
    return {
        QStringLiteral("box ok"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.wsparam1"),
        QStringLiteral("# the presentation, then No to the parameter file"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("type Feuille3.Texte2 n"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("box ok"),
    };
}

// The settings file of a run in work, whose first demonstration endpoint
// (key 9) is url; its path.
QString demosettings(const QTemporaryDir &work, const QString &url)
{
    const QString settings = work.filePath(QStringLiteral("settings"));
    const testenv::SettingsFile child(settings);
    companion::writeKey(9, 0, url);
    return settings;
}

struct Finished {
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
};

// Runs the program in folder on the script's lines. No keyring is asked, as
// on a machine without a Secret Service.
Finished runscript(const QStringList &lines, const QString &folder, const QString &settings, int cpuSeconds = 0)
{
    Finished finished;
    QTemporaryDir scripts;
    QFile script(scripts.filePath(QStringLiteral("script.txt")));
    if (!scripts.isValid() || !script.open(QIODevice::WriteOnly | QIODevice::Text))
        return finished;
    script.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    script.close();
    QProcessEnvironment environment = testenv::programEnvironment(folder, script.fileName(), settings);
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // A bound on the program's own work, which the load of the machine
    // leaves alone: past it the system stops the program.
    if (cpuSeconds > 0) {
        process.setChildProcessModifier([cpuSeconds] {
            const rlimit limit{rlim_t(cpuSeconds), rlim_t(cpuSeconds)};
            setrlimit(RLIMIT_CPU, &limit);
        });
    }
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(QUOREL_PROGRAM), {});
    finished.ended = process.waitForFinished(90000);
    if (!finished.ended) {
        process.kill();
        process.waitForFinished();
        return finished;
    }
    finished.status = process.exitStatus();
    finished.code = process.exitCode();
    finished.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return finished;
}

// The run ended by itself, normally and with code 0 (its error output shown
// otherwise).
void expectfinished(const Finished &run)
{
    ASSERT_TRUE(run.ended) << "the run did not end";
    EXPECT_EQ(run.status, QProcess::NormalExit);
    ASSERT_EQ(run.code, 0) << run.errors.toStdString();
}

} // namespace

TEST(SoapScriptRun, ParametersSetThroughTheMenuAreSavedWithoutThePassword)
{
    testenv::LoopbackServer server;
    server.serve("/calc.wsdl", {readAll(testenv::dataPath(QStringLiteral("webservices/calculator.wsdl")))});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString settings = demosettings(work, server.url(QStringLiteral("/calc.wsdl")));
    const QString soa = work.filePath(QStringLiteral("params.soa"));
    {
        QFile empty(soa);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const QString password = QStringLiteral("pw-SECRET-42");
    const QString snap = work.filePath(QStringLiteral("connected.png"));
    const QStringList lines = callerstart() + QStringList{
        QStringLiteral("click feuille12.command10"),
        QStringLiteral("input 1"),
        QStringLiteral("box ok"),
        QStringLiteral("click feuille12.Command5"),
        QStringLiteral("snap feuille12 ") + snap,
        QStringLiteral("type feuille12.Text1(0) alice"),
        QStringLiteral("type feuille12.Text1(1) ") + password,
        QStringLiteral("click feuille12.Command4"),
        QStringLiteral("click feuille12.Command1"),
        QStringLiteral("box yes"),
        QStringLiteral("dialog ") + soa,
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuquit1"),
    };
    const Finished run = runscript(lines, work.path(), settings);
    ASSERT_NO_FATAL_FAILURE(expectfinished(run));
    const QString errors = run.errors;

    EXPECT_GT(greenPixels(QImage(snap)), 500) << "the connect box is green";
    const QByteArray bytes = readAll(soa);
    ASSERT_EQ(bytes.size(), 1130);
    EXPECT_EQ(bytes.mid(80, 150), server.url(QStringLiteral("/calc.wsdl")).toLatin1().leftJustified(150, ' '));
    EXPECT_EQ(bytes.mid(10, 50), QByteArray("alice").leftJustified(50, ' '));
    EXPECT_EQ(bytes.mid(60, 20), QByteArray(20, '\0'));
    QDirIterator files(work.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(readAll(file).contains(password.toLatin1())) << file.toStdString();
    }
    EXPECT_FALSE(errors.contains(password)) << "nothing printed holds the password";
}

// A small WSDL whose ports, operations and parts multiply: the form says
// the description is too large, with the load's error box, instead of
// loading it; the connect box does not turn green.
TEST(SoapScriptRun, AWsdlWhosePartsMultiplyIsToldTooLargeByTheForm)
{
    testenv::LoopbackServer server;
    server.serve("/many.wsdl", {testenv::multiplyingwsdl(25, 100, 41)});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString settings = demosettings(work, server.url(QStringLiteral("/many.wsdl")));
    const QString told = work.filePath(QStringLiteral("told.txt"));
    const QString snap = work.filePath(QStringLiteral("refused.png"));
    const QStringList lines = callerstart() + QStringList{
        QStringLiteral("click feuille12.command10"),
        QStringLiteral("input 1"),
        QStringLiteral("box ok"),
        QStringLiteral("click feuille12.Command5"),
        QStringLiteral("text messagef ") + told,
        QStringLiteral("box ok"),
        QStringLiteral("# no update of the parameters file"),
        QStringLiteral("box no"),
        QStringLiteral("snap feuille12 ") + snap,
        QStringLiteral("click feuille12.Command2"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuquit1"),
    };
    const Finished run = runscript(lines, work.path(), settings);
    ASSERT_NO_FATAL_FAILURE(expectfinished(run));
    const QString text = QString::fromUtf8(readAll(told)).simplified();
    EXPECT_TRUE(text.contains(QLatin1String("An error occurred when trying to load the 'wsdl' file !"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("too large"))) << text.toStdString();
    EXPECT_EQ(greenPixels(QImage(snap)), 0) << "the connect box is not green";
}

// A request from the menu to the end: a new data set, the connection to an
// adding service, the walk selected without a click, the map, the edited
// text and two requests, the second with a user name; then No to a third
// and "XY", whose add-data program, answered by the script, makes the two
// sums the points of a new curve of the new set.
TEST(SoapScriptRun, TheSumOfARequestBecomesAPointOfANewDataSet)
{
    testenv::LoopbackServer server;
    server.serve("/adder.wsdl", {wsdltext::make({QStringLiteral("Adder")})});
    server.answerAction("http://tempuri.org/Add", {wsdltext::answer(QStringLiteral("5"))});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString settings = work.filePath(QStringLiteral("settings"));
    const QString set = work.filePath(QStringLiteral("sums.xy"));
    const QString connected = work.filePath(QStringLiteral("connected.png"));
    const QString answered = work.filePath(QStringLiteral("answered.png"));
    const QString clip = work.filePath(QStringLiteral("clip.txt"));
    const QString text3 = work.filePath(QStringLiteral("text3.txt"));
    const QStringList lines = callerstart() + QStringList{
        QStringLiteral("# a new data set"),
        QStringLiteral("click feuille12.Command9"),
        QStringLiteral("dialog ") + set,
        QStringLiteral("box yes"),
        QStringLiteral("box ok"),
        QStringLiteral("type feuille13.Text2 n"),
        QStringLiteral("click feuille13.commande1"),
        QStringLiteral("# the connection and the walk"),
        QStringLiteral("type feuille12.Text2 ") + server.url(QStringLiteral("/adder.wsdl")),
        QStringLiteral("click feuille12.Command5"),
        QStringLiteral("click feuille12.Commandusr(0)"),
        QStringLiteral("click feuille12.Commandusr(1)"),
        QStringLiteral("click feuille12.Commandusr(2)"),
        QStringLiteral("click feuille12.Commandusr(3)"),
        QStringLiteral("box ok"),
        QStringLiteral("snap feuille12 ") + connected,
        QStringLiteral("type feuille12.Text1(6) AddResult; intA=2; intB=3"),
        QStringLiteral("# two requests, the second with a user"),
        QStringLiteral("click feuille12.Commandusr(4)"),
        QStringLiteral("box ok"),
        QStringLiteral("box yes"),
        QStringLiteral("snap feuille12 ") + answered,
        QStringLiteral("clipboard ") + clip,
        QStringLiteral("text feuille12.Text3 ") + text3,
        QStringLiteral("type feuille12.Text1(0) alice"),
        QStringLiteral("type feuille12.Text1(1) pw"),
        QStringLiteral("click feuille12.Commandusr(4)"),
        QStringLiteral("box ok"),
        QStringLiteral("box no"),
        QStringLiteral("# XY: the add-data program makes a new curve of the answers"),
        QStringLiteral("click feuille12.Command7"),
        QStringLiteral("box yes"),
        QStringLiteral("type Feuille3.Texte2 n"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("type Feuille3.Texte2 -1:0"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("type Feuille3.Texte2 sums"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("type Feuille3.Texte2 sums of the service"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("box no"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuquit1"),
    };
    const Finished run = runscript(lines, work.path(), settings);
    ASSERT_NO_FATAL_FAILURE(expectfinished(run));

    std::vector<QByteArray> posts;
    for (const auto &request : server.posts()) {
        EXPECT_EQ(request.soapAction, QByteArray("http://tempuri.org/Add"));
        EXPECT_TRUE(request.body.contains("<intA>2</intA><intB>3</intB>")) << request.body.toStdString();
        posts.push_back(request.body);
    }
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_FALSE(posts[0].contains("Header"));
    EXPECT_TRUE(posts[1].contains("<Username>alice</Username><Password>pw</Password>")) << posts[1].toStdString();

    EXPECT_GT(greenPixels(QImage(answered)), greenPixels(QImage(connected)) + 500) << "the sum's label is green";
    EXPECT_EQ(readAll(clip).trimmed(), QByteArray("5"));
    EXPECT_EQ(readAll(text3).trimmed(), QByteArray("5"));
    const QByteArray all = readAll(set);
    const auto general = dataset::decode<dataset::generalrec>(all.left(101));
    ASSERT_EQ(general.ncurves, 1);
    const auto curve = dataset::decode<dataset::curverec>(all.mid(103, 62));
    ASSERT_EQ(curve.npoints, 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const auto point = dataset::decode<dataset::pointrec>(all.mid(105 + 62 + 30 * k, 30));
        EXPECT_EQ(point.x, k + 1);
        EXPECT_EQ(point.y, 5);
        EXPECT_EQ(point.curve, 1);
    }
}

// The request goes to the address that the WSDL names for its port, which
// here is apart from the WSDL's own; a WSDL whose port names none is asked
// at its own address. The service URL stays the WSDL's location either way.
TEST(SoapScriptRun, TheRequestGoesToTheAddressOfThePort)
{
    struct Row {
        const char *name;
        QString endpoint;  // the port's soap:address path; none when empty
        QByteArray posted; // the path the request goes to
    };
    const Row rows[] = {
        {"a separate endpoint", QStringLiteral("/service/adder.asmx"), "/service/adder.asmx"},
        {"no address in the port", QString(), "/adder.wsdl"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testenv::LoopbackServer server;
        const QString address = row.endpoint.isEmpty() ? QString() : server.url(row.endpoint);
        server.serve("/adder.wsdl", {wsdltext::make({QStringLiteral("Adder")}, {}, address)});
        server.answerAction("http://tempuri.org/Add", {wsdltext::answer(QStringLiteral("5"))});
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QString url = work.filePath(QStringLiteral("url.txt"));
        const QStringList lines = callerstart() + QStringList{
            QStringLiteral("type feuille12.Text2 ") + server.url(QStringLiteral("/adder.wsdl")),
            QStringLiteral("click feuille12.Command5"),
            QStringLiteral("click feuille12.Commandusr(0)"),
            QStringLiteral("click feuille12.Commandusr(1)"),
            QStringLiteral("click feuille12.Commandusr(2)"),
            QStringLiteral("click feuille12.Commandusr(3)"),
            QStringLiteral("box ok"),
            QStringLiteral("text feuille12.Text1(2) ") + url,
            QStringLiteral("type feuille12.Text1(6) AddResult; intA=2; intB=3"),
            QStringLiteral("click feuille12.Commandusr(4)"),
            QStringLiteral("box ok"),
            QStringLiteral("box no"),
            QStringLiteral("click feuille12.Command2"),
            QStringLiteral("wait Feuille2"),
            QStringLiteral("click Feuille2.mnuquit1"),
        };
        const Finished run = runscript(lines, work.path(), work.filePath(QStringLiteral("settings")));
        ASSERT_NO_FATAL_FAILURE(expectfinished(run));

        const QString shown = QString::fromUtf8(readAll(url)).trimmed();
        EXPECT_EQ(shown, server.url(QStringLiteral("/adder.wsdl")));
        std::vector<QByteArray> posted;
        for (const auto &request : server.posts())
            posted.push_back(request.path);
        EXPECT_EQ(posted, std::vector<QByteArray>{row.posted});
    }
}

namespace {

// The walk of an adding service from its connect button to one request of
// 2 + 3, its answer read and no second request.
QStringList adderrequest()
{
    return {
        QStringLiteral("click feuille12.Command5"),
        QStringLiteral("click feuille12.Commandusr(0)"),
        QStringLiteral("click feuille12.Commandusr(1)"),
        QStringLiteral("click feuille12.Commandusr(2)"),
        QStringLiteral("click feuille12.Commandusr(3)"),
        QStringLiteral("box ok"),
        QStringLiteral("type feuille12.Text1(6) AddResult; intA=2; intB=3"),
        QStringLiteral("click feuille12.Commandusr(4)"),
        QStringLiteral("box ok"),
        QStringLiteral("box no"),
    };
}

} // namespace

// Parameters saved after a request to a port whose address is apart from
// the WSDL's are reloaded in a second run, which connects to the WSDL again
// and sends to the port: the file keeps the WSDL's location.
TEST(SoapScriptRun, ASavedParameterFileConnectsAgain)
{
    testenv::LoopbackServer server;
    const QString endpoint = server.url(QStringLiteral("/service/adder.asmx"));
    const QString wsdl = server.url(QStringLiteral("/adder.wsdl"));
    server.serve("/adder.wsdl", {wsdltext::make({QStringLiteral("Adder")}, {}, endpoint)});
    server.answerAction("http://tempuri.org/Add", {wsdltext::answer(QStringLiteral("5"))});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString settings = work.filePath(QStringLiteral("settings"));
    const QString soa = work.filePath(QStringLiteral("adder.soa"));
    const QString reloaded = work.filePath(QStringLiteral("reloaded.txt"));
    const QStringList saving = callerstart() + QStringList{QStringLiteral("type feuille12.Text2 ") + wsdl}
                               + adderrequest()
                               + QStringList{
                                   QStringLiteral("click feuille12.Command4"),
                                   QStringLiteral("click feuille12.Command1"),
                                   QStringLiteral("box yes"),
                                   QStringLiteral("dialog ") + soa,
                                   QStringLiteral("wait Feuille2"),
                                   QStringLiteral("click Feuille2.mnuquit1"),
                               };
    ASSERT_NO_FATAL_FAILURE(expectfinished(runscript(saving, work.path(), settings)));
    ASSERT_EQ(readAll(soa).mid(80, 150), wsdl.toLatin1().leftJustified(150, ' '));

    const QStringList reloading = QStringList{
        QStringLiteral("box ok"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.wsparam1"),
        QStringLiteral("# the presentation, then Yes to the parameter file"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("type Feuille3.Texte2 1"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("dialog ") + soa,
        QStringLiteral("text feuille12.Text2 ") + reloaded,
    } + adderrequest() + QStringList{
        QStringLiteral("click feuille12.Command2"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuquit1"),
    };
    ASSERT_NO_FATAL_FAILURE(expectfinished(runscript(reloading, work.path(), settings)));

    EXPECT_EQ(QString::fromUtf8(readAll(reloaded)).trimmed(), wsdl);
    std::vector<QByteArray> fetched;
    std::vector<QByteArray> posted;
    for (const auto &request : server.requests())
        (request.method == "POST" ? posted : fetched).push_back(request.path);
    EXPECT_EQ(fetched, (std::vector<QByteArray>{"/adder.wsdl", "/adder.wsdl"}));
    EXPECT_EQ(posted, (std::vector<QByteArray>{"/service/adder.asmx", "/service/adder.asmx"}));
}

namespace {

// The walk of an adding service from the connect button to one request and
// no second one; then the snapshot, the clipboard and the saved result box
// take its answer.
QStringList largeanswer(const QString &url, const QString &snap, const QString &clip, const QString &box)
{
    return callerstart() + QStringList{
        QStringLiteral("type feuille12.Text2 ") + url,
        QStringLiteral("click feuille12.Command5"),
        QStringLiteral("click feuille12.Commandusr(0)"),
        QStringLiteral("click feuille12.Commandusr(1)"),
        QStringLiteral("click feuille12.Commandusr(2)"),
        QStringLiteral("click feuille12.Commandusr(3)"),
        QStringLiteral("box ok"),
        QStringLiteral("type feuille12.Text1(6) AddResult; intA=2; intB=3"),
        QStringLiteral("click feuille12.Commandusr(4)"),
        QStringLiteral("box ok"),
        QStringLiteral("box no"),
        QStringLiteral("snap feuille12 ") + snap,
        QStringLiteral("clipboard ") + clip,
        QStringLiteral("text feuille12.Text3 ") + box,
        QStringLiteral("click feuille12.Command2"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.mnuquit1"),
    };
}

// The processor time a run of a large answer may take at most: the
// program's start, the walk and the answer shown take a few seconds (the
// megabyte of text about four, a third of it in each control that shows it),
// while the faults these runs guard against took a minute and more.
constexpr int LargeAnswerCpu = 12;
constexpr int LargeTextCpu = 40;
constexpr int LargeShapeCpu = 20;

} // namespace

// An answer of 10,000 values: each is a line of the result list and of the
// clipboard, and the run ends well within its bound of processor time (a
// list whose items and selection were shown again after each value took a
// minute).
TEST(SoapScriptRun, AnAnswerOfTenThousandValuesIsListedAtOnce)
{
    constexpr int Values = 10000;
    QString values;
    for (int k = 1; k <= Values; ++k)
        values += QStringLiteral("<v>%1</v>").arg(k);
    testenv::LoopbackServer server;
    server.serve("/adder.wsdl", {wsdltext::make({QStringLiteral("Adder")})});
    server.answerAction("http://tempuri.org/Add", {wsdltext::answer(values)});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString snap = work.filePath(QStringLiteral("answered.png"));
    const QString clip = work.filePath(QStringLiteral("clip.txt"));
    const QString box = work.filePath(QStringLiteral("text3.txt"));
    const Finished run = runscript(largeanswer(server.url(QStringLiteral("/adder.wsdl")), snap, clip, box), work.path(),
                                   work.filePath(QStringLiteral("settings")), LargeAnswerCpu);
    ASSERT_NO_FATAL_FAILURE(expectfinished(run));
    const QList<QByteArray> lines = readAll(clip).trimmed().split('\n');
    ASSERT_EQ(lines.size(), Values);
    EXPECT_EQ(lines.first().trimmed(), QByteArray("v = 1"));
    EXPECT_EQ(lines.last().trimmed(), QByteArray("v = 10000"));
    EXPECT_FALSE(QImage(snap).isNull());
}

// A result text of 1 MB without a blank (values joined by semicolons): the
// result box holds it whole, wrapped where each line is full, and the run
// ends well within its bound of processor time (its layout looked for the
// end of the word before each line).
TEST(SoapScriptRun, AResultTextOfAMegabyteShowsInItsBox)
{
    QString text;
    for (int k = 1; text.size() < 1024 * 1024; ++k)
        text += QString::number(k * 7919 % 100000) + QLatin1Char(';');
    testenv::LoopbackServer server;
    server.serve("/adder.wsdl", {wsdltext::make({QStringLiteral("Adder")})});
    server.answerAction("http://tempuri.org/Add", {wsdltext::answer(text)});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString snap = work.filePath(QStringLiteral("answered.png"));
    const QString clip = work.filePath(QStringLiteral("clip.txt"));
    const QString box = work.filePath(QStringLiteral("text3.txt"));
    const Finished run = runscript(largeanswer(server.url(QStringLiteral("/adder.wsdl")), snap, clip, box), work.path(),
                                   work.filePath(QStringLiteral("settings")), LargeTextCpu);
    ASSERT_NO_FATAL_FAILURE(expectfinished(run));
    EXPECT_EQ(readAll(box).trimmed(), text.toLatin1());
    EXPECT_EQ(readAll(clip).trimmed(), text.toLatin1());
    EXPECT_FALSE(QImage(snap).isNull());
}

// Result texts of 1 MB of the other shapes an answer takes: one paragraph
// with a blank every 10 characters, and many short lines. Each is held
// whole by the result box and the clipboard, and the run ends well within
// its bound of processor time (Qt laid the paragraph out again at each
// change of the box's margin, font and scroll bar: 7 s of processor time at
// 1 MB, growing with the square of the text).
TEST(SoapScriptRun, ResultTextsOfAMegabyteInEveryShapeShowInTheirBox)
{
    const struct {
        const char *name;
        QString (*value)(int k);
    } shapes[] = {
        {"one paragraph", [](int k) { return QString::number(100000000 + k * 7919 % 100000000) + QLatin1Char(' '); }},
        {"short lines",
         [](int k) { return QStringLiteral("value ") + QString::number(k * 7919 % 100000) + QLatin1Char(k % 3 ? ' ' : '\n'); }},
    };
    for (const auto &shape : shapes) {
        SCOPED_TRACE(shape.name);
        QString text;
        for (int k = 1; text.size() < 1024 * 1024; ++k)
            text += shape.value(k);
        text = text.trimmed();
        testenv::LoopbackServer server;
        server.serve("/adder.wsdl", {wsdltext::make({QStringLiteral("Adder")})});
        server.answerAction("http://tempuri.org/Add", {wsdltext::answer(text)});
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QString snap = work.filePath(QStringLiteral("answered.png"));
        const QString clip = work.filePath(QStringLiteral("clip.txt"));
        const QString box = work.filePath(QStringLiteral("text3.txt"));
        const Finished run = runscript(largeanswer(server.url(QStringLiteral("/adder.wsdl")), snap, clip, box),
                                       work.path(), work.filePath(QStringLiteral("settings")), LargeShapeCpu);
        ASSERT_NO_FATAL_FAILURE(expectfinished(run));
        const QByteArray lines = text.toLatin1();
        EXPECT_EQ(readAll(box).trimmed().replace("\r\n", "\n"), lines);
        EXPECT_EQ(readAll(clip).trimmed().replace("\r\n", "\n"), lines);
        EXPECT_FALSE(QImage(snap).isNull());
    }
}

// A WSDL address that takes the connection and never answers, with a
// time-out of 2 seconds (setting 28): the load waits once, not twice, and
// the error box says in words that the service did not answer within the
// time-out, with no connector number. In English and in French.
TEST(SoapScriptRun, AServiceThatNeverAnswersIsToldInWordsAfterOneWait)
{
    const struct {
        const char *name;
        QStringList language;
        const char *told;
    } rows[] = {
        {"English", {}, "The service did not answer within 2 seconds."},
        {"French",
         {QStringLiteral("click Feuille2.mnulang1"), QStringLiteral("input F"), QStringLiteral("wait Feuille2")},
         "Le service n'a pas répondu dans les 2 secondes."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Connections complete in the listening socket's backlog; nothing
        // is ever read or answered while the test waits for the run.
        QTcpServer silent;
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QString settings = work.filePath(QStringLiteral("settings"));
        {
            const testenv::SettingsFile child(settings);
            companion::writeKey(28, 0, QStringLiteral("2"));
        }
        const QString told = work.filePath(QStringLiteral("told.txt"));
        const bool french = !row.language.isEmpty();
        QStringList lines{QStringLiteral("box ok"), QStringLiteral("wait Feuille2")};
        lines << row.language
              << QStringLiteral("click Feuille2.") + (french ? QStringLiteral("wsparam") : QStringLiteral("wsparam1"))
              << QStringLiteral("click Feuille3.Commande1") << QStringLiteral("type Feuille3.Texte2 n")
              << QStringLiteral("click Feuille3.Commande1") << QStringLiteral("box ok")
              << QStringLiteral("type feuille12.Text2 http://127.0.0.1:%1/service.wsdl").arg(silent.serverPort())
              << QStringLiteral("click feuille12.Command5") << QStringLiteral("text messagef ") + told
              << QStringLiteral("box ok") << QStringLiteral("box no") << QStringLiteral("click feuille12.Command2")
              << QStringLiteral("wait Feuille2")
              << QStringLiteral("click Feuille2.") + (french ? QStringLiteral("mnuquit") : QStringLiteral("mnuquit1"));
        const Finished run = runscript(lines, work.path(), settings);
        ASSERT_NO_FATAL_FAILURE(expectfinished(run));
        const QString text = QString::fromUtf8(readAll(told)).simplified();
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.told))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("2147012894"))) << text.toStdString();
        int connections = 0;
        // The connections the program made wait in the backlog, closed.
        while (silent.waitForNewConnection(0) && silent.nextPendingConnection())
            ++connections;
        EXPECT_EQ(connections, 1) << "the service was asked once";
    }
}

namespace {

// The program's start, then the menu's command.
QStringList menustart(const QString &item)
{
    return {
        QStringLiteral("box ok"),
        QStringLiteral("wait Feuille2"),
        QStringLiteral("click Feuille2.") + item,
        QStringLiteral("# the presentation, then No to the parameter file"),
        QStringLiteral("click Feuille3.Commande1"),
        QStringLiteral("type Feuille3.Texte2 n"),
        QStringLiteral("click Feuille3.Commande1"),
    };
}

QStringList typedline(const QString &text)
{
    return {QStringLiteral("type feuille13.Text2 ") + text, QStringLiteral("click feuille13.commande1")};
}

// The settings file of the child, the loopback server as the provider.
QString providersettings(const QTemporaryDir &work, const testenv::LoopbackServer &server)
{
    const QString settings = work.filePath(QStringLiteral("settings"));
    const testenv::SettingsFile child(settings);
    companion::writeKey(32, 0, server.url(QString()));
    return settings;
}

// No file of the folder holds the text.
void expectNowhere(const QString &folder, const QByteArray &text)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(readAll(file).contains(text)) << file.toStdString();
    }
}

} // namespace

// A quote from the menu on the loopback server as the provider: the three
// questions, the header the server received, and the identification saved
// without the password (no secret store answers the child).
TEST(ProviderScriptRun, AQuoteFromTheMenuSavesTheIdentificationWithoutThePassword)
{
    testenv::LoopbackServer server;
    server.serve("/xRealTime.asmx?WSDL",
                 {wsdltext::provider(server.url(QStringLiteral("/xRealTime.asmx")),
                                     {{QStringLiteral("GetRealQuote"),
                                       {QStringLiteral("Exchange"), QStringLiteral("Symbol"), QStringLiteral("Extended")}}})});
    server.answerAction("http://tempuri.org/GetRealQuote",
                        {wsdltext::answer(QStringLiteral("<Outcome>Success</Outcome><Symbol>MSFT</Symbol><Last>25.5</Last>"),
                                          QStringLiteral("GetRealQuote"))});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString settings = providersettings(work, server);
    const QString uid = work.filePath(QStringLiteral("quote.uid"));
    const QString password = QStringLiteral("pw-SECRET-91");
    const QStringList lines = menustart(QStringLiteral("wsrealtime1")) + typedline(QStringLiteral("alice"))
                              + typedline(password) + typedline(QStringLiteral("MSFT"))
                              + QStringList{
                                  QStringLiteral("box no"),
                                  QStringLiteral("box yes"),
                                  QStringLiteral("dialog ") + uid,
                                  QStringLiteral("box no"),
                                  QStringLiteral("wait Feuille2"),
                                  QStringLiteral("click Feuille2.mnuquit1"),
                              };
    const Finished run = runscript(lines, work.path(), settings);
    ASSERT_NO_FATAL_FAILURE(expectfinished(run));

    std::vector<QByteArray> posts;
    for (const auto &request : server.posts())
        posts.push_back(request.body);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_TRUE(posts[0].contains("<Username>alice</Username><Password>" + password.toLatin1() + "</Password>"));
    EXPECT_TRUE(posts[0].contains("<Symbol>MSFT</Symbol>"));
    const QByteArray bytes = readAll(uid);
    ASSERT_EQ(bytes.size(), 152);
    EXPECT_EQ(bytes.left(50), QByteArray("alice").leftJustified(50, ' '));
    EXPECT_EQ(bytes.mid(50, 20), QByteArray(20, '\0'));
    EXPECT_EQ(bytes.mid(70, 6), QByteArray("SYMSFT"));
    expectNowhere(work.path(), password.toLatin1());
    EXPECT_FALSE(run.errors.contains(password));
}

// Cross rates from the menu: the currency list fetched once and kept in its
// file, a withdrawn code refused, then two rates that the add-data program
// makes the points of a new curve of the demonstration data set; a second
// run reads the list from its file.
TEST(ProviderScriptRun, CrossRatesFromTheMenuBecomeANewCurve)
{
    testenv::LoopbackServer server;
    server.serve("/xcurrencies.asmx?WSDL",
                 {wsdltext::provider(server.url(QStringLiteral("/xcurrencies.asmx")),
                                     {{QStringLiteral("listcurrencies"), {}},
                                      {QStringLiteral("GetRealTimeCrossRate"), {QStringLiteral("From"), QStringLiteral("To")}}})});
    server.answerAction("http://tempuri.org/listcurrencies",
                        {wsdltext::result(QStringLiteral("listcurrencies"),
                                          {{QStringLiteral("Outcome"), QStringLiteral("Success")},
                                           {QStringLiteral("Identity"), QStringLiteral("IP")},
                                           {QStringLiteral("Delay"), QStringLiteral("0.1")},
                                           {QStringLiteral("List"), QStringLiteral("USDX dollar DEMX mark, please use EUR GBPX pound")}})});
    server.answerAction("http://tempuri.org/GetRealTimeCrossRate",
                        {wsdltext::answer(QStringLiteral("<Outcome>Success</Outcome><Rate>0.79</Rate>"),
                                          QStringLiteral("GetRealTimeCrossRate"))});
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString settings = providersettings(work, server);
    const QString set = work.filePath(QStringLiteral("rates.xy"));
    const QString password = QStringLiteral("pw-SECRET-55");
    ASSERT_TRUE(QFile::copy(testenv::dataPath(QStringLiteral("../../data/demo/sine_cosine.xy")), set));
    QFile::setPermissions(set, QFile::ReadOwner | QFile::WriteOwner);
    const QStringList lines = menustart(QStringLiteral("wscurrencies1")) + typedline(QStringLiteral("alice"))
                              + typedline(password) + typedline(QStringLiteral("from usd to dem"))
                              + QStringList{QStringLiteral("box ok")} + typedline(QStringLiteral("from usd to gbp"))
                              + QStringList{QStringLiteral("box yes")} + typedline(QStringLiteral("from gbp to usd"))
                              + QStringList{
                                  QStringLiteral("box no"),
                                  QStringLiteral("box no"),
                                  QStringLiteral("box yes"),
                                  QStringLiteral("dialog ") + set,
                                  QStringLiteral("type Feuille3.Texte2 2"),
                                  QStringLiteral("click Feuille3.Commande1"),
                                  QStringLiteral("type Feuille3.Texte2 -1:1"),
                                  QStringLiteral("click Feuille3.Commande1"),
                                  QStringLiteral("type Feuille3.Texte2 rates"),
                                  QStringLiteral("click Feuille3.Commande1"),
                                  QStringLiteral("box no"),
                                  QStringLiteral("wait Feuille2"),
                                  QStringLiteral("click Feuille2.mnuquit1"),
                              };
    const int before = dataset::decode<dataset::generalrec>(readAll(set).left(101)).ncurves;
    const Finished run = runscript(lines, work.path(), settings);
    ASSERT_NO_FATAL_FAILURE(expectfinished(run));

    int lists = 0;
    std::vector<QByteArray> rates;
    for (const auto &request : server.requests()) {
        if (request.soapAction == "http://tempuri.org/listcurrencies")
            ++lists;
        if (request.soapAction == "http://tempuri.org/GetRealTimeCrossRate")
            rates.push_back(request.body);
    }
    EXPECT_EQ(lists, 1);
    ASSERT_EQ(rates.size(), 2u) << "the withdrawn code is not sent";
    EXPECT_TRUE(rates[0].contains("<From>USD</From><To>GBP</To>"));
    EXPECT_TRUE(rates[1].contains("<From>GBP</From><To>USD</To>"));
    EXPECT_EQ(readAll(work.filePath(QStringLiteral("drives/c/temp/z312/xcurrencies.lst"))),
              QByteArray("USDX dollar DEMX mark, please use EUR GBPX pound\r\n"));
    const QByteArray all = readAll(set);
    const auto general = dataset::decode<dataset::generalrec>(all.left(101));
    ASSERT_EQ(general.ncurves, before + 1);
    const auto curve = dataset::decode<dataset::curverec>(all.mid(103 + 62 * before, 62));
    EXPECT_EQ(curve.npoints, 2);
    EXPECT_EQ(curve.name.trimmed(), QStringLiteral("rates"));

    // The next run reads the list from its file.
    const QStringList again = menustart(QStringLiteral("wscurrencies1")) + typedline(QStringLiteral("alice"))
                              + typedline(password) + typedline(QStringLiteral("from gbp to usd"))
                              + QStringList{
                                  QStringLiteral("box no"),
                                  QStringLiteral("box no"),
                                  QStringLiteral("box no"),
                                  QStringLiteral("wait Feuille2"),
                                  QStringLiteral("click Feuille2.mnuquit1"),
                              };
    const Finished second = runscript(again, work.path(), settings);
    ASSERT_TRUE(second.ended) << "the second run did not end";
    ASSERT_EQ(second.code, 0) << second.errors.toStdString();
    int listsafter = 0;
    for (const auto &request : server.requests())
        listsafter += request.soapAction == "http://tempuri.org/listcurrencies" ? 1 : 0;
    EXPECT_EQ(listsafter, 1) << "no list request in the second run";
    EXPECT_EQ(int(server.requests().size()), int(3 + rates.size() + 2)) << "the rate of the second run was asked";
    expectNowhere(work.path(), password.toLatin1());
    EXPECT_FALSE(run.errors.contains(password) || second.errors.contains(password));
}
