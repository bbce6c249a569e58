#include "webservices/parmrecord.h"

#include "platform/files/bytes.h"

#include <iterator>

namespace webservices {

namespace {

const ParmField<quoteparmrec> quote[] = {
    {"user", 0, 50, &quoteparmrec::user},          {"password", 50, 20, &quoteparmrec::password},
    {"tag", 70, 2, &quoteparmrec::tag},            {"symbol", 72, 30, &quoteparmrec::symbol},
    {"xyfields", 102, 25, &quoteparmrec::xyfields}, {"datefmt", 127, 25, &quoteparmrec::datefmt},
};

const ParmField<rateparmrec> rate[] = {
    {"user", 0, 50, &rateparmrec::user},           {"password", 50, 20, &rateparmrec::password},
    {"tag", 70, 2, &rateparmrec::tag},             {"fromcur", 72, 15, &rateparmrec::fromcur},
    {"tocur", 87, 15, &rateparmrec::tocur},        {"xyfields", 102, 25, &rateparmrec::xyfields},
    {"datefmt", 127, 25, &rateparmrec::datefmt},
};

template <class Rec, std::size_t N> QByteArray encodewith(const Rec &rec, const ParmField<Rec> (&fields)[N])
{
    QByteArray out;
    files::ByteWriter writer(out);
    for (const ParmField<Rec> &field : fields) {
        QByteArray bytes = rec.*field.member;
        bytes.resize(field.width, '\0');
        writer.bytes(bytes);
    }
    return out;
}

template <class Rec, std::size_t N> Rec decodewith(const QByteArray &bytes, const ParmField<Rec> (&fields)[N])
{
    QByteArray whole = bytes.left(ParmRecordLength);
    whole.resize(ParmRecordLength, '\0');
    files::ByteReader reader(whole);
    Rec rec;
    for (const ParmField<Rec> &field : fields)
        rec.*field.member = reader.bytes(field.width);
    return rec;
}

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

QByteArray encode(const quoteparmrec &rec) { return encodewith(rec, quote); }
QByteArray encode(const rateparmrec &rec) { return encodewith(rec, rate); }
quoteparmrec decodequote(const QByteArray &bytes) { return decodewith(bytes, quote); }
rateparmrec decoderate(const QByteArray &bytes) { return decodewith(bytes, rate); }

} // namespace webservices
