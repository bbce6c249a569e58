/*
 * Maps the ".soa" record between its bytes and soaprec through one table of fields. encode and
 * decodesoa hand that table to the shared field helpers. fieldbytes and fieldtext convert one
 * field's text.
 */
#include "webservices/soarecord.h"

#include "messages/prompt.h"
#include "platform/runtime/cp1252.h"
#include "webservices/fixedrecord.h"

#include <iterator>

namespace webservices {

namespace {

// Offsets follow on without a gap, up to 880 + 250 = 1130, SoaRecordLength. Rows do not follow the
// file order: action stands after intradr yet feeds row 10.
const SoaField fields[] = {
    {"spare", 0, 9, 0, &soaprec::spare},
    {"conectm", 9, 1, 16, &soaprec::conectm},
    {"name", 10, 50, 1, &soaprec::name},
    {"paswd", 60, 20, 2, &soaprec::paswd},
    {"address", 80, 150, 3, &soaprec::address},
    {"service", 230, 25, 4, &soaprec::service},
    {"port", 255, 25, 5, &soaprec::port},
    {"operation", 280, 25, 6, &soaprec::operation},
    {"params", 305, 100, 7, &soaprec::params},
    {"resulttag", 405, 25, 8, &soaprec::resulttag},
    {"spare2", 430, 20, 9, &soaprec::spare2},
    {"xyfile", 450, 255, 12, &soaprec::xyfile},
    {"intradr", 705, 25, 17, &soaprec::intradr},
    {"action", 730, 150, 10, &soaprec::action},
    {"namespace", 880, 250, 11, &soaprec::namespace_},
};

} // namespace

const SoaField *soafieldtable(int &count)
{
    count = int(std::size(fields));
    return fields;
}

const SoaField *soafieldofrow(int row)
{
    for (const SoaField &field : fields) {
        if (field.row == row)
            return &field;
    }
    return nullptr;
}

QByteArray encode(const soaprec &rec)
{
    return encodefields(rec, fields);
}

soaprec decodesoa(const QByteArray &bytes)
{
    return decodefields<soaprec>(bytes, SoaRecordLength, fields);
}

QByteArray fieldbytes(const QString &text, int width)
{
    // The cut comes first, so resize can only add blanks: "ab" at width 4 gets two.
    QByteArray bytes = runtime::cp1252::encode(text).left(width);
    bytes.resize(width, ' ');
    return bytes;
}

QString fieldtext(const QByteArray &bytes)
{
    return messages::stripctl(runtime::cp1252::decode(bytes));
}

} // namespace webservices
