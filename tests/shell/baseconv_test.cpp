// Base conversions: the digit routines over bases 2 to 16 and back, the bit
// reader, and the two menu commands driven through their questions (halves
// to even in the base, the overflow re-asks, refused characters).
#include "shellfixture.h"

#include "messages/msgtext.h"
#include "shell/baseconv.h"

namespace {

using namespace shell;

class BaseConversions : public ShellFilesTest {};

TEST_F(BaseConversions, DigitsInEveryBaseAndBack)
{
    const struct {
        std::int32_t value;
        int base;
        const char *digits;
    } rows[] = {
        {255, 16, "FF"}, {5, 2, "101"}, {0, 7, "0"}, {100, 10, "100"}, {8, 8, "10"},
        {35, 3, "1022"}, {2147483647, 16, "7FFFFFFF"}, {1000, 5, "13000"}, {4096, 2, "1000000000000"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " base " + std::to_string(row.base));
        EXPECT_EQ(todigits(row.value, std::int16_t(row.base)), QLatin1String(row.digits));
        EXPECT_EQ(fromdigits(QString::fromLatin1(row.digits), std::int16_t(row.base)), row.value);
    }
    EXPECT_EQ(todigits(2147483647, 2), QString(31, u'1'));
    EXPECT_EQ(fromdigits(QString(31, u'1'), 2), 2147483647);
    for (int base = 2; base <= 16; ++base) {
        SCOPED_TRACE(base);
        for (std::int32_t value : {1, 2, 15, 16, 17, 1234567, 99999999})
            EXPECT_EQ(fromdigits(todigits(value, std::int16_t(base)), std::int16_t(base)), value);
    }
    EXPECT_EQ(fromdigits(QStringLiteral("ff"), 16), 255);
    EXPECT_EQ(fromdigits(QStringLiteral("Ff"), 16), 255);
}

TEST_F(BaseConversions, OverflowInTheSumAsksAndCancels)
{
    queue(QStringLiteral("box no"));
    EXPECT_EQ(fromdigits(QStringLiteral("80000000"), 16), 0);
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
    messages::ops = {};
    // Yes leaves the overflowing term out: only the lower digits count.
    queue(QStringLiteral("box yes"));
    EXPECT_EQ(fromdigits(QStringLiteral("80000001"), 16), 1);
}

TEST_F(BaseConversions, GetBitConsumesTheValue)
{
    std::int16_t value = 6, k = 2;
    EXPECT_EQ(getbit(value, k), QLatin1String("1"));
    EXPECT_EQ(value, 0);
    value = 6;
    k = 1;
    EXPECT_EQ(getbit(value, k), QLatin1String("0"));
    value = -3;
    EXPECT_EQ(getbit(value, k), QLatin1String("0"));
    EXPECT_EQ(value, -3);
}

TEST_F(BaseConversions, DecimalToBaseRoundsTheBaseHalvesToEven)
{
    // 16.4 becomes 16; 2147483648 is asked again; 17 and 0 are asked again.
    answerBox(QStringLiteral("2147483648"));
    answerBox(QStringLiteral("255"));
    answerBox(QStringLiteral("17"));
    answerBox(QStringLiteral("0"));
    answerBox(QStringLiteral("16.4"));
    queueNotice();
    testbin();
    EXPECT_TRUE(takeNotice().contains(QStringLiteral("Result of the conversion of :255 in base : 16 = \r\nFF")));

    // 1.6 becomes 2.
    shell::shell.langletter = QStringLiteral("F");
    answerBox(QStringLiteral("5"));
    answerBox(QStringLiteral("1.6"));
    queueNotice();
    testbin();
    const QString french = takeNotice();
    EXPECT_TRUE(french.contains(QStringLiteral("Resultat de la conversion de :5 en base : 2 = \r\n101")));
}

TEST_F(BaseConversions, BaseToDecimalRefusesCharacters)
{
    // "2" in base 2 is refused with message 1045; Yes asks again.
    answerBox(QStringLiteral("2"));
    answerBox(QStringLiteral("102"));
    queue(QStringLiteral("box yes"));
    answerBox(QStringLiteral("101"));
    queueNotice();
    testbin2();
    EXPECT_TRUE(takeNotice().contains(QStringLiteral("101 in base : 2 to decimal = \r\n5")));


    // Thirty-two characters in base 2 are asked again before any check; a
    // "G" in base 16 is refused and No cancels.
    answerBox(QStringLiteral("2"));
    answerBox(QString(32, u'1'));
    cancelBox();
    testbin2();
    EXPECT_TRUE(ui::Script::instance().idle());
    answerBox(QStringLiteral("16"));
    answerBox(QStringLiteral("1G"));
    queue(QStringLiteral("box no"));
    testbin2();
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
}

} // namespace
