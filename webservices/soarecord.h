#pragma once
// The ".soa" parameter file's record, soaprec: fifteen fixed-width texts,
// 1130 bytes with no separator. A field set by the program holds its
// Windows-1252 text padded with blanks (cut when longer); a field never set
// holds zero bytes, and the two spare fields keep the bytes they were read
// with, so each field is kept here as the exact bytes of its width.
#include <QByteArray>
#include <QString>

namespace webservices {

inline constexpr int SoaRecordLength = 1130;

struct soaprec {
    QByteArray spare = QByteArray(9, '\0');
    QByteArray conectm = QByteArray(1, '\0');
    QByteArray name = QByteArray(50, '\0');
    QByteArray paswd = QByteArray(20, '\0');
    QByteArray address = QByteArray(150, '\0');
    QByteArray service = QByteArray(25, '\0');
    QByteArray port = QByteArray(25, '\0');
    QByteArray operation = QByteArray(25, '\0');
    QByteArray params = QByteArray(100, '\0');
    QByteArray resulttag = QByteArray(25, '\0');
    QByteArray spare2 = QByteArray(20, '\0');
    QByteArray xyfile = QByteArray(255, '\0');
    QByteArray intradr = QByteArray(25, '\0');
    QByteArray action = QByteArray(150, '\0');
    // The field the system calls namespace, a reserved word here.
    QByteArray namespace_ = QByteArray(250, '\0');
};

// One field of the record: its place, its width and the row of the form's
// field table (soafields) it feeds, -1 for none.
struct SoaField {
    const char *name;
    int offset;
    int width;
    int row;
    QByteArray soaprec::*member;
};

// The fields in the order of the file.
const SoaField *soafieldtable(int &count);
// The field that feeds a row of soafields, nullptr for rows 13 to 15.
const SoaField *soafieldofrow(int row);

QByteArray encode(const soaprec &rec);
// Reads the first 1130 bytes of bytes (a shorter record reads as zero
// bytes past its end).
soaprec decodesoa(const QByteArray &bytes);

// The text set into a field: Windows-1252, blank-padded or cut to width.
QByteArray fieldbytes(const QString &text, int width);
// What a field shows: its text without its zero bytes, trimmed.
QString fieldtext(const QByteArray &bytes);

} // namespace webservices
