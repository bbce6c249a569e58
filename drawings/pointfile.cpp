#include "drawings/pointfile.h"

#include "dataset/state.h"
#include "drawings/boxes.h"
#include "drawings/linesfile.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "messages/errors.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/utils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace drawings {

using runtime::charCode;
using runtime::Mid;

namespace {

// The reader's two views of a line. A text is read as it stands (the file
// reader lowers it first). The bytes of a line of ASCII bytes are read as
// their lower-cased text without making one: capitals count as small
// letters where the reader looks for letters, the digits, points, signs and
// blanks it takes are the same either way, and a coordinate that is not
// plain digits is lowered before the full conversion reads it.
QString totext(QStringView text)
{
    return text.toString();
}

QString totext(std::string_view text)
{
    return runtime::LCase(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

// A coordinate in plain digits under a point locale is read once; any
// other text takes the separator repair and the range check of a typed
// value, whose results the first way gives too.
template <typename View>
std::optional<float> coordinate(View text)
{
    double value = 0;
    if (runtime::plainDecimal(text, value)) {
        if (shell::checkrange(value, -runtime::SingleMax, runtime::SingleMax) != shell::Range::Ok)
            return std::nullopt;
        // In range, the Single is the value rounded, never an overflow.
        return static_cast<float>(value);
    }
    const QString fixed = shell::fixdecsep(totext(text));
    if (!shell::issingle(fixed))
        return std::nullopt;
    return runtime::CSng(fixed);
}

// Mid on a view of the line, without a copy: start counts from 1 and a text
// shorter than start gives an empty piece; a start below 1 or a negative
// length is error 5, as for Mid.
template <typename View>
View piece(View text, int start)
{
    if (start < 1)
        runtime::raise(runtime::err::InvalidCall);
    const auto size = qsizetype(text.size());
    return start > size ? View() : View(text.data() + (start - 1), size - (start - 1));
}

template <typename View>
View piece(View text, int start, int length)
{
    if (length < 0)
        runtime::raise(runtime::err::InvalidCall);
    const View rest = piece(text, start);
    return View(rest.data(), std::min<qsizetype>(length, qsizetype(rest.size())));
}

// The 1-based places of the first and of the last blank, 0 for none.
template <typename View>
int firstblank(View text)
{
    const auto at = std::find_if(text.begin(), text.end(), [](auto c) { return charCode(c) == u' '; });
    return at == text.end() ? 0 : int(at - text.begin()) + 1;
}

template <typename View>
int lastblank(View text)
{
    for (qsizetype i = qsizetype(text.size()); i > 0; --i) {
        if (charCode(text[i - 1]) == u' ')
            return int(i);
    }
    return 0;
}

// What the line reader looks for in a line, found in one pass: whether it
// holds "g01" or "g00", and the 1-based places of the last ";", "x", "X",
// "y" and "Y" (0 for none).
struct LineMarks {
    bool move = false;
    int semicolon = 0;
    int lowerx = 0;
    int upperx = 0;
    int lowery = 0;
    int uppery = 0;
    bool ascii = true;  // a byte line with no byte from 128 on
};

// What a character is to the line reader, looked up in a table by its code:
// a text's characters from 128 on are none of these; in the bytes of a line,
// capitals count as small letters and a byte from 128 on means the line has
// to be decoded.
enum Kind : std::uint8_t { Other, Letterg, Semicolon, Smallx, Capitalx, Smally, Capitaly, NotAscii };

constexpr std::array<Kind, 256> kindtable(bool fold)
{
    std::array<Kind, 256> kinds{};
    kinds[u'g'] = Letterg;
    kinds[u';'] = Semicolon;
    kinds[u'x'] = Smallx;
    kinds[u'X'] = Capitalx;
    kinds[u'y'] = Smally;
    kinds[u'Y'] = Capitaly;
    if (fold) {
        kinds[u'G'] = Letterg;
        kinds[u'X'] = Smallx;
        kinds[u'Y'] = Smally;
        for (int c = 0x80; c < 0x100; ++c)
            kinds[c] = NotAscii;
    }
    return kinds;
}

inline Kind kindof(QChar c)
{
    static constexpr std::array<Kind, 256> kinds = kindtable(false);
    return c.unicode() < 0x80 ? kinds[c.unicode()] : Other;
}

inline Kind kindof(char c)
{
    static constexpr std::array<Kind, 256> kinds = kindtable(true);
    return kinds[static_cast<unsigned char>(c)];
}

template <typename View>
LineMarks linemarks(View text)
{
    LineMarks marks;
    const auto size = qsizetype(text.size());
    for (qsizetype i = 0; i < size; ++i) {
        const Kind kind = kindof(text[i]);
        if (kind == Other)
            continue;
        const int place = int(i) + 1;
        switch (kind) {
        case Letterg:
            marks.move = marks.move || (i + 2 < size && charCode(text[i + 1]) == u'0' &&
                                        (charCode(text[i + 2]) == u'1' || charCode(text[i + 2]) == u'0'));
            break;
        case Semicolon:
            marks.semicolon = place;
            break;
        case Smallx:
            marks.lowerx = place;
            break;
        case Capitalx:
            marks.upperx = place;
            break;
        case Smally:
            marks.lowery = place;
            break;
        case Capitaly:
            marks.uppery = place;
            break;
        case NotAscii:
            marks.ascii = false;
            break;
        case Other:
            break;
        }
    }
    return marks;
}

// A point file is one curve: sections 0 and 1, whatever they held beyond.
void onecurve()
{
    // Every line asks for the same bounds: only a change of them costs a
    // new table.
    auto &stored = dataset::ds.storedpoints;
    if (stored.size() != 2 || stored.lbound() != 0)
        stored.redim(0, 1, true);
    if (dwg.sectnames.size() != 2 || dwg.sectnames.lbound() != 0)
        dwg.sectnames.redim(0, 1, true);
    dwg.nsections = 1;
    dataset::ds.ncurves = 1;
}

void storepoint(float x, float y)
{
    std::int32_t &k = dataset::ds.storedpoints[1];
    dwg.gcodeptx[k + 1] = x;
    dwg.gcodepty[k + 1] = y;
    ++k;
    // The lines table of a file whose lines header was refused holds no
    // line 1; the point file's curve needs it.
    if (dwg.linetab.size() < 2)
        dwg.linetab.redim(0, 1, true);
    linerec &line = dwg.linetab[1];
    if (shell::iseven(std::int16_t(k))) {
        line.x2 = x;
        line.y2 = y;
    } else {
        line.x1 = x;
        line.y1 = y;
    }
}

// What a line of a point file holds: no move, a move the reader cannot
// take, a coordinate out of range (x, y or z), or a point.
enum class Move { None, Bad, BadX, BadY, BadZ, Point };

QString movetext(Move move)
{
    switch (move) {
    case Move::None:
        return QStringLiteral("n/a");
    case Move::Bad:
        return QStringLiteral("bad");
    case Move::BadX:
        return QStringLiteral("badstx");
    case Move::BadY:
        return QStringLiteral("badsty");
    case Move::BadZ:
        return QStringLiteral("badstz");
    case Move::Point:
        break;
    }
    return QStringLiteral("oksec");
}

bool outofrange(Move move)
{
    return move == Move::BadX || move == Move::BadY || move == Move::BadZ;
}

template <typename View>
Move gcodetext(View text, const LineMarks &marks)
{
    onecurve();
    if (!marks.move)
        return Move::None;
    const int p = marks.semicolon;
    if (p == 0)
        return Move::Bad;
    // The last x or, failing one, the last X; y likewise.
    const int a = marks.lowerx > 0 ? marks.lowerx : marks.upperx;
    if (a == 0 || a > p)
        return Move::Bad;
    const int b = marks.lowery > 0 ? marks.lowery : marks.uppery;
    if (b == 0 || b > p || b < a)
        return Move::Bad;
    const View part = piece(text, a, p - a);
    const int d = firstblank(part);
    if (d == 0)
        return Move::Bad;
    const auto x = coordinate(piece(part, 2, d - 2));
    if (!x)
        return Move::BadX;
    const int e = lastblank(part);
    if (e == d) {
        const auto y = coordinate(piece(part, d + 2));
        if (!y)
            return Move::BadY;
        storepoint(*x, *y);
        return Move::Point;
    }
    if (!coordinate(piece(part, d + 2, e - d - 2)))
        return Move::BadY;
    if (!coordinate(piece(part, e + 2)))
        return Move::BadZ;
    return Move::Point;
}

} // namespace

QString gcodeline(const QString &text)
{
    return movetext(gcodetext(QStringView(text), linemarks(QStringView(text))));
}

int readgcode(int file, int &outcome)
{
    outcome = 0;
    int count = 0;
    dwg.gcodeptx.redim(0, PointFilePoints);
    dwg.gcodepty.redim(0, PointFilePoints);
    onecurve();
    dataset::ds.storedpoints[1] = 0;
    Move last = Move::None;
    QString noted;
    while (!files::Eof(file)) {
        const QByteArrayView bytes = files::LineBytes(file);
        const std::string_view raw(bytes.data(), std::size_t(bytes.size()));
        const LineMarks marks = linemarks(raw);
        Move result = Move::None;
        if (marks.ascii) {
            result = gcodetext(raw, marks);
        } else {
            const QString text = runtime::LCase(runtime::cp1252::decode(bytes));
            result = gcodetext(QStringView(text), linemarks(QStringView(text)));
        }
        if (messages::testflag(1)) {
            messages::abortop();
            return 0;
        }
        last = result;
        if (result == Move::Point) {
            ++count;
        } else if (outofrange(result)) {
            noted = QStringLiteral("coordonnée ") + Mid(movetext(result), 6) + QStringLiteral(" out of range");
            break;
        }
    }
    if (outofrange(last)) {
        box::notice(box::joinlines(box::msg(1197), noted), ui::vbExclamation, box::msg(92));
        ++messages::ops.opcount;
        messages::abortop();
        return 0;
    }
    if (last == Move::Bad) {
        if (box::askyes(box::msg(1300) + box::msg(196), ui::vbInformation, box::infotitle()))
            outcome = ChooseAgain;
        else {
            ++messages::ops.opcount;
            messages::abortop();
        }
        return 0;
    }
    if (count < PointFilePoints) {
        dwg.gcodeptx.redim(0, count, true);
        dwg.gcodepty.redim(0, count, true);
    }
    return count;
}

} // namespace drawings
