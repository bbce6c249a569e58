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
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace dde;

namespace {

// One client instance, released with the object.
class Client {
public:
    Client() { EXPECT_EQ(DdeInitialize(inst, nullptr, APPCMD_CLIENTONLY + MF_SENDMSGS + MF_POSTMSGS, 0), 0u); }
    ~Client() { DdeUninitialize(inst); }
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
    std::optional<QByteArray> request(Long conv, const QString &item, DWord timeout = 2000)
    {
        const Long hsz = DdeCreateStringHandle(inst, item, CP_WINANSI);
        const Long data = DdeClientTransaction(nullptr, 0, conv, hsz, CF_TEXT, XTYP_REQUEST, timeout, nullptr);
        DdeFreeStringHandle(inst, hsz);
        if (!data)
            return std::nullopt;
        QByteArray block(int(DdeGetData(data, nullptr, 0, 0)), '\0');
        EXPECT_EQ(DdeGetData(data, block.data(), DWord(block.size()), 0), DWord(block.size()));
        EXPECT_TRUE(DdeFreeDataHandle(data));
        return block;
    }
    Long inst = 0;
};

QByteArray answerOf(const char *text)
{
    QByteArray a(text);
    a.append("\r\n");
    a.append('\0');
    return a;
}

class DdeTransport : public ::testing::Test {
protected:
    // A sheet file of the folder; rows are lines, cells split at ";" or TAB.
    QString sheet(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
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
    const Long conv = client.connect(QStringLiteral("EXCEL"), file);
    ASSERT_NE(conv, 0);
    struct Row {
        const char *item;
        QByteArray answer;
    };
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
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, r.answer) << "the block is kept whole, its NUL included";
    }
    EXPECT_FALSE(client.request(conv, QStringLiteral("no cell")).has_value());
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NOTPROCESSED);
}

TEST_F(DdeTransport, AnEmptyOrMissingCellAnswersCrLfAndTheNulAlone)
{
    const QString file = sheet(QStringLiteral("gaps.csv"), "1;;3\n");
    server.start({QStringLiteral("--service"), QStringLiteral("gaps"), file});
    const Long conv = client.connect(QStringLiteral("gaps"), file);
    ASSERT_NE(conv, 0);
    for (const char *item : {"l1c2", "l1c9", "l50c1"}) {
        SCOPED_TRACE(item);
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
    mapped.close();
    const QString file = sheet(QStringLiteral("Mixed.csv"), "5;6\n");
    server.start({QStringLiteral("--service"), QStringLiteral("cases")});
    struct Row {
        const char *name;
        QString topic;
        QByteArray answer;
    };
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
    EXPECT_EQ(client.connect(QStringLiteral("known"), dir.path() + QStringLiteral("/missing.csv")), 0);
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NO_CONV_ESTABLISHED);
    EXPECT_EQ(client.connect(QStringLiteral("nobody"), file), 0);
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NO_CONV_ESTABLISHED);
    EXPECT_EQ(DdeGetLastError(client.inst), DMLERR_NO_ERROR) << "reading the error clears it";
    EXPECT_NE(client.connect(QStringLiteral("known"), file), 0);
}

TEST_F(DdeTransport, ALateAnswerTimesOutAndTheNextRequestGetsItsOwn)
{
    const QString file = sheet(QStringLiteral("slow.csv"), "first\nsecond\n");
    server.start({QStringLiteral("--service"), QStringLiteral("slow"), QStringLiteral("--delay"),
                  QStringLiteral("2600"), file});
    const Long conv = client.connect(QStringLiteral("slow"), file);
    ASSERT_NE(conv, 0);
    QElapsedTimer clock;
    clock.start();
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
    server.start({QStringLiteral("--service"), QStringLiteral("two"), a});
    Client other;
    const Long ca = client.connect(QStringLiteral("two"), a);
    const Long cb = other.connect(QStringLiteral("two"), b);
    ASSERT_NE(ca, 0);
    ASSERT_NE(cb, 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(client.request(ca, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("from a")));
        EXPECT_EQ(other.request(cb, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("from b")));
    }
    EXPECT_TRUE(DdeDisconnect(ca));
    EXPECT_FALSE(client.request(ca, QStringLiteral("a1")).has_value()) << "a closed conversation answers nothing";
    EXPECT_EQ(other.request(cb, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("from b")));
}

TEST_F(DdeTransport, AServiceNameNamesNoSocketOutsideItsFolder)
{
    const QString folder = wire::socketFolder();
    for (const char *name : {"a/../b", "..", "../../x", "/abs", "Ex cel.", "é€"}) {
        SCOPED_TRACE(name);
        const QFileInfo socket(wire::socketPath(QString::fromUtf8(name)));
        EXPECT_EQ(socket.absolutePath(), folder);
        EXPECT_FALSE(wire::socketName(QString::fromUtf8(name)).contains(QLatin1Char('/')));
        EXPECT_FALSE(wire::socketName(QString::fromUtf8(name)).contains(QLatin1Char('.')));
    }
    EXPECT_EQ(wire::socketName(QStringLiteral("Excel")), QStringLiteral("excel"));
    EXPECT_EQ(wire::socketName(QStringLiteral("a/../b")), QStringLiteral("a%2F%2E%2E%2Fb"));
    const QString file = sheet(QStringLiteral("s.csv"), "ok\n");
    server.start({QStringLiteral("--service"), QStringLiteral("../up"), file});
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/%2E%2E%2Fup")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).absolutePath() + QStringLiteral("/up")));
    const Long conv = client.connect(QStringLiteral("../up"), file);
    ASSERT_NE(conv, 0);
    EXPECT_EQ(client.request(conv, QStringLiteral("a1")), std::optional<QByteArray>(answerOf("ok")));
}

TEST_F(DdeTransport, AStagedCopyServesTheServiceOfItsOwnName)
{
    const QString file = sheet(QStringLiteral("lotus.wk1"), "x;42\n");
    server.start({file}, testdde::stagedFolder() + QStringLiteral("/123w.exe"));
    const Long conv = client.connect(QStringLiteral("123w"), file);
    ASSERT_NE(conv, 0);
    EXPECT_EQ(client.request(conv, QStringLiteral("A:b1")), std::optional<QByteArray>(answerOf("42")));
}

} // namespace
