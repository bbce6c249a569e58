#include "platform/companion/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>

namespace {

using namespace companion;
using Codes = std::array<std::int16_t, PackedTextSize>;

// Each test gets a store of its own, in a folder that does not exist yet.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = qgetenv("QUOREL_SETTINGS");
        path_ = dir_.path() + QStringLiteral("/config/quorel/settings");
        qputenv("QUOREL_SETTINGS", path_.toLocal8Bit());
    }
    void TearDown() override
    {
        if (previous_.isEmpty())
            qunsetenv("QUOREL_SETTINGS");
        else
            qputenv("QUOREL_SETTINGS", previous_);
    }

    void writeFile(const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray fileContent() const
    {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QString path_;
    QByteArray previous_;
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

TEST_F(SettingsStore, DamagedFileReadsAsEmptyKeysAndIsReplacedByTheNextWrite)
{
    const QList<QByteArray> damaged = {
        QByteArray("\xff\xfe\x00garbage", 10),
        "2=0,fra\nno equals sign\n",
        "2=0,fra\n8=0,bad escape \\q\n",
        "3=70000,\n",
        "x=1,\n",
        "2=fra\n",
    };
    for (const QByteArray &content : damaged) {
        SCOPED_TRACE(content.toStdString());
        writeFile(content);
        EXPECT_EQ(readKey(2).text, QString());
        EXPECT_EQ(readKey(3).value, 0);
    }
    writeKey(3, 1, QString());
    EXPECT_EQ(readKey(3).value, 1);
    EXPECT_EQ(readKey(2).text, QString());
    EXPECT_EQ(fileContent(), QByteArray("3=1,\n"));
}

} // namespace
