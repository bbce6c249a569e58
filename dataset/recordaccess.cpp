/*
 * Reads packed records from numbered files into the shared buffers of ds, and builds a label
 * lookup, a weight search and two steps of the main file's rewrite on top of that. getrec and
 * recbykey work alike: they take a length from the kind or key, let readWithin check the position
 * against the file's size, and store the bytes only when it read them. A position outside the file
 * therefore leaves the buffer with its earlier record. findweight also keeps its current curve,
 * cursor and failure count in ds, so its result depends on the calls before it.
 */
#include "dataset/recordaccess.h"

#include <algorithm>

#include "dataset/filetable.h"
#include "dataset/records.h"
#include "dataset/replace.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

namespace dataset {

namespace {

using runtime::vberror;
namespace err = runtime::err;

// Stated by hand because fill stores the bytes of kind 120 as they are, without decoding them into
// a record type.
constexpr int SoapResLength = 52;

// The record length of each kind of getrec, 0 for a kind it does not know.
int kindLength(int kind)
{
    // A kind needs a case both here and in fill, which drops the bytes of a kind it does not list.
    // The 0 makes getrec return before readWithin would divide by it.
    switch (kind) {
    case 1: return 2;
    case 2: return curverec::length;
    case 3: return generalrec::length;
    case 4: return commentrec::length;
    case 5: return tuningrec::length;
    case 6: return commentxrec::length;
    case 7: return weightrec::length;
    case 10: return linrrec::length;
    case 11: return linrvalrec::length;
    case 12: return deasrec::length;
    case 13: return deasvalrec::length;
    case 120: return SoapResLength;
    default: return 0;
    }
}

void fill(int kind, const QByteArray &bytes, std::int16_t *value)
{
    switch (kind) {
    case 1:
        // Callers that read records pass no value pointer, so it is tested before the Integer is
        // stored.
        if (value)
            *value = files::ByteReader(bytes).i16();
        break;
    case 2: ds.curvebuf = decode<curverec>(bytes); break;
    case 3: ds.generalbuf = decode<generalrec>(bytes); break;
    case 4: ds.commentbuf = decode<commentrec>(bytes); break;
    case 5: ds.tuningbuf = decode<tuningrec>(bytes); break;
    case 6: ds.commentxbuf = decode<commentxrec>(bytes); break;
    case 7: ds.weightbuf = decode<weightrec>(bytes); break;
    case 10: ds.linrbuf = decode<linrrec>(bytes); break;
    case 11: ds.linrvalbuf = decode<linrvalrec>(bytes); break;
    case 12: ds.deasbuf = decode<deasrec>(bytes); break;
    case 13: ds.deasvalbuf = decode<deasvalrec>(bytes); break;
    case 120: ds.soapresbuf = bytes; break;
    }
}

// Two codes lead to one member, and the code does not choose the record length: getf4 passes 44
// with kind 4 and 46 with kind 6. A code not listed is taken as the file number itself.
int mappedNumber(int code)
{
    switch (code) {
    case 20:
    case 22: return 2;
    case 30:
    case 32: return 3;
    case 44:
    case 46: return 4;
    default: return code;
    }
}

// Opens a data set member under its own number, as a reader needs it.
void openMember(int fileno)
{
    // Member 4 takes its length from ds because its records have two forms, 82 or 212 bytes.
    // Number 6 has no case, so the file copytunings reads must be open before it is called.
    switch (fileno) {
    case 1: openset(0, QStringLiteral("100000"), 0); break;
    case 2: openset(0, QStringLiteral("010000"), curverec::length); break;
    case 3: openset(0, QStringLiteral("001000"), generalrec::length); break;
    case 4: openset(0, QStringLiteral("000100"), ds.commentreclen); break;
    case 5: openset(0, QStringLiteral("000010"), tuningrec::length); break;
    case 7: openset(0, QStringLiteral("000001"), weightrec::length); break;
    default: break;
    }
}

// Reads length bytes at the record number or byte position when they lie
// within the file.
bool readWithin(int fileno, qint64 recno, int length, bool random, QByteArray &bytes)
{
    if (recno < 1)
        return false;
    const qint64 size = files::LOF(fileno);
    // Positions count from 1. With 14-byte records in 150 bytes, 150 / 14 gives 10, so record 11
    // and the partial record at the end are refused. By byte position, a 2-byte value in 150 bytes
    // may start at 149 (149 + 2 - 1 = 150) but not at 150.
    const bool inside = random ? recno <= size / length : recno + length - 1 <= size;
    if (!inside)
        return false;
    bytes = files::Get(fileno, recno, length);
    return true;
}

QByteArray *keyBuffer(const QString &key)
{
    if (key == QLatin1String("f121"))
        return &ds.quoteparmbuf;
    if (key == QLatin1String("f122"))
        return &ds.rateparmbuf;
    return nullptr;
}

// The result is a kind for kindLength and fill, not a file number: "f6" selects the extended
// comment record, whichever file recbykey reads it from.
int keyKind(const QString &key)
{
    static const struct {
        const char *key;
        int kind;
    } keys[] = {{"f2", 2}, {"f3", 3}, {"f4", 4}, {"f5", 5}, {"f6", 6}, {"f7", 7}};
    for (const auto &k : keys) {
        if (key == QLatin1String(k.key))
            return k.kind;
    }
    return 0;
}

// The last weight record of a curve that member 7 holds. A count from a
// damaged curve record can claim records far beyond the member's end; none
// of them is read, and each would show the record read last once more.
std::int32_t lastWeightRecord(std::int32_t first, std::int32_t count)
{
    // Summed in 64 bits, as a first record and a count that both fit 32 bits can have a sum that
    // does not. With first 11 and count 5 the last is 15; if member 7 is 168 bytes long it holds
    // 12 records, and 12 is returned.
    const qint64 last = qint64(first) + count - 1;
    // A count of 0 or less gives an end before the start, so the loop in findweight does not run.
    if (last < first)
        return first - 1;
    // The length is asked for by file number, so the member has to be open first.
    if (ds.opentable[7] == 0)
        openMember(7);
    return static_cast<std::int32_t>(std::min(last, files::LOF(7) / weightrec::length));
}

bool tuningValid(const tuningrec &t)
{
    static const int widths[] = {640, 800, 1024, 1152, 1280};
    // Below 1300 only the listed widths pass: 1024 and 1366 are valid, 1281 is not.
    const bool width = t.scrwidth >= 1300 || std::find(std::begin(widths), std::end(widths),
                                                       t.scrwidth) != std::end(widths);
    return width && t.fontsize >= 8 && t.fontsize <= 12;
}

void showInfo(const QString &text, int icon, const QString &title)
{
    link::msgbox(0, text, icon, title);
}

bool isDiskError(int number)
{
    static const int numbers[] = {53, 57, 61, 67, 68, 70, 71, 75, 76};
    return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

} // namespace

int getrec(int mapped, int fileno, std::int16_t recno16, std::int32_t recno32, int kind,
           const QString &mode, std::int16_t *value)
{
    const int number = mapped != 0 ? mappedNumber(fileno) : fileno;
    // Only unmapped numbers are opened here; a caller passing a code opens the member itself, as
    // getf4 does. The range test comes before the table is indexed.
    if (mapped == 0 && number >= 1 && number <= 30 && ds.opentable[number] == 0)
        openMember(number);
    const qint64 recno = recno16 != 0 ? recno16 : recno32;
    const int length = kindLength(kind);
    const bool random = mode == QLatin1String("r");
    if (length == 0 || (!random && mode != QLatin1String("b")) || (random && kind == 1))
        return 1;
    QByteArray bytes;
    // The result is 0 whether or not a record was read, so a caller cannot learn from it that the
    // position lay past the end.
    if (readWithin(number, recno, length, random, bytes))
        fill(kind, bytes, value);
    return 0;
}

void recbykey(int fileno, std::int32_t recno, const QString &key, int reclen, const QString &)
{
    // Handled apart from keyKind because kind 1 of getrec is a 2-byte Integer, whereas "f1" means
    // a whole point record.
    if (key == QLatin1String("f1")) {
        QByteArray bytes;
        if (readWithin(fileno, recno, pointrec::length, true, bytes))
            ds.pointbuf = decode<pointrec>(bytes);
        return;
    }
    if (QByteArray *buffer = keyBuffer(key)) {
        QByteArray bytes;
        // The length comes from the caller, so it is tested before readWithin divides by it.
        if (reclen > 0 && readWithin(fileno, recno, reclen, true, bytes))
            *buffer = bytes;
        return;
    }
    const int kind = keyKind(key);
    if (kind == 0)
        return;
    QByteArray bytes;
    if (readWithin(fileno, recno, kindLength(kind), true, bytes))
        fill(kind, bytes, nullptr);
}

QString getf4(int n, int closemode)
{
    // The flag decides the open length, the kind and the buffer together; these must agree, since
    // the label starts at byte 72 of a short record and byte 202 of an extended one.
    const bool extended = ds.extcomments == QLatin1String("1");
    if (ds.opentable[4] == 0)
        openfile(0, ds.setfile4, 4, QStringLiteral("r"),
                 extended ? commentxrec::length : commentrec::length, 0);
    QString label;
    if (extended) {
        getrec(1, 46, static_cast<std::int16_t>(n), 0, 6, QStringLiteral("r"));
        label = ds.commentxbuf.label;
    } else {
        getrec(1, 44, static_cast<std::int16_t>(n), 0, 4, QStringLiteral("r"));
        label = ds.commentbuf.label;
    }
    if (ds.opentable[4] != 0 && closemode == 2)
        closefile(4);
    return label;
}

float findweight(int mode, int curve, float x, std::int32_t &recout, std::int32_t &errcount)
{
    if (errcount == 0)
        ds.weightfailures = 0;
    // With 0 stored, any other curve number counts as a change below, which sets the cursor back
    // to the curve's first record.
    if (mode == 1)
        ds.lastweightcurve = 0;
    if (curve != ds.lastweightcurve) {
        ds.lastweightcurve = static_cast<std::int16_t>(curve);
        ds.weightcursor = 0;
    }
    recout = 0;
    for (;;) {
        try {
            const std::int32_t first = ds.weightfirst[curve];
            const std::int32_t last = lastWeightRecord(first, ds.weightcount[curve]);
            // Points asked for in record order are found at once. With first 11, a match at record
            // 11 moves the cursor to 1 and the next search starts at 12. A match further on, say
            // at 13, leaves the cursor at 1, so record 12 can still be found later.
            for (std::int32_t i = first + ds.weightcursor; i <= last; ++i) {
                getrec(0, 7, 0, i, 7, QStringLiteral("r"));
                const weightrec &w = ds.weightbuf;
                if (w.curve > ds.ncurves || w.curve < 1)
                    showInfo(messages::msgtext(1137), ui::vbInformation,
                             QStringLiteral("information"));
                // The comparison is exact, so x must be the same single-precision value that the
                // record holds.
                if (w.x == x && w.curve == curve) {
                    ++ds.weightsused;
                    recout = i;
                    if (i == first + ds.weightcursor)
                        ++ds.weightcursor;
                    return w.weight;
                }
            }
            return 0;
        } catch (const vberror &e) {
            if (e.number() == err::Overflow)
                return 0;
            if (e.number() == err::SubscriptOutOfRange) {
                // Shown for the first failure after a reset only; later ones just raise the count.
                // A caller that hands errcount back unchanged keeps the count going, while passing
                // 0 starts it again.
                if (ds.weightfailures == 0)
                    showInfo(messages::msgtext(1178), ui::vbExclamation,
                             QStringLiteral("information"));
                errcount = ++ds.weightfailures;
                return 0;
            }
            const QString text = e.description() + messages::msgtext(668);
            // Retry goes round the loop and searches again from the same cursor, which moves there
            // only when a match is returned.
            if (link::msgask(text, ui::vbRetryCancel + ui::vbCritical, messages::msgtext(98))
                != ui::vbRetry) {
                messages::setcancel();
                messages::abortop();
                return 0;
            }
        }
    }
}

void copytunings()
{
    int marked = 0;
    for (int i = 1; i <= ds.ntunings; ++i) {
        getrec(0, 6, 0, i, 5, QStringLiteral("r"));
        if (ds.tuningbuf.status == QLatin1String("#"))
            continue;
        if (!tuningValid(ds.tuningbuf)) {
            // The mark goes into the buffer and so into the copy in file 1; the record in file 6
            // stays as it was.
            ds.tuningbuf.status = QStringLiteral("*");
            ++marked;
        }
        files::Put(1, 0, encode(ds.tuningbuf));
    }
    if (marked > 0)
        showInfo(messages::msgtext(860) + QString::number(marked), ui::vbInformation,
                 messages::msgtext(37));
}

bool trimxy()
{
    // Seek gives the position of the next byte, counted from 1: at position 1501, 1500 bytes are
    // written. If the file is no longer than that there is nothing to cut, and file 1 stays open.
    const qint64 written = files::Seek(1) - 1;
    if (written >= files::LOF(1))
        return true;
    QString temp;
    int number = 0;
    try {
        // If another run replaced the main file since it was read, createBeside can point
        // ds.datafile at a copy under a free name. The path must therefore be taken from
        // ds.datafile again for replaceWith, not saved before this call.
        temp = createBeside(ds.datafile);
        number = files::FreeFile();
        files::Open(temp, files::Mode::Binary, number, 0, files::Lock::Shared,
                    files::Access::ReadWrite);
        copyBytes(1, 1, written, number);
        // Both files are closed before the rename puts the new one in the main file's place.
        files::Close(number);
        closefile(1);
        replaceWith(temp, ds.datafile);
        return true;
    } catch (const vberror &e) {
        // The number is still 0 when making the new file failed, and temp is then empty, which
        // discard accepts.
        if (number != 0)
            files::Close(number);
        discard(temp);
        const QString text = isDiskError(e.number())
            ? e.description() + QStringLiteral(" : ") + ds.datafile
            : messages::msgtext(530) + shell::shell.nl + e.description() + shell::shell.nl;
        link::msgbox(0, text, ui::vbCritical, messages::msgtext(98));
        return false;
    }
}

} // namespace dataset
