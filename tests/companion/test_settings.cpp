#include "platform/companion/settings.h"
#include "platform/companion/settingsdamage.h"
#include "platform/files/fullwrite.h"
#include "tests/common/settingsfile.h"
#include "tests/common/writefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <csignal>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace companion;
using Codes = std::array<std::int16_t, PackedTextSize>;

// Each test gets a store of its own, in a folder that does not exist yet.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = dir_.path() + QStringLiteral("/config/quorel/settings");
        settingsfile_.use(path_);
    }
    void TearDown() override { settingsfile_.restore(); }

    void writeFile(const QByteArray &content) const
    {
        testenv::writefile(path_, content);
    }

    QByteArray fileContent() const
    {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QString path_;
    testenv::SettingsFile settingsfile_;
};

// The code array as the system fills it before a write.
Codes packed(const QString &text)
{
    Codes codes{};
    codes[0] = static_cast<std::int16_t>(text.size());
    for (int i = 0; i < std::min<int>(text.size(), 255); ++i)
        codes[i + 1] = static_cast<std::int16_t>(text[i].unicode() == 0x20AC ? 0x80 : text[i].unicode());
    return codes;
}

QString unpacked(const Codes &codes)
{
    QString text;
    for (int i = 1; i < PackedTextSize; ++i) {
        if (codes[i] != 0)
            text += QChar(codes[i] == 0x80 ? 0x20AC : codes[i]);
    }
    return text;
}

TEST_F(SettingsStore, KeysSurviveARestart)
{
    const QString folder = QStringLiteral("c:\\Users\\Hélène\\Documents\\xy_files");
    writekey(0, 0, 0, packed(folder).data());
    writekey(0, 2, 0, packed(QStringLiteral("fra")).data());
    writekey(0, 5, 1, packed(QString()).data());
    writekey(0, 8, 0, packed(QStringLiteral("Times New Roman-10-normal")).data());
    writekey(0, 2, 0, packed(QStringLiteral("usa")).data());

    // The file is all that is kept between runs.
    EXPECT_EQ(fileContent(), QStringLiteral("0=0,c:\\\\Users\\\\Hélène\\\\Documents\\\\xy_files\n"
                                            "2=0,usa\n"
                                            "5=1,\n"
                                            "8=0,Times New Roman-10-normal\n")
                                 .toUtf8());

    struct Case {
        int key;
        std::int16_t value;
        QString text;
    };
    const QList<Case> cases = {
        {0, 0, folder}, {2, 0, QStringLiteral("usa")}, {5, 1, QString()},
        {8, 0, QStringLiteral("Times New Roman-10-normal")}, {3, 0, QString()}, {40, 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        Codes codes;
        codes.fill(-1);
        std::int16_t value = -1;
        readkey(0, static_cast<std::int16_t>(c.key), value, codes.data());
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(codes[0], c.text.size());
        EXPECT_EQ(unpacked(codes), c.text);
        EXPECT_EQ(codes[c.text.size() + 1], 0);
    }
}

TEST_F(SettingsStore, TextsKeepLineBreaksBackslashesAndTheEuroSign)
{
    const QString text = QStringLiteral("a\\b\nc\r€ \\n");
    writeKey(6, -3, text);
    EXPECT_EQ(readKey(6).text, text);
    EXPECT_EQ(readKey(6).value, -3);
    writeKey(1, 0, QString(300, u'x'));
    EXPECT_EQ(readKey(1).text, QString(255, u'x'));
}

// A text longer than the store keeps can only come from a file edited by
// hand: the code array gets its first 255 characters and says so in its
// length element.
TEST_F(SettingsStore, AnOverlongStoredTextFillsTheCodeArrayOnly)
{
    for (const int length : {256, 300, 40000, 100000}) {
        SCOPED_TRACE(length);
        writeFile("4=7," + QByteArray(length, 'x') + "\n");
        Codes codes;
        codes.fill(-1);
        std::int16_t value = 0;
        readkey(0, 4, value, codes.data());
        EXPECT_EQ(value, 7);
        EXPECT_EQ(codes[0], 255);
        EXPECT_EQ(unpacked(codes), QString(255, u'x'));
    }
}

TEST_F(SettingsStore, MissingFileReadsAsEmptyKeys)
{
    EXPECT_FALSE(QFile::exists(path_));
    EXPECT_EQ(readKey(2).text, QString());
    EXPECT_EQ(readKey(2).value, 0);
}

// A damaged line, written by hand or cut by the disk, is set aside alone:
// the sound lines keep their keys, the line's number and text are told once
// however often the file is read, and the next write keeps every sound key
// and the line itself, byte for byte.
TEST_F(SettingsStore, ADamagedLineIsSetAsideToldOnceAndKeptByTheNextWrite)
{
    std::vector<std::pair<QString, int>> told;
    std::vector<QString> texts;
    setDamageReport([&](const QString &path, int line, const QString &text) {
        told.emplace_back(path, line);
        texts.push_back(text);
    });
    const struct {
        QByteArray content;
        int line;      // the damaged line's number
        QByteArray bytes;  // the damaged line, without its line end
        QString key2;  // what key 2 then holds
        std::int16_t key3;
    } rows[] = {
        {QByteArray("\xff\xfe\x00garbage", 10), 1, QByteArray("\xff\xfe\x00garbage", 10), QString(), 0},
        {"2=0,fra\nno equals sign\n", 2, "no equals sign", QStringLiteral("fra"), 0},
        {"2=0,fra\n8=0,bad escape \\q\n3=1,\n", 2, "8=0,bad escape \\q", QStringLiteral("fra"), 1},
        {"3=70000,\n2=0,eng\n", 1, "3=70000,", QStringLiteral("eng"), 0},
        {"x=1,\n3=1,\n", 1, "x=1,", QString(), 1},
        {"2=0,usa\n\n3=1,\n2=fra\n", 4, "2=fra", QStringLiteral("usa"), 1},
        {"2=0,fra\r\n0=0,c:\\Work\\Data\r\n3=1,\r\n", 2, "0=0,c:\\Work\\Data", QStringLiteral("fra"), 1},
        {"2=0,fra\n0=0,a\rb\n3=1,\n", 2, "0=0,a\rb", QStringLiteral("fra"), 1},
        {"2=0,fra\n3=1,\n\xc3\n5=0,cut", 3, "\xc3", QStringLiteral("fra"), 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.content.toStdString());
        told.clear();
        texts.clear();
        writeFile(row.content);
        EXPECT_EQ(readKey(2).text, row.key2);
        EXPECT_EQ(readKey(3).value, row.key3);
        EXPECT_EQ(readKey(2).text, row.key2);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().first, path_);
        EXPECT_EQ(told.front().second, row.line);
        EXPECT_EQ(texts.front(), QString::fromUtf8(row.bytes));

        ASSERT_TRUE(writeKey(4, 1, QStringLiteral("new")));
        EXPECT_EQ(readKey(2).text, row.key2);
        EXPECT_EQ(readKey(3).value, row.key3);
        EXPECT_EQ(readKey(4).text, QStringLiteral("new"));
        EXPECT_TRUE(fileContent().contains(row.bytes + "\n")) << "the line set aside is kept";
        EXPECT_EQ(told.size(), 1u) << "a line set aside is told once, wherever the write put it";
    }
    EXPECT_EQ(readKey(5).text, QStringLiteral("cut"));
    setDamageReport(nullptr);
}

// A file the user made read-only is read but never written over; one that
// is there but cannot be read (a folder at its path) reads as empty keys
// and is never replaced, which would lose every key it holds. Each is told
// once, by its path, however often the store reads it.
TEST_F(SettingsStore, AReadOnlyOrUnreadableFileIsToldOnceAndNeverWrittenOver)
{
    std::vector<std::pair<QString, StoreTrouble>> told;
    setTroubleReport([&](const QString &path, StoreTrouble trouble) { told.emplace_back(path, trouble); });
    writeFile("2=0,fra\n");
    ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(readKey(2).text, QStringLiteral("fra"));
    EXPECT_FALSE(writeKey(2, 0, QStringLiteral("eng")));
    EXPECT_EQ(lastunsaved(), StoreTrouble::ReadOnly);
    EXPECT_EQ(readKey(2).text, QStringLiteral("fra"));
    EXPECT_EQ(fileContent(), QByteArray("2=0,fra\n"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().first, path_);
    EXPECT_EQ(told.front().second, StoreTrouble::ReadOnly);

    told.clear();
    ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::remove(path_));
    ASSERT_TRUE(QDir().mkpath(path_));
    EXPECT_EQ(readKey(2).text, QString());
    EXPECT_FALSE(writeKey(2, 0, QStringLiteral("eng")));
    EXPECT_EQ(readKey(2).text, QString());
    EXPECT_TRUE(QFileInfo(path_).isDir()) << "what stands at the path is left as it is";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().first, path_);
    EXPECT_EQ(told.front().second, StoreTrouble::Unreadable);
    setTroubleReport(nullptr);
}

// A rewrite that finds the disk full (files may grow no further than 8
// bytes here) keeps the file as it was and is told once, with the file and
// what the write needed; the store says why the key was not kept.
TEST_F(SettingsStore, ARewriteOnAFullDiskIsToldOnceAndLeavesTheFile)
{
    std::vector<std::pair<QString, StoreTrouble>> told;
    setTroubleReport([&](const QString &path, StoreTrouble trouble) { told.emplace_back(path, trouble); });
    writeFile("2=0,fra\n");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cut = before;
    cut.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cut), 0);
    const bool first = writeKey(3, 1, QStringLiteral("the session's folder"));
    const bool second = writeKey(4, 1, QStringLiteral("another"));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(lastunsaved(), StoreTrouble::Unwritten);
    EXPECT_EQ(fileContent(), QByteArray("2=0,fra\n"));
    EXPECT_EQ(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings")});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().first, path_);
    EXPECT_EQ(told.front().second, StoreTrouble::Unwritten);
    EXPECT_EQ(files::lastfullfile(), path_);
    EXPECT_GT(files::lastfullwrite(), 8);
    setTroubleReport(nullptr);
}

// A file saved with CR LF line ends (by an editor of another system) reads
// as one with LF: no value holds a CR, no line is set aside, and a write
// that changes nothing leaves the file as it is.
TEST_F(SettingsStore, CrLfLineEndsReadAsLf)
{
    int told = 0;
    setDamageReport([&](const QString &, int, const QString &) { ++told; });
    const QByteArray content = "0=0,c:\\\\Work\r\n2=0,fra\r\n3=1,\r\n8=0,Arial-8-normal\r\n";
    writeFile(content);
    EXPECT_EQ(readKey(0).text, QStringLiteral("c:\\Work"));
    EXPECT_EQ(readKey(2).text, QStringLiteral("fra"));
    EXPECT_EQ(readKey(3).value, 1);
    EXPECT_EQ(readKey(8).text, QStringLiteral("Arial-8-normal"));
    ASSERT_TRUE(writeKey(2, 0, QStringLiteral("fra")));
    EXPECT_EQ(fileContent(), content);
    ASSERT_TRUE(writeKey(2, 0, QStringLiteral("eng")));
    EXPECT_EQ(fileContent(), QByteArray("0=0,c:\\\\Work\n2=0,eng\n3=1,\n8=0,Arial-8-normal\n"));
    EXPECT_EQ(told, 0);
    setDamageReport(nullptr);
}

// The file is replaced whole: the old file stays while the new one is
// written, and no new file is left beside it.
TEST_F(SettingsStore, AWriteLeavesOnlyTheSettingsFile)
{
    writeFile("2=0,fra\n");
    ASSERT_TRUE(writeKey(3, 1, QString()));
    EXPECT_EQ(fileContent(), QByteArray("2=0,fra\n3=1,\n"));
    EXPECT_EQ(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings")});
}

// A write of the entry a key already holds leaves the file as it is (the
// file below is not in the order a write puts it in, so a rewrite shows);
// any change or a new key rewrites it, a damaged line kept at its end.
TEST_F(SettingsStore, AWriteThatChangesNothingLeavesTheFileAsItIs)
{
    setDamageReport(nullptr);
    const struct {
        QByteArray content;
        int key;
        std::int16_t value;
        QString text;
        QByteArray after;
    } rows[] = {
        {"3=1,\n2=0,fra\n", 2, 0, QStringLiteral("fra"), "3=1,\n2=0,fra\n"},
        {"3=1,\n2=0,fra\n", 3, 1, QString(), "3=1,\n2=0,fra\n"},
        {"3=1,\n2=0,fra\n", 2, 0, QStringLiteral("eng"), "2=0,eng\n3=1,\n"},
        {"3=1,\n2=0,fra\n", 2, 1, QStringLiteral("fra"), "2=1,fra\n3=1,\n"},
        {"3=1,\n2=0,fra\n", 4, 0, QString(), "2=0,fra\n3=1,\n4=0,\n"},
        {"3=1,\nbad\n2=0,fra\n", 2, 0, QStringLiteral("fra"), "3=1,\nbad\n2=0,fra\n"},
        {"3=1,\nbad\n2=0,fra\n", 2, 0, QStringLiteral("eng"), "2=0,eng\n3=1,\nbad\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.content.toStdString() + " key " + std::to_string(row.key));
        writeFile(row.content);
        ASSERT_TRUE(writeKey(row.key, row.value, row.text));
        EXPECT_EQ(fileContent(), row.after);
        EXPECT_EQ(readKey(row.key).text, row.text);
        EXPECT_EQ(readKey(row.key).value, row.value);
    }
}

} // namespace
