#pragma once
// The ".uid" parameter file's record of the provider commands: 152 bytes,
// record 1 of the file, either the quote layout (tag "SY") or the cross-rate
// layout (tag "DV"). Both hold the user name, the password, the tag and the
// two curve settings at the same places and differ in the 30 bytes after
// the tag. As in the ".soa" record, each field keeps the exact bytes of its
// width: blank-padded text when set, zero bytes when never set.
#include <QByteArray>
#include <QString>

namespace webservices {

inline constexpr int ParmRecordLength = 152;

struct quoteparmrec {
    QByteArray user = QByteArray(50, '\0');
    QByteArray password = QByteArray(20, '\0');
    QByteArray tag = QByteArray(2, '\0');
    QByteArray symbol = QByteArray(30, '\0');
    QByteArray xyfields = QByteArray(25, '\0');
    QByteArray datefmt = QByteArray(25, '\0');
};

struct rateparmrec {
    QByteArray user = QByteArray(50, '\0');
    QByteArray password = QByteArray(20, '\0');
    QByteArray tag = QByteArray(2, '\0');
    QByteArray fromcur = QByteArray(15, '\0');
    QByteArray tocur = QByteArray(15, '\0');
    QByteArray xyfields = QByteArray(25, '\0');
    QByteArray datefmt = QByteArray(25, '\0');
};

// One field of a layout: its name, place and width.
template <class Rec> struct ParmField {
    const char *name;
    int offset;
    int width;
    QByteArray Rec::*member;
};

const ParmField<quoteparmrec> *quotefields(int &count);
const ParmField<rateparmrec> *ratefields(int &count);

QByteArray encode(const quoteparmrec &rec);
QByteArray encode(const rateparmrec &rec);
// Read the first 152 bytes (a shorter buffer reads as zero bytes past its
// end, as a file that holds no record yet).
quoteparmrec decodequote(const QByteArray &bytes);
rateparmrec decoderate(const QByteArray &bytes);

} // namespace webservices
