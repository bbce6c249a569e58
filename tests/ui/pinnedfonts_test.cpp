// The faces the test runs see: the font names the program asks for resolve
// to the faces of the two font packages the set-up installs, and no other
// face is in sight, whatever fonts the machine has. Every measure that a test
// of the forms, captions and pictures expects rests on this.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A family without the foundry that Qt adds to tell apart the same family
// from two foundries ("Nimbus Sans [UKWN]").
QString withoutFoundry(QString family)
{
    static const QRegularExpression foundry(QStringLiteral(" \\[[^]]*\\]$"));
    return family.remove(foundry);
}

} // namespace

// The names of the forms, the plots and the printer, each with the face that
// draws it in the tests.
TEST(PinnedFonts, TheProgramsFontNamesGiveTheSetUpsFaces)
{
    struct Row {
        const char *asked;
        const char *face;
    };
    const Row rows[] = {
        {"Arial", "Nimbus Sans"},
        {"Courier New", "Nimbus Mono PS"},
        {"Times New Roman", "Nimbus Roman"},
        {"MS Sans Serif", "DejaVu Sans"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.asked);
        const QFont font(QString::fromUtf8(r.asked), 9);
        EXPECT_EQ(withoutFoundry(QFontInfo(font).family()), QString::fromUtf8(r.face));
    }
}

// A desktop's fonts (Liberation, Noto) and the extra DejaVu faces that some
// packages put into the DejaVu folder itself are all shut out.
TEST(PinnedFonts, NoFaceBeyondTheSetUpsIsSeen)
{
    const QStringList pinned = {
        // fonts-dejavu-core
        "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif",
        // fonts-urw-base35
        "C059", "D050000L", "Nimbus Mono PS", "Nimbus Roman", "Nimbus Sans", "Nimbus Sans Narrow", "P052",
        "Standard Symbols PS", "URW Bookman", "URW Gothic", "Z003",
        // the generic names Qt itself lists
        "Monospace", "Sans Serif", "Serif"};
    for (const QString &family : QFontDatabase::families())
        EXPECT_TRUE(pinned.contains(withoutFoundry(family))) << family.toStdString();
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}) {
        SCOPED_TRACE(family.toStdString());
        QStringList styles = QFontDatabase::styles(family);
        styles.sort();
        EXPECT_EQ(styles, (QStringList{"Bold", "Book"}));
    }
}
