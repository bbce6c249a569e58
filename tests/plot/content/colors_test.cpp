// The colour tables entry for entry, the light-colour test at its boundary,
// the look-up in a model picture's colour tables and the empty date part.
#include "plot/content/content.h"

#include "platform/companion/colours.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using plot::content::pc;

// The palette as printed in the system's table: ten entries a row, each the
// hexadecimal value with blue in the high byte.
const char *const PaletteRows[] = {
    "3475BF FFFF00 800000 0000FF 018080 00FF00 800080 FF00FF 000000 808080",
    "C0C0C0 018000 808000 01FF00 FFFFFF 000080 01FFFF FFF8F0 87B8DE D7EBFA",
    "A09E5F D4FF7F 01FF7F FFFFF0 1E69D2 DCF5F5 507FFF C4E4FF ED9564 CDEBFF",
    "DCF8FF E22B8A 3C14DC 2A2AA5 FFFF00 8B0000 20A5DA 8B8B00 2FFFAD 0B86B8",
    "F0FFF0 A9A9A9 B469FF 016400 5C5CCD 6BB7BD 82004B 8B008B F0FFFF 2F6B55",
    "8CE6F0 018CFF FAE6E6 CC3299 F5F0FF 00008B 01FC7C 7A96E9 CDFAFF 8FBC8F",
    "E6D8AD 8B3D48 8080F0 4F4F2F FFFFE0 D1CE00 D2FAFA D30094 90EE90 9314FF",
    "D3D3D3 FFBF00 C1B6FF 696969 7AA0FF FF901E AAB220 2222B2 FACE87 F0FAFF",
    "998877 228B22 DEC4B0 DCDCDC E0FFFF FFF8F8 32CD32 FF00FF CBC0FF AACD66",
    "DDA0DD CD0000 E6E0B0 D355BA 8F8FBC DB7093 E16941 71B33C 13458B EE687B",
    "7280FA 9AFA00 60A4F4 CCD148 578B2E 8515C7 EEF5FF 701919 2D52A0 FAFFF5",
    "C0C0C0 E1E4FF EBCE87 B5E4FF CD5A6A ADDEFF 908070 E6F5FD FAFAFF 238E6B",
    "7FFF00 01A5FF B48246 0145FF 8CB4D2 D670DA D8BFD8 AAE8EE 4763FF 98FB98",
    "D0E040 EEEEAF EE82EE 9370DB B3DEF5 D5EFFF F5F5F5 B9DAFF 32CD9A 3F85CD",
};

TEST(ColourTables, PaletteEntryForEntry)
{
    pc = {};
    // -1 is no colour of the table, so an entry that initpalette skips or writes by mistake can be
    // told from one set to black.
    pc.palette.fill(-1);
    plot::content::initpalette();
    int entry = 0;
    for (const char *row : PaletteRows) {
        for (const QString &value : QString::fromLatin1(row).split(u' ')) {
            SCOPED_TRACE(entry);
            // The failure flag of toInt is not used; a misprinted value would read as 0 and fail
            // the comparison unless that entry is black.
            EXPECT_EQ(pc.palette[entry], value.toInt(nullptr, 16));
            ++entry;
        }
    }
    // Checks the expected table itself: 14 rows of ten. A row with a value too few would otherwise
    // move every later entry.
    ASSERT_EQ(entry, 140);
    for (int i = 140; i <= 150; ++i)
        EXPECT_EQ(pc.palette[i], -1) << "entry " << i << " is left as it was";
    // The same value as 3475BF in the table: 52 * 65536 + 117 * 256 + 191 = 3438015.
    EXPECT_EQ(pc.palette[0], 3438015) << "the value the other subsystems know entry 0 by";
}

TEST(ColourTables, BaseColoursEntryForEntry)
{
    // Written red, green, blue, the reverse of the hexadecimal order, and so compared one
    // component at a time.
    const int rgb[17][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},    {0, 0, 0},      {255, 255, 0},
                            {0, 255, 255}, {255, 0, 255}, {180, 0, 0},    {0, 180, 0},    {0, 0, 180},
                            {180, 180, 0}, {0, 180, 180}, {180, 0, 180},  {50, 180, 255}, {255, 180, 50},
                            {50, 255, 180}, {180, 255, 50}};
    pc = {};
    // Filled with -1 so that base colours already set when pc was created cannot hide a missing
    // assignment.
    pc.basecolors.fill(-1);
    plot::content::initbasecolors();
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(companion::redelem(pc.basecolors[i]), rgb[i][0]);
        EXPECT_EQ(companion::grnelem(pc.basecolors[i]), rgb[i][1]);
        EXPECT_EQ(companion::bluelem(pc.basecolors[i]), rgb[i][2]);
    }
}

// No init function is called here: a fresh pc must already hold both tables, since code may read a
// colour before any set-up.
TEST(ColourTables, TheTablesAreFilledFromTheStart)
{
    pc = {};
    EXPECT_EQ(pc.palette[1], 0xFFFF00);
    EXPECT_EQ(pc.palette[139], 0x3F85CD);
    EXPECT_EQ(pc.palette[140], 0) << "the entries past the colours are black";
    EXPECT_EQ(pc.basecolors[0], 255) << "base colour 0 is red";
    EXPECT_EQ(pc.basecolors[16], 180 + 256 * 255 + 65536 * 50);
    // Entry 110 opens the twelfth row of the palette above; the function gives the same value as
    // the table.
    EXPECT_EQ(plot::content::palettecolor(110), 0xC0C0C0);
}

TEST(ColourTables, ComponentsIgnoreTheHighByte)
{
    // The top bit makes this number negative, so each component has to be masked after shifting or
    // the 0x81 and the sign would leak into blue.
    const std::int32_t colour = std::int32_t(0x8112'3456u);
    EXPECT_EQ(companion::redelem(colour), 0x56);
    EXPECT_EQ(companion::grnelem(colour), 0x34);
    EXPECT_EQ(companion::bluelem(colour), 0x12);
}

// The comparison is strict and applies to each component: 0xC0 is 192 and fails, 0xC1 is 193 and
// passes, and a single component at 192 is enough for 0.
TEST(ColourTables, LightMeansEveryComponentAbove192)
{
    const struct {
        const char *name;
        std::int32_t colour;
        int light;
    } rows[] = {
        {"white", 0xFFFFFF, 1},
        {"light grey, 192 each", 0xC0C0C0, 0},
        {"193 each", 0xC1C1C1, 1},
        {"red at 192", 0xC1C1C0, 0},
        {"green at 192", 0xC1C0C1, 0},
        {"blue at 192", 0xC0C1C1, 0},
        {"black", 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plot::content::islight(row.colour), row.light);
    }
}

TEST(ColourTables, ColourIndexOfAModelPicture)
{
    pc = {};
    // Entries 1 and 2 are equal to show that the first match wins; entry 3 is black to test the
    // end of the range.
    const int r[] = {10, 20, 20, 0}, g[] = {0, 30, 30, 0}, b[] = {5, 40, 40, 0};
    for (int i = 0; i < 4; ++i) {
        pc.palred[i] = std::int16_t(r[i]);
        pc.palgreen[i] = std::int16_t(g[i]);
        pc.palblue[i] = std::int16_t(b[i]);
    }
    // Makes entry 255 the only one with red 7, so finding it shows that the search reaches 255 and
    // gives the right index.
    pc.palred[255] = 7;
    const auto rgb = [](int red, int green, int blue) { return red + 256 * green + 65536 * blue; };
    const struct {
        const char *name;
        // Works as the last index, itself included: black is found at 3 with count 3 but not with
        // 2. Zero is the exception and means an empty table, even though entry 0 would match.
        std::int16_t count;
        std::int32_t colour;
        int index;
    } rows[] = {
        {"an empty table, entry 0 matching", 0, rgb(10, 0, 5), -1},
        {"entry 0", 3, rgb(10, 0, 5), 0},
        {"the first of two equal entries", 3, rgb(20, 30, 40), 1},
        {"beyond the count", 2, rgb(0, 0, 0), -1},
        {"the count itself", 3, rgb(0, 0, 0), 3},
        {"no entry", 3, rgb(1, 2, 3), -1},
        {"a count above 255 stops at 255", 1000, rgb(7, 0, 0), 255},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pc.palcount = row.count;
        EXPECT_EQ(plot::content::colorindex(row.colour), row.index);
    }
}

// A date part without a date has zeros for its numbers and asterisks for its texts, so callers
// must not test the texts for emptiness.
TEST(ColourTables, EmptyDatePart)
{
    const plot::curves::cdatrec part = plot::content::newcdat();
    EXPECT_EQ(part.year, 0);
    EXPECT_EQ(part.month, QStringLiteral("***"));
    EXPECT_EQ(part.day, 0);
    EXPECT_EQ(part.kind, QStringLiteral("*"));
}

} // namespace
