// The DDE client calls against the spreadsheet server program: every address
// form, empty cells, refused topics and missing servers, the time-out, two
// conversations at once, and where a service's socket may lie.
#include "platform/dde/dde.h"
#include "platform/dde/wire.h"
#include "tests/common/testenv.h"
#include "tests/dde/sheetserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include <unistd.h>

using namespace dde;

namespace {

// One client instance, released with the object.
class Client {
public:
    // The in-class initialiser has set inst to 0 before this body runs, and DDEML takes 0 as the
    // request for a new instance.
    Client() { EXPECT_EQ(DdeInitialize(inst, nullptr, APPCMD_CLIENTONLY + MF_SENDMSGS + MF_POSTMSGS, 0), 0u); }
    ~Client() { DdeUninitialize(inst); }
    // Gives the conversation, or 0 on failure. Both string handles are freed either way, and the
    // tests read DdeGetLastError after this returns, so the frees must leave the connect's error
    // in place.
    Long connect(const QString &service, const QString &topic)
    {
        const Long s = DdeCreateStringHandle(inst, service, CP_WINANSI);
        const Long t = DdeCreateStringHandle(inst, topic, CP_WINANSI);
        CONVCONTEXT context;
        const Long conv = DdeConnect(inst, s, t, &context);
        DdeFreeStringHandle(inst, s);
        DdeFreeStringHandle(inst, t);
        return conv;
    }
    // An empty optional means the transaction gave no data, and the reason is left for
    // DdeGetLastError. An empty cell is a different result: it comes back as a block of three
    // bytes.
    std::optional<QByteArray> request(Long conv, const QString &item, DWord timeout = 2000)
    {
        const Long hsz = DdeCreateStringHandle(inst, item, CP_WINANSI);
        const Long data = DdeClientTransaction(nullptr, 0, conv, hsz, CF_TEXT, XTYP_REQUEST, timeout, nullptr);
        DdeFreeStringHandle(inst, hsz);
        if (!data)
            return std::nullopt;
        // The call without a buffer only asks for the length; the second call copies that many
        // bytes. For the cell "12,5" that is 4 + 2 + 1 = 7.
        QByteArray block(int(DdeGetData(data, nullptr, 0, 0)), '\0');
        EXPECT_EQ(DdeGetData(data, block.data(), DWord(block.size()), 0), DWord(block.size()));
        EXPECT_TRUE(DdeFreeDataHandle(data));
        return block;
    }
    // Public because the tests pass it to DdeGetLastError.
    Long inst = 0;
};

// The NUL has to be appended as a single character, since appending a C string stops before its
// terminator. answerOf("") is therefore CR, LF and NUL, three bytes.
QByteArray answerOf(const char *text)
{
    QByteArray a(text);
    a.append("\r\n");
    a.append('\0');
    return a;
}

// Members are destroyed in reverse order: the client releases its instance first, then the server
// is ended, and only then is the folder with the sheets removed. Keep the declarations in this
// order.
class DdeTransport : public ::testing::Test {
protected:
    // A sheet file of the folder; rows are lines, cells split at ";" or TAB.
    QString sheet(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed, and so flushed, when f goes out of scope on return; a server started
        // afterwards reads the full content.
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
    testdde::SheetServer server;
    Client client;
};

TEST_F(DdeTransport, EveryAddressFormAnswersTheCellWithCrLfAndTheNul)
{
    // Row 2: "2;12,5;3,25;1;2" with a euro sign (0x80) in column 6.
    const QString file = sheet(QStringLiteral("points.xls"), "1;1;2;1;1\r\n2;12,5;3,25;1\t2;\x80 x\r\n");
    server.start({QStringLiteral("--service"), QStringLiteral("Excel"), file});
    // The service was started as "Excel" and is asked for as "EXCEL", so this also checks that the
    // case of a service name does not matter.
    const Long conv = client.connect(QStringLiteral("EXCEL"), file);
    ASSERT_NE(conv, 0);
    struct Row {
        const char *item;
        QByteArray answer;
    };
    // The forms are line and column (l2c3), letter and number (b2), and the latter behind a sheet
    // name and a dot or behind "a:". In row 2 the TAB splits "1" from "2", which makes them
    // columns 4 and 5 (D2 and E2) and puts the 0x80 text in column 6, expected back as the same
    // raw byte.
    const Row rows[] = {
        {"l2c2", answerOf("12,5")},        {"L2C3", answerOf("3,25")},
        {"feuille1.b2", answerOf("12,5")}, {"sheet1.C2", answerOf("3,25")},
        {"a:d2", answerOf("1")},           {"A:E2", answerOf("2")},
        {"a1", answerOf("1")},             {"a:a1", answerOf("1")},
        {"l1c1", answerOf("1")},           {"my sheet.b2", answerOf("12,5")},
        {"l2c6", answerOf("\x80 x")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.item);
        const std::optional<QByteArray> got = client.request(conv, QString::fromLatin1(r.item));
        // This has to stop the test, as reading an empty optional below would be undefined.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, r.answer) << "the block is kept whole, its NUL included";
    }
    // Text that is no address is refused with an error, unlike an address whose cell is empty.
    EXPECT_FALSE(client.request(conv, QStringLiteral("no cell")).has_value());
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NOTPROCESSED);
}

TEST_F(DdeTransport, AnEmptyOrMissingCellAnswersCrLfAndTheNulAlone)
{
    const QString file = sheet(QStringLiteral("gaps.csv"), "1;;3\n");
    server.start({QStringLiteral("--service"), QStringLiteral("gaps"), file});
    const Long conv = client.connect(QStringLiteral("gaps"), file);
    ASSERT_NE(conv, 0);
    // Three ways to have no content: nothing between two separators, a column past the end of the
    // row, and a row past the end of the file.
    for (const char *item : {"l1c2", "l1c9", "l50c1"}) {
        SCOPED_TRACE(item);
        // Comparing whole optionals keeps "no data" apart from "empty cell": a refused request
        // would not equal the three-byte answer.
        EXPECT_EQ(client.request(conv, QString::fromLatin1(item)), std::optional<QByteArray>(answerOf("")));
    }
}

TEST_F(DdeTransport, TopicsAreExistingFilesWhateverTheCaseAndMappedWindowsPaths)
{
    testenv::DriveRoot drives;
    QDir().mkpath(drives.native(QStringLiteral("Data")));
    QFile mapped(drives.native(QStringLiteral("Data/Sheet.csv")));
    ASSERT_TRUE(mapped.open(QIODevice::WriteOnly));
    mapped.write("7;8\n");
    // mapped lives until the end of the test, so it is closed by hand to get its bytes on disk
    // before the server reads them.
    mapped.close();
    const QString file = sheet(QStringLiteral("Mixed.csv"), "5;6\n");
    // No file is named on the command line, so each topic below has to be found when the client
    // connects.
    server.start({QStringLiteral("--service"), QStringLiteral("cases")});
    struct Row {
        const char *name;
        QString topic;
        QByteArray answer;
    };
    // The second cell tells the files apart: 6 comes from Mixed.csv, 8 from the mapped Sheet.csv.
    // The Windows path also differs in case from the folder and file that were created.
    const Row rows[] = {
        {"as written", file, answerOf("6")},
        {"in other letters", dir.path() + QStringLiteral("/MIXED.CSV"), answerOf("6")},
        {"a Windows path", QStringLiteral("C:\\data\\sheet.csv"), answerOf("8")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const Long conv = client.connect(QStringLiteral("cases"), r.topic);
        ASSERT_NE(conv, 0);
        EXPECT_EQ(client.request(conv, QStringLiteral("l1c2")), std::optional<QByteArray>(r.answer));
        EXPECT_TRUE(DdeDisconnect(conv));
    }
}

TEST_F(DdeTransport, AnUnknownTopicOrAMissingServerGivesNoConversation)
{
    const QString file = sheet(QStringLiteral("one.csv"), "1\n");
    server.start({QStringLiteral("--service"), QStringLiteral("known"), file});
    // Here the service runs but the file is missing; the next connect has it the other way round,
    // an existing file and no such service. Both end in the same error.
    EXPECT_EQ(client.connect(QStringLiteral("known"), dir.path() + QStringLiteral("/missing.csv")), 0);
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NO_CONV_ESTABLISHED);
    EXPECT_EQ(client.connect(QStringLiteral("nobody"), file), 0);
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NO_CONV_ESTABLISHED);
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NO_ERROR) << "reading the error clears it";
    // The failed attempts must leave the instance able to connect.
    EXPECT_NE(client.connect(QStringLiteral("known"), file), 0);
}

TEST_F(DdeTransport, ALateAnswerTimesOutAndTheNextRequestGetsItsOwn)
{
    // The two rows hold different texts, so the last check can tell a late first answer from the
    // right one.
    const QString file = sheet(QStringLiteral("slow.csv"), "first\nsecond\n");
    server.start({QStringLiteral("--service"), QStringLiteral("slow"), QStringLiteral("--delay"),
                  QStringLiteral("2600"), file});
    const Long conv = client.connect(QStringLiteral("slow"), file);
    ASSERT_NE(conv, 0);
    QElapsedTimer clock;
    clock.start();
    // The time-out of 2000 ms ends 600 ms before the server's delay of 2600, which leaves room for
    // the upper bound checked on the clock.
    EXPECT_FALSE(client.request(conv, QStringLiteral("l1c1"), 2000).has_value());
    EXPECT_LT(clock.elapsed(), 2600) << "the request waited for the late answer";
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_DATAACKTIMEOUT);
    // The first answer arrives while this one waits, and is dropped.
    EXPECT_EQ(client.request(conv, QStringLiteral("l2c1"), 8000), std::optional<QByteArray>(answerOf("second")));
}

TEST_F(DdeTransport, TwoConversationsOnTwoFilesAnswerEachFromItsOwnFile)
{
    const QString a = sheet(QStringLiteral("a.csv"), "from a\n");
    const QString b = sheet(QStringLiteral("b.csv"), "from b\n");
    // Only a is given to the server; b is opened by the connect that names it as its topic.
    server.start({QStringLiteral("--service"), QStringLiteral("two"), a});
    Client other;
    const Long ca = client.connect(QStringLiteral("two"), a);
    const Long cb = other.connect(QStringLiteral("two"), b);
    ASSERT_NE(ca, 0);
    ASSERT_NE(cb, 0);
    // The requests alternate for two rounds, so an answer handed to the wrong conversation would
    // show as the other file's text.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(client.request(ca, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("from a")));
        EXPECT_EQ(other.request(cb, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("from b")));
    }
    EXPECT_TRUE(DdeDisconnect(ca));
    EXPECT_FALSE(client.request(ca, QStringLiteral("a1")).has_value()) << "a closed conversation answers nothing";
    // Closing one conversation must leave the other one working on the same server.
    EXPECT_EQ(other.request(cb, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("from b")));
}

TEST_F(DdeTransport, AServiceNameNamesNoSocketOutsideItsFolder)
{
    // A plain name gives the folder that the awkward names below are compared with.
    const QString folder = QFileInfo(wire::socketPath(QStringLiteral("x"))).absolutePath();
    for (const char *name : {"a/../b", "..", "../../x", "/abs", "Ex cel.", "é€"}) {
        SCOPED_TRACE(name);
        const QFileInfo socket(wire::socketPath(QString::fromUtf8(name)));
        EXPECT_EQ(socket.absolutePath(), folder);
        // Neither a slash nor a dot may survive in the name, so it can form no path step such as
        // "..".
        EXPECT_FALSE(wire::socketName(QString::fromUtf8(name)).contains(QLatin1Char('/')));
        EXPECT_FALSE(wire::socketName(QString::fromUtf8(name)).contains(QLatin1Char('.')));
    }
    // A plain name is only put in lower case, which lets "Excel" and "EXCEL" meet at one socket.
    // In other names "/" becomes %2F and "." becomes %2E, so "/../" turns into %2F%2E%2E%2F.
    EXPECT_EQ(wire::socketName(QStringLiteral("Excel")), QStringLiteral("excel"));
    EXPECT_EQ(wire::socketName(QStringLiteral("a/../b")), QStringLiteral("a%2F%2E%2E%2Fb"));
    const QString file = sheet(QStringLiteral("s.csv"), "ok\n");
    server.start({QStringLiteral("--service"), QStringLiteral("../up"), file});
    // The running server must use the same encoding as wire::socketName. Taken literally, "../up"
    // would have put the socket in the parent folder, which the next check rules out.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/%2E%2E%2Fup")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).absolutePath() + QStringLiteral("/up")));
    const Long conv = client.connect(QStringLiteral("../up"), file);
    ASSERT_NE(conv, 0);
    EXPECT_EQ(client.request(conv, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("ok")));
}

TEST_F(DdeTransport, AStagedCopyServesTheServiceOfItsOwnName)
{
    const QString file = sheet(QStringLiteral("lotus.wk1"), "x;42\n");
    // Without --service the name comes from the program file: 123w.exe serves "123w". The sheet is
    // plain text in spite of its .wk1 ending, and b1 is its second cell.
    server.start({file}, testdde::stagedFolder() + QStringLiteral("/123w.exe"));
    const Long conv = client.connect(QStringLiteral("123w"), file);
    ASSERT_NE(conv, 0);
    EXPECT_EQ(client.request(conv, QStringLiteral("A:b1")), std::optional<QByteArray>(answerOf("42")));
}

// A folder of the path's exact length in characters, made inside base.
QString deepFolder(const QString &base, int length)
{
    // Each step adds 41 characters while more than 60 are left, and the last name fills the rest
    // less its slash. From a base of 30 to 200, three steps reach 153, then "/" and 46 letters
    // make 200. Names stay short enough for a file system, and base must be at least two
    // characters shorter than length.
    QString path = base;
    while (length - path.size() > 60)
        path += QLatin1Char('/') + QString(40, QLatin1Char('d'));
    path += QLatin1Char('/') + QString(length - path.size() - 1, QLatin1Char('e'));
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
}

// An environment variable set for a while, as it was afterwards.
class Variable {
public:
    // had_ is kept beside old_ because qgetenv gives an empty array both for an unset variable and
    // for one set to nothing. A QProcess started while the object lives inherits the new value, so
    // server and client work out the same folder.
    Variable(const char *name, const QString &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~Variable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char *name_;
    bool had_;
    QByteArray old_;
};

// The sockets' own folder in a temporary folder.
QString fallbackIn(const QString &temporary)
{
    return temporary + QStringLiteral("/quorel-") + QString::number(::geteuid());
}

TEST_F(DdeTransport, ASocketFolderTooLongForALocalAddressStillCarriesTheLink)
{
    const QString runtime = deepFolder(dir.path(), 200);
    ASSERT_EQ(runtime.size(), 200);
    const Variable xdg("XDG_RUNTIME_DIR", runtime);
    const QString temporary = dir.path() + QStringLiteral("/t");
    ASSERT_TRUE(QDir().mkpath(temporary));
    const Variable tmp("TMPDIR", temporary);
    const QString file = sheet(QStringLiteral("far.csv"), "near\n");
    // The first service has a short name in a folder that is too long; the second has a name of
    // 150 characters, which alone exceeds the limit and must be shortened too.
    for (const QString &service : {QStringLiteral("Excel"), QString(150, QLatin1Char('s'))}) {
        SCOPED_TRACE(service.size());
        // Each round has its own server, ended at the close of the round, because a SheetServer
        // runs one process at a time.
        testdde::SheetServer near;
        near.start({QStringLiteral("--service"), service, file});
        const QString path = wire::socketPath(service);
        EXPECT_EQ(QFileInfo(path).absolutePath(), fallbackIn(temporary));
        EXPECT_LE(QFile::encodeName(path).size(), wire::MaxSocketPath);
        // Qt's permission flags are hexadecimal digits, not octal ones: 0x0070 covers the group
        // and 0x0007 all others.
        EXPECT_EQ(QFileInfo(fallbackIn(temporary)).permissions().toInt() & 0x0077, 0)
            << "the folder is its owner's alone";
        const Long conv = client.connect(service, file);
        ASSERT_NE(conv, 0);
        EXPECT_EQ(client.request(conv, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("near")));
    }
    // The names differ only in length, so simply cutting them off would give both services one
    // socket.
    EXPECT_NE(wire::socketPath(QString(150, QLatin1Char('s'))), wire::socketPath(QString(151, QLatin1Char('s'))));
}

// A Qt message handler is a plain function and can capture nothing, hence the variable outside the
// test.
QStringList warnings;

// The message type is ignored, so the count checked below covers messages of every kind, not just
// warnings.
void keepWarning(QtMsgType, const QMessageLogContext &, const QString &text)
{
    warnings << text;
}

// A socket folder that another user could have made first is refused, and so
// is a path no local address holds: the server does not start, the link
// finds no conversation, and both say why.
TEST_F(DdeTransport, ASocketFolderNotTheUsersOwnOrTooLongIsRefusedWithAMessage)
{
    // The runtime folder is too long for a socket, which sends both sides to the folder under
    // TMPDIR that the rows prepare.
    const Variable xdg("XDG_RUNTIME_DIR", deepFolder(dir.path(), 200));
    const QString file = sheet(QStringLiteral("s.csv"), "x\n");
    struct Row {
        const char *name;
        std::function<QString(const QString &)> prepare; // the temporary folder, made
        QString says;
    };
    std::vector<Row> rows = {
        {"a link in the folder's place",
         [this](const QString &temporary) {
             // The link leads to a folder this user does own, yet it must be refused: what counts
             // is the entry itself, not its target.
             QDir().mkpath(dir.path() + QStringLiteral("/elsewhere"));
             EXPECT_TRUE(QFile::link(dir.path() + QStringLiteral("/elsewhere"), fallbackIn(temporary)));
             return temporary;
         },
         QStringLiteral("is not a folder of this user's own: refused")},
        {"a path too long even in the temporary folder",
         [this](const QString &) { return deepFolder(dir.path(), 200); },
         QStringLiteral("bytes long: a local socket's address holds 107 at most")},
    };
    // Giving a folder to another user takes root's rights, so this row is added only then; other
    // users run the first two.
    if (::geteuid() == 0)
        rows.push_back({"a folder of another user",
                        [](const QString &temporary) {
                            EXPECT_TRUE(QDir().mkdir(fallbackIn(temporary)));
                            EXPECT_EQ(::chown(QFile::encodeName(fallbackIn(temporary)).constData(), 65534, 65534), 0);
                            return temporary;
                        },
                        QStringLiteral("is not a folder of this user's own: refused")});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.name);
        const QString made = dir.path() + QStringLiteral("/t") + QString::number(i);
        ASSERT_TRUE(QDir().mkpath(made));
        // prepare runs before TMPDIR changes, and what it returns becomes the value; for the long
        // path that is a different folder from made.
        const Variable tmp("TMPDIR", row.prepare(made));
        // tempPath reads TMPDIR, so this is the folder that both messages have to name.
        const QString place = fallbackIn(QDir::tempPath());

        // Started directly, since SheetServer::start would fail the test when no "serving" line
        // comes.
        QProcess refused;
        refused.start(testdde::serverProgram(), {QStringLiteral("--service"), QStringLiteral("excel"), file});
        ASSERT_TRUE(refused.waitForFinished(10000));
        EXPECT_EQ(refused.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(refused.readAllStandardError());
        EXPECT_TRUE(said.contains(place) && said.contains(row.says)) << said.toStdString();

        // Messages of the previous row must not count. The handler is in place for the connect
        // alone and is put back before the checks.
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
        EXPECT_EQ(client.connect(QStringLiteral("excel"), file), 0);
        qInstallMessageHandler(previous);
        EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NO_CONV_ESTABLISHED);
        // This stops the test before warnings[0] could be read from an empty list.
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(place) && warnings[0].contains(row.says)) << warnings[0].toStdString();
    }
}

} // namespace
