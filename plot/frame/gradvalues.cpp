// Graduation values and formats: the value or name of a y label at a row
// position, the name of an x label, the display pattern of a graduation or
// read-out value, and the place of the origin label of a 3-D plot.
#include "plot/frame/gradvalues.h"

#include "plot/frame/frame.h"

#include "dataset/recordaccess.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace plot::frame {

namespace {

// The patterns of fmtgrad by letter and digit count: the value in the test
// pattern longer than the limit gives the fallback ('F' "0#.0", 'E'
// "0.00e+000"), otherwise the value in the result pattern. Count 7 also
// serves 8. "\." is a literal dot: the "v" and "z" patterns show the value
// times 100 (for "v") as whole digits with a dot before the last two.
struct FmtRow {
    char letter;
    int digits;
    const char *test;
    const char *result;
    int limit;
    char fallback;
};

constexpr FmtRow fmtrows[] = {
    {'x', 2, "0.00", "0.00", 3, 'F'},
    {'x', 3, "0.00", "0.00", 4, 'F'},
    {'x', 4, "#0.00", "#0.00", 5, 'F'},
    {'x', 5, "##0.00", "##0.00", 6, 'F'},
    {'x', 6, "###0.00", "###0.00", 7, 'F'},
    {'x', 7, "####0.00", "####0.00", 8, 'F'},
    {'y', 2, "0.00", "0.00", 3, 'F'},
    {'y', 3, "0.00", "0.00", 4, 'F'},
    {'y', 4, "00.00", "00.00", 5, 'F'},
    {'y', 5, "000.00", "000.00", 6, 'F'},
    {'y', 6, "0000.00", "0000.00", 7, 'F'},
    {'y', 7, "00000.00", "00000.00", 8, 'F'},
    {'w', 2, "0.##", "0.##", 3, 'E'},
    {'w', 3, "0.###", "0.###", 4, 'E'},
    {'w', 4, "0.####", "0.####", 5, 'E'},
    {'w', 5, "0.####", "0.####", 6, 'E'},
    {'w', 6, "0.####", "0.####", 7, 'E'},
    {'w', 7, "0.####", "0.####", 8, 'E'},
    {'v', 2, "\\.00", "\\.00", 3, 'E'},
    {'v', 3, "#\\.00", "#\\.00", 4, 'E'},
    {'v', 4, "##\\.00", "##\\.00", 5, 'E'},
    {'v', 5, "###\\.00", "###\\.00", 6, 'E'},
    {'v', 6, "####\\.00", "####\\.00", 7, 'E'},
    {'v', 7, "#####\\.00", "#####\\.00", 8, 'E'},
    {'z', 2, "#\\.##", "#\\.##", 3, 'E'},
    {'z', 3, "#\\.##", "#.##", 4, 'E'},
    {'z', 4, "##\\.##", "##.##", 5, 'E'},
    {'z', 5, "###\\.##", "###.##", 6, 'E'},
    {'z', 6, "####\\.##", "####.##", 7, 'E'},
    {'z', 7, "#####\\.##", "#####.##", 8, 'E'},
};

const FmtRow *fmtrow(char letter, int digits)
{
    const int row = digits == 8 ? 7 : digits;
    for (const FmtRow &r : fmtrows) {
        if (r.letter == letter && r.digits == row)
            return &r;
    }
    return nullptr;
}

bool knownletter(const QString &letter)
{
    return letter.size() == 1 && QStringLiteral("xywvz").contains(letter);
}

enum class Notice { EachTime, OncePerRun };

// Reads the name of label n of window w from the comment member. When the
// member cannot be read (error 52) the name kept from an earlier pass is
// used, after a notice while the message window was not yet confirmed.
void readlabel(int n, int w, int poscode, Notice notice)
{
    const bool cached = n >= 1 && n <= 25;
    try {
        pf.namedlabel = dataset::getf4(n, poscode);
        if (cached)
            pf.labelcache[n][w] = pf.namedlabel;
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::BadFileNameOrNumber)
            throw;
        const bool show = pf.msgdone == 0 && (notice == Notice::EachTime || pf.labelerrshown != u"o");
        if (show) {
            messages::msgbox(0, messages::msgtext(1502), ui::vbCritical, messages::msgtext(98));
            if (notice == Notice::OncePerRun)
                pf.labelerrshown = QStringLiteral("o");
        }
        pf.namedlabel = cached ? pf.labelcache[n][w] : QString();
    }
}

// The value a row of a semilogarithmic axis stands for. The curves are
// drawn at the logarithms of their own values, whatever the stored y shift,
// so the labels read the rows without it: a point stands at its own value.
void semilogvalue(float position, std::int16_t rowoffset, float rowunits, double shift, float base, int w)
{
    double e = 0;
    if (float(position - rowoffset) != 0)
        e = std::exp(std::fabs((position - rowoffset) * rowunits / pf.winyscale[w] + base - shift));
    else
        e = std::exp(std::fabs(base - shift));
    if (e > std::exp(0.001)) {
        pf.gradvalue = e;
        return;
    }
    // Near 1: the row stands for e^0 = 1 (the base row of every range), and
    // the origin row is then looked for with a wider tolerance.
    pf.gradvalue = 1;
    pf.semilogone = QStringLiteral("o");
    pf.winsemilogone[w] = QStringLiteral("o");
}

} // namespace

void gradvalueat(float position, std::int16_t rowoffset, float rowunits, double shift, float base,
                 int window, std::int16_t poscode)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        if (pf.semilogmode == u"semilog") {
            semilogvalue(position, rowoffset, rowunits, shift, base, window);
            return;
        }
        if (namedvariable() && namesony()) {
            if (position >= 1)
                readlabel(runtime::CInt(double(position)), window, poscode, Notice::EachTime);
            else
                pf.namedlabel.clear();
            return;
        }
        pf.gradvalue = std::pow(10.0, -pf.yexponent)
                       * ((position - rowoffset) * rowunits / pf.winyscale[window] + base
                          - pf.winyorigin[window] - shift);
    });
}

void namedxlabel(int n, int window, int poscode)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        if (n > 0)
            readlabel(n, window, poscode, Notice::OncePerRun);
        else
            pf.namedlabel.clear();
    });
}

QString fmtgrad(int digits, const QString &letter, double value)
{
    // The value is the caller's copy: the "v" letter scales only this one.
    if (!knownletter(letter))
        return QStringLiteral("undef");
    const char l = letter.at(0).toLatin1();
    const FmtRow *row = digits >= 2 && digits <= 8 ? fmtrow(l, digits) : nullptr;
    if (!row)
        return runtime::Format(value, QStringLiteral("0.00000000"));
    const double shown = l == 'v' ? value * 100 : value;
    if (runtime::Format(shown, QLatin1String(row->test)).size() > row->limit) {
        return row->fallback == 'F' ? runtime::Format(value, QStringLiteral("0#.0"))
                                    : runtime::Format(value, QStringLiteral("0.00e+000"));
    }
    return runtime::Format(shown, QLatin1String(row->result));
}

void saveoriginlabel(int paperarg)
{
    const float tolerance = semilogsetone() ? 1.001f : 0.001f;
    if (!options::threed())
        return;
    if (float(std::fabs(pf.yoriginval) + tolerance) <= float(std::fabs(pf.gradvalue)))
        return;
    const int graph = plot::curves::cv.curgraph;
    pf.originlabelx = surfaces::drz_posx(191, graph);
    pf.originlabely = surfaces::drz_posy(191, graph);
    const int paper = setpaperout(paperarg);
    if (paper > 0) {
        pf.originlabelpx = surfaces::prz_getcurrentx(paper);
        pf.originlabelpy = surfaces::prz_getcurrenty(paper);
    }
    pf.originlabelval = std::fabs(pf.yoriginval);
}

} // namespace plot::frame
