// The ".soa" record: its codec against the offset table and a byte fixture
// made by hand, and the copies between the record and the form's field
// table.
#include "tests/webservices/fixture.h"

#include "webservices/soarecord.h"

using webservices::soaprec;
using webservices::ws;

namespace {

// One field of the file. The fields follow each other without gaps, so each offset is the previous
// offset plus its width, and the last one, 880 + 250, gives the record size of 1130 bytes.
struct Place {
    const char *name;
    int offset;
    int width;
};

// The table of the file's layout, written out here rather than read from
// the codec's own table.
const Place places[] = {
    {"spare", 0, 9},        {"conectm", 9, 1},    {"name", 10, 50},      {"paswd", 60, 20},
    {"address", 80, 150},   {"service", 230, 25}, {"port", 255, 25},     {"operation", 280, 25},
    {"params", 305, 100},   {"resulttag", 405, 25}, {"spare2", 430, 20}, {"xyfile", 450, 255},
    {"intradr", 705, 25},   {"action", 730, 150}, {"namespace", 880, 250},
};

// Finds the record member by its name in the codec's field table, so that the test takes names
// from the codec but no offsets. An unknown name gives nullptr, which the caller does not test, so
// every name in places must exist in that table.
QByteArray soaprec::*memberOf(const char *name)
{
    int count = 0;
    const webservices::SoaField *fields = webservices::soafieldtable(count);
    for (int k = 0; k < count; ++k) {
        if (QLatin1String(fields[k].name) == QLatin1String(name))
            return fields[k].member;
    }
    return nullptr;
}

} // namespace

class SoaRecord : public WebServiceTest {};

TEST_F(SoaRecord, EachFieldLandsAtItsOffsetWithItsOwnValue)
{
    soaprec rec;
    int k = 0;
    for (const Place &p : places) {
        // A value of its own per field: the field's letter, repeated, then its index.
        const QString value = QString(3, QChar(u'A' + k)) + QString::number(k);
        // fieldbytes brings the value to the field's width: conectm, one byte wide, keeps just the
        // B of BBB1, and the wider fields are filled with blanks.
        rec.*memberOf(p.name) = webservices::fieldbytes(value, p.width);
        ++k;
    }
    const QByteArray bytes = webservices::encode(rec);
    ASSERT_EQ(bytes.size(), 1130);
    k = 0;
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        // The expected bytes are padded and cut by Qt itself, independently of fieldbytes.
        // Different letters per field make two swapped fields show up.
        const QByteArray expected = (QByteArray(3, char('A' + k)) + QByteArray::number(k)).leftJustified(p.width, ' ', true);
        EXPECT_EQ(bytes.mid(p.offset, p.width), expected);
        ++k;
    }
}

TEST_F(SoaRecord, AHandWrittenFileReadsIntoTheFieldTable)
{
    QByteArray file(1130, '\0');
    // Overwrites as many bytes as it inserts, so the file stays at 1130 bytes and whatever is not
    // put remains zero.
    auto put = [&](int offset, const QByteArray &text) { file.replace(offset, text.size(), text); };
    put(0, QByteArray("\x01\x02spare", 7));
    put(9, "0");
    put(10, QByteArray("Bob").leftJustified(50, ' '));
    put(80, QByteArray("http://h/s.asmx?WSDL").leftJustified(150, ' '));
    put(305, "AddResult;intA=2;intB=3");
    put(430, "kept as read");
    put(450, "c:\\data\\caf\xe9.xy");  // Windows-1252 é
    put(705, QByteArray("srv").leftJustified(25, ' '));
    put(880, "http://tempuri.org/");

    ws.soaprec = webservices::decodesoa(file);
    // Rows of the field table do not follow the file's order: conectm is the second field in the
    // file but row 16 here. Index 2 of a row holds the value.
    webservices::soafromrec();
    EXPECT_EQ(ws.soafields[1][2], QStringLiteral("Bob")) << "trailing blanks go";
    EXPECT_EQ(ws.soafields[3][2], QStringLiteral("http://h/s.asmx?WSDL"));
    EXPECT_EQ(ws.soafields[7][2], QStringLiteral("AddResult;intA=2;intB=3"));
    EXPECT_EQ(ws.soafields[9][2], QStringLiteral("kept as read"));
    EXPECT_EQ(ws.soafields[12][2], QString::fromUtf8("c:\\data\\café.xy"));
    EXPECT_EQ(ws.soafields[16][2], QStringLiteral("0"));
    EXPECT_EQ(ws.soafields[17][2], QStringLiteral("srv"));
    EXPECT_EQ(ws.soafields[4][2], QString()) << "zero bytes read as an empty field";
    EXPECT_EQ(ws.soafields[11][2], QStringLiteral("http://tempuri.org/"));
    EXPECT_EQ(webservices::encode(ws.soaprec), file) << "the record keeps the bytes as read";
}

TEST_F(SoaRecord, OnlyChangedRowsAreCopiedCutToTheirWidth)
{
    // Nine bytes of s for the spare field and 1121 zeros make a full record of 1130 in which the
    // other fields were never set.
    ws.soaprec = webservices::decodesoa(QByteArray(9, 's') + QByteArray(1121, '\0'));
    // Index 3 of a row is its changed mark. All rows start as unchanged, the last one included, so
    // that just the rows marked below can be copied.
    for (int row = 0; row <= webservices::LastSoaRow; ++row)
        ws.soafields[row][3] = QStringLiteral("0");
    ws.soafields[1][2] = QString(60, QLatin1Char('n'));
    ws.soafields[1][3] = QStringLiteral("1");
    ws.soafields[5][2] = QStringLiteral("typed but not changed");
    ws.soafields[9][2] = QStringLiteral("hidden");
    ws.soafields[9][3] = QStringLiteral("1");
    ws.soafields[12][2] = QStringLiteral("c:\\a.xy");
    // A mark with a leading blank must count as changed too.
    ws.soafields[12][3] = QStringLiteral(" 1");
    webservices::soatorec();
    // Copying to the record also sets this flag.
    EXPECT_EQ(ws.soachanged, QStringLiteral("o"));
    const QByteArray bytes = webservices::encode(ws.soaprec);
    EXPECT_EQ(bytes.mid(10, 50), QByteArray(50, 'n')) << "a longer value is cut";
    EXPECT_EQ(bytes.mid(255, 25), QByteArray(25, '\0')) << "an unchanged row stays never set";
    EXPECT_EQ(bytes.mid(430, 20), QByteArray(20, '\0')) << "row 9 is never written back";
    EXPECT_EQ(bytes.mid(450, 255), QByteArray("c:\\a.xy").leftJustified(255, ' '));
    EXPECT_EQ(bytes.left(9), QByteArray(9, 's')) << "spare as read";

    // The form's table still holds the 60 letters typed, since the cut was made in the record;
    // reading the record back brings the 50 that were kept.
    webservices::soafromrec();
    EXPECT_EQ(ws.soafields[1][2], QString(50, QLatin1Char('n'))) << "read back, the cut name";
}
