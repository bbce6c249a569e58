/*
 * Lays out the two parameter records as field tables, which encode and the decode functions walk
 * through the fixed-width templates.
 */
#include "webservices/parmrecord.h"

#include "webservices/fixedrecord.h"

#include <iterator>

namespace webservices {

namespace {

// Rows must stay in record order without gaps, because encoding and decoding go by width and never
// look at the offset: 50 + 20 + 2 + 30 + 25 + 25 = 152.
const ParmField<quoteparmrec> quote[] = {
    {"user", 0, 50, &quoteparmrec::user},          {"password", 50, 20, &quoteparmrec::password},
    {"tag", 70, 2, &quoteparmrec::tag},            {"symbol", 72, 30, &quoteparmrec::symbol},
    {"xyfields", 102, 25, &quoteparmrec::xyfields}, {"datefmt", 127, 25, &quoteparmrec::datefmt},
};

// The two 15-byte currencies take the place of the symbol, bytes 72 to 101, so the curve settings
// start at 102 in both layouts.
const ParmField<rateparmrec> rate[] = {
    {"user", 0, 50, &rateparmrec::user},           {"password", 50, 20, &rateparmrec::password},
    {"tag", 70, 2, &rateparmrec::tag},             {"fromcur", 72, 15, &rateparmrec::fromcur},
    {"tocur", 87, 15, &rateparmrec::tocur},        {"xyfields", 102, 25, &rateparmrec::xyfields},
    {"datefmt", 127, 25, &rateparmrec::datefmt},
};

} // namespace

const ParmField<quoteparmrec> *quotefields(int &count)
{
    count = int(std::size(quote));
    return quote;
}

const ParmField<rateparmrec> *ratefields(int &count)
{
    count = int(std::size(rate));
    return rate;
}

QByteArray encode(const quoteparmrec &rec) { return encodefields(rec, quote); }
QByteArray encode(const rateparmrec &rec) { return encodefields(rec, rate); }
quoteparmrec decodequote(const QByteArray &bytes) { return decodefields<quoteparmrec>(bytes, ParmRecordLength, quote); }
rateparmrec decoderate(const QByteArray &bytes) { return decodefields<rateparmrec>(bytes, ParmRecordLength, rate); }

} // namespace webservices
