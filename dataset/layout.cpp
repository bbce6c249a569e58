#include "dataset/layout.h"

#include "dataset/capacity.h"
#include "dataset/records.h"
#include "platform/files/bytes.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <algorithm>
#include <limits>

namespace dataset {

namespace {

constexpr char kMarkers[MarkerCount][3] = {"A1", "B2", "C3", "D4", "E5"};

template <typename Int>
Int checked(std::int64_t value)
{
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        runtime::raise(runtime::err::Overflow);
    return static_cast<Int>(value);
}

// The bytes at a 1-based position, as many as there are up to length.
QByteArray bytesAt(QByteArrayView bytes, std::int64_t position, std::int64_t length)
{
    const std::int64_t from = position - 1;
    if (from < 0 || from >= bytes.size())
        return {};
    return bytes.sliced(from, std::min<std::int64_t>(length, bytes.size() - from)).toByteArray();
}

// Only the value's own bytes are copied for the reader; fewer than it needs
// is error 9, as for a reader of the whole buffer.
std::int16_t int16At(QByteArrayView bytes, std::int64_t position)
{
    return files::ByteReader(bytesAt(bytes, position, 2)).i16();
}

std::int32_t int32At(QByteArrayView bytes, std::int64_t position)
{
    return files::ByteReader(bytesAt(bytes, position, 4)).i32();
}

void setMarkerFault(SetDiagnosis &d, std::int64_t position, QByteArray expected,
                    QByteArray found)
{
    d.damage = Damage::badMarker;
    d.position = position;
    d.expected = std::move(expected);
    d.found = std::move(found);
}

bool markerMissing(SetDiagnosis &d, QByteArrayView bytes, std::int64_t position,
                   const QByteArray &marker)
{
    const QByteArray found = bytesAt(bytes, position, marker.size());
    if (found == marker)
        return false;
    setMarkerFault(d, position, marker, found);
    return true;
}

void setShort(SetDiagnosis &d, std::int64_t leastLength)
{
    d.damage = Damage::tooShort;
    d.expectedLength = leastLength;
}

void setBadCount(SetDiagnosis &d, std::int64_t position)
{
    d.damage = Damage::badCount;
    d.position = position;
}

void setMismatch(SetDiagnosis &d, std::int64_t expectedLength)
{
    d.damage = Damage::lengthMismatch;
    d.expectedLength = expectedLength;
}

// The position of the first point record whose curve number is not that of
// the curve the counts place it in, or 0. A rewrite that took the counts of
// one version of a set and the points of another leaves a file whose
// length and markers agree with its counts while its points are shifted.
std::int64_t strayPoint(QByteArrayView bytes, const XyLayout &layout)
{
    std::int64_t k = 0;
    for (std::int64_t c = 1; c <= layout.ncurves; ++c) {
        const std::int32_t npoints = int32At(bytes, layout.curvePos(c));
        for (std::int32_t p = 1; p <= npoints; ++p) {
            const std::int64_t at = layout.pointPos(++k);
            // The curve number follows the two 8-byte coordinates.
            if (int16At(bytes, at + 16) != c)
                return at;
        }
    }
    return 0;
}

// The general record, the curve records and the sections after the points,
// in file order.
void diagnoseXy(SetDiagnosis &d, QByteArrayView bytes)
{
    const std::int64_t length = bytes.size();
    XyLayout &layout = d.layout;
    if (length < layout.markerPos(1) + 1)
        return setShort(d, layout.markerPos(1) + 1);
    layout.ncurves = int16At(bytes, 6);
    // A count of curves beyond what a data set holds is as bad as a
    // negative one: no reader takes it.
    if (layout.ncurves < 0 || layout.ncurves > MaxSetCurves)
        return setBadCount(d, 6);
    layout.commentlen =
        commentLength(extendedComments(QString(runtime::cp1252::decodeByte(bytes[96]))));
    if (markerMissing(d, bytes, layout.markerPos(1), sectionMarker(1)))
        return;
    if (length < layout.markerPos(2) + 1)
        return setShort(d, layout.markerPos(2) + 1);

    for (std::int64_t i = 1; i <= layout.ncurves; ++i) {
        const std::int32_t npoints = int32At(bytes, layout.curvePos(i));
        const std::int32_t nweights = int32At(bytes, layout.curvePos(i) + 48);
        if (npoints < 0)
            return setBadCount(d, layout.curvePos(i));
        if (nweights < 0)
            return setBadCount(d, layout.curvePos(i) + 48);
        layout.npoints += npoints;
        layout.nweights += nweights;
    }
    if (markerMissing(d, bytes, layout.markerPos(2), sectionMarker(2)))
        return;
    if (length < layout.fileLength())
        return setMismatch(d, layout.fileLength());
    for (int n = 3; n <= MarkerCount; ++n) {
        if (markerMissing(d, bytes, layout.markerPos(n), sectionMarker(n)))
            return;
    }
    if (const std::int64_t at = strayPoint(bytes, layout); at != 0) {
        d.damage = Damage::strayPoint;
        d.position = at;
        return;
    }
    const std::int64_t tunings = length - layout.fileLength();
    layout.ntunings = tunings / tuningrec::length;
    if (tunings % tuningrec::length != 0)
        setMismatch(d, layout.fileLength());
}

// The opening compares the letter exactly: a lower-case "m" is refused.
bool isPeriodicityLetter(const QString &letter)
{
    return letter == QLatin1String("T") || letter == QLatin1String("M")
        || letter == QLatin1String("S");
}

// A statistics variant: header, one blank, fixed-size values. The opening
// tests the periodicity letter before the length, and so does this.
void diagnoseTms(SetDiagnosis &d, QByteArrayView bytes)
{
    if (bytes.size() < deasrec::length + 1)
        return setShort(d, deasrec::length + 1);
    const deasrec header = decode<deasrec>(bytes);
    if (!isPeriodicityLetter(header.periodicity)) {
        d.damage = Damage::badPeriodicity;
        d.position = 6;
        return;
    }
    if (header.nperiods < 0)
        return setBadCount(d, 7);
    if (markerMissing(d, bytes, deasrec::length + 1, " "))
        return;
    if (bytes.size() != tmsLength(header.nperiods))
        setMismatch(d, tmsLength(header.nperiods));
}

void diagnoseLin(SetDiagnosis &d, QByteArrayView bytes)
{
    if (bytes.size() < linrrec::length + 1)
        return setShort(d, linrrec::length + 1);
    const linrrec header = decode<linrrec>(bytes);
    if (header.dimx < 0)
        return setBadCount(d, 6);
    if (header.dimy < 0)
        return setBadCount(d, 8);
    if (markerMissing(d, bytes, linrrec::length + 1, " "))
        return;
    if (bytes.size() != linLength(header.dimx, header.dimy))
        setMismatch(d, linLength(header.dimx, header.dimy));
}

} // namespace

QByteArray sectionMarker(int n)
{
    if (n < 1 || n > MarkerCount)
        runtime::raise(runtime::err::SubscriptOutOfRange);
    return QByteArray(kMarkers[n - 1], 2);
}

bool extendedComments(const QString &extcomments)
{
    if (extcomments.isEmpty())
        return false;
    const QChar c = extcomments.at(0);
    return c == u'X' || (runtime::cp1252::encodeChar(c) & 1) != 0;
}

int commentLength(bool extended)
{
    return extended ? commentxrec::length : commentrec::length;
}

std::int32_t pointpos(std::int16_t ncurves, std::int32_t k)
{
    const std::int16_t curvebytes = checked<std::int16_t>(62 * std::int64_t(ncurves));
    const std::int32_t pointbytes = checked<std::int32_t>(30 * std::int64_t(k));
    const std::int32_t before = checked<std::int32_t>(std::int64_t(curvebytes) + pointbytes);
    return checked<std::int32_t>(std::int64_t(before) + 76);
}

std::int64_t runningNumber(const runtime::DynArray<std::int32_t> &recpoints, int c,
                           std::int32_t p)
{
    if (c < 1 || c > recpoints.ubound())
        runtime::raise(runtime::err::SubscriptOutOfRange);
    std::int64_t k = p;
    for (int i = 1; i < c; ++i)
        k += recpoints[i];
    return k;
}

std::int64_t XyLayout::markerPos(int n) const
{
    switch (n) {
    case 1:
        return generalrec::length + 1;
    case 2:
        return curvePos(ncurves + 1);
    case 3:
        return pointPos(npoints + 1);
    case 4:
        return markerPos(3) + 2 + 14 * nweights;
    case 5:
        return markerPos(4) + 2 + CommentCount * commentlen;
    default:
        runtime::raise(runtime::err::SubscriptOutOfRange);
    }
}

std::int64_t XyLayout::headsize() const
{
    return generalrec::length + 2 * MarkerCount + curverec::length * ncurves
        + weightrec::length * nweights + CommentCount * commentlen
        + tuningrec::length * ntunings;
}

QString memberPath(const QString &base, int member)
{
    switch (member) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        return base + QString::number(member);
    default:
        runtime::raise(runtime::err::SubscriptOutOfRange);
    }
}

QString valueMemberPath(const QString &base, SetKind kind)
{
    switch (kind) {
    case SetKind::tms:
        return base + u'W';
    case SetKind::lin:
        return base + u'Y';
    case SetKind::xy:
        break;
    }
    runtime::raise(runtime::err::InvalidCall);
}

SetKind setKind(QByteArrayView bytes)
{
    if (bytesAt(bytes, 9, 4) == "deas")
        return SetKind::tms;
    if (bytesAt(bytes, 10, 4) == "linr")
        return SetKind::lin;
    return SetKind::xy;
}

SetDiagnosis diagnose(QByteArrayView bytes)
{
    SetDiagnosis d;
    d.actualLength = bytes.size();
    if (bytes.isEmpty()) {
        d.damage = Damage::empty;
        return d;
    }
    d.kind = setKind(bytes);
    switch (d.kind) {
    case SetKind::xy:
        diagnoseXy(d, bytes);
        break;
    case SetKind::tms:
        diagnoseTms(d, bytes);
        break;
    case SetKind::lin:
        diagnoseLin(d, bytes);
        break;
    }
    return d;
}

} // namespace dataset
