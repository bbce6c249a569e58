// The keys of the plot window: "P" prints the window, "F" with "1", "2",
// "3" records a Feigenbaum ratio from three abscissae pointed at, "N" names
// the curve point under the mouse and "O" shows the last "not identified"
// text again.
#include "plot/window/form.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "platform/files/filenum.h"
#include "platform/runtime/events.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/curves.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/names.h"
#include "shell/diagnostics.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "surfaces/nestimg.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <functional>

namespace plot::window {

namespace {

// Second index of the diagnostics table; opening, writing and closing the recording must all use
// the same one.
constexpr int RecordingChannel = 2;
constexpr long White = 0xFFFFFF;
constexpr long LightGrey = 0xC0C0C0;

QChar upper(int key)
{
    return QChar(key).toUpper();
}

// The error handler of the keys other than "P": Yes goes on with the next
// statement, No abandons the operation.
void keystep(const std::function<void()> &body)
{
    // Only runtime::vberror is caught here; an exception of another type passes through to the
    // caller.
    try {
        body();
    } catch (const runtime::vberror &error) {
        const int answer = messages::msgask(error.description() + QStringLiteral(". ") + msgtext(257),
                                            ui::vbYesNo | ui::vbQuestion, msgtext(98));
        // The exception has already left the body, so after Yes the remaining statements of that
        // key are not run; the operation is simply not marked as cancelled.
        if (answer == ui::vbYes)
            return;
        ++messages::ops.opcount;
        messages::markcancelled();
        surfaces::drz_mousepointer(0, 0, 0);
        messages::abortop();
    }
}

// The abscissa under the mouse in graduation units, and the ordinate.
float mousexvalue()
{
    // The offset from the plot's left edge is divided by the graph's scale, shifted by the origin,
    // then scaled by the axis exponent. With mousex 300, plotleft 100, scale 50, xorigin 1 and
    // xexponent 2: 200 / 50 - 1 = 3, times 0.01 gives 0.03.
    const int g = cv.curgraph;
    const double scale = pf.sc.winxscale[g];
    return float(((pw.mousex - pf.sc.plotleft) / scale - pf.xorigin) * std::pow(10.0, -pf.xexponent));
}

float mouseyvalue()
{
    // Picture ordinates grow downwards, so the distance is taken from the bottom edge: plotbottom
    // 500, mousey 300, scale 100 and yorigin 0.5 give 1.5. Unlike the abscissa, no power of ten is
    // applied.
    const int g = cv.curgraph;
    return float((pf.sc.plotbottom - pw.mousey) / pf.winyscale[g] - pf.yorigin);
}

void closerecording()
{
    // A zero file number means there is nothing to close; the entry in row 2 is cleared either
    // way.
    const int number = shell::diag.diagtab[1][RecordingChannel];
    if (number != 0)
        files::Close(number);
    shell::diag.diagtab[2][RecordingChannel] = 0;
}

QString recordingline()
{
    // Slots 1 to 3 match the keys "1" to "3"; slot 0 is unused. Values 1, 5 and 6 give (5 - 1) /
    // (6 - 5) = 4.
    const auto &v = pw.feigenvals;
    const float r = (v[2] - v[1]) / (v[3] - v[2]);
    // Equal second and third values make the ratio infinite or NaN. The error raised goes to
    // keystep, and since the line is built before writediag is called, nothing is written.
    if (!std::isfinite(r))
        runtime::raise(runtime::err::DivisionByZero);
    const double now = runtime::Now();
    return runtime::Format(now, QStringLiteral("dd/mm/yyyy")) + QStringLiteral("  ")
           + runtime::Format(now, QStringLiteral("hh:nn:ss")) + QStringLiteral(" - data file : ")
           + dataset::ds.datafile + QStringLiteral(" - value 1 =") + runtime::CStr(v[1]) + QStringLiteral(" : ")
           + QStringLiteral("value 2 =") + runtime::CStr(v[2]) + QStringLiteral(" : ") + QStringLiteral("value 3 =")
           + runtime::CStr(v[3]) + QStringLiteral(" : ") + QStringLiteral("constante Faigenbaum =")
           + runtime::Format(double(r), QStringLiteral("0.######"));
}

// The recording keys; true when the key was the one that switched it on.
bool recordingkey(int key)
{
    // An empty feigenon means off, "o" means on. Returning true keeps the "F" from being treated
    // further by image_keypress.
    if (pw.feigenon.isEmpty() && upper(key) == u'F') {
        pw.feigenon = QStringLiteral("o");
        pw.feigenvals = {};
        shell::opendiag(RecordingChannel, QString());
        messages::msgbox(0, msgtext(1036) + QStringLiteral(" : ") + shell::diag.fabafile, ui::vbInformation,
                         QStringLiteral("information"));
        return true;
    }
    if (!is(pw.feigenon, "o"))
        return false;
    const float v = mousexvalue();
    if (key == '1') {
        pw.feigenvals[1] = v;
    } else if (key == '2') {
        pw.feigenvals[2] = v;
    } else if (key == '3') {
        // The line is written at once from whatever the slots hold, zero for a key not yet
        // pressed. feigenon stays "o", so the mode lasts until a key other than the three digits.
        pw.feigenvals[3] = v;
        shell::writediag(RecordingChannel, recordingline());
        closerecording();
    } else {
        // A second "F" ends the recording too. As false is returned, an "N" or "O" that ends it
        // still does its own work afterwards.
        pw.feigenon.clear();
        messages::msgbox(0, msgtext(1037), ui::vbInformation, QStringLiteral("information"));
        closerecording();
    }
    return false;
}

// Prints t at the lower right of the picture of the current graph.
void printcorner(const QString &text, long colour)
{
    const int g = cv.curgraph;
    surfaces::drz_currenty(191, g, 0.95f * shell::shell.scrheight, 0, 0);
    surfaces::drz_currentx(191, g, 0.9f * shell::shell.scrwidth, 0, 0);
    surfaces::drz_forecolor(191, g, colour);
    // Bold is switched on for this text only and off again after printing.
    surfaces::drz_fontbold(191, g, 1);
    surfaces::drz_print(191, g, text, 0, 0);
    surfaces::drz_fontbold(191, g, 0);
}

void namepoint(Feuille1 &window)
{
    const QString t = plot::curves::pointat(mousexvalue(), mouseyvalue()).trimmed();
    if (t.isEmpty())
        return;
    // Both languages are tested, whichever is current. The text is kept in idtext so that "O" can
    // print it later.
    if (t == QStringLiteral("non identifié") || t == QStringLiteral("not identified")) {
        window.idtext = t;
        printcorner(t, White);
        return;
    }
    const int g = cv.curgraph;
    const float ratio = pf.colratio;
    const float n = float(t.size());
    // The name starts at the mouse unless it would run past the right edge, then it ends there.
    // With width 1000, ratio 0.1 and 12 characters the limit is column 88: mousex 800 stays, while
    // 900 (column 90) moves back by 120 to 780.
    const float x = shell::shell.scrwidth * ratio - n >= pw.mousex * ratio ? pw.mousex : pw.mousex - n / ratio;
    surfaces::drz_currenty(191, g, pw.mousey, 0, 0);
    surfaces::drz_currentx(191, g, x, 0, 0);
    surfaces::drz_print(191, g, t, 0, 0);
}

} // namespace

void Feuille1::Form_KeyPress(int &keyAscii)
{
    // Called wherever the focus is, because Image1_KeyPress does not handle "P" itself.
    generic_keypress(keyAscii);
    // A key typed on the picture reaches its own handler next: handled
    // here as well, it would switch the recording on and off at once.
    const QWidget *picture = Image1.widget();
    if (keyAscii > 0 && !(picture && picture->hasFocus()))
        image_keypress(keyAscii);
}

void Feuille1::Image1_KeyPress(int &keyAscii)
{
    image_keypress(keyAscii);
}

void Feuille1::generic_keypress(int key)
{
    if (upper(key) != u'P')
        return;
    // "ena" prints the main window, "en1" the current graph's window; with another value "P" does
    // nothing.
    const bool main = is(pf.pkeymode, "ena");
    if (!main && !is(pf.pkeymode, "en1"))
        return;
    surfaces::nestimg *nest = surfaces::drz.nest.get();
    // These flags record what was hidden for the print, so that only this is shown again.
    bool framehidden = false;
    bool buttonhidden = false;
    try {
        if (main) {
            if (nest) {
                nest->setcurtarget(0);
                if (nest->visible() != 0) {
                    nest->ivisible(0, 0);
                    framehidden = true;
                }
            }
            if (Commande1.Visible()) {
                Commande1.setVisible(false);
                buttonhidden = true;
            }
            surfaces::drz_printform(1, 0);
        } else {
            if (nest) {
                nest->setcurtarget(cv.curgraph);
                nest->ivisible(0, 0);
                framehidden = true;
            }
            surfaces::drz_printform(19, cv.curgraph);
        }
    } catch (const runtime::vberror &error) {
        messages::msgbox(0, msgtext(1450) + QStringLiteral(" : ") + error.description(), ui::vbCritical,
                         msgtext(98));
    }
    // Placed after the try block so that the button and the frame come back even when printing
    // failed with a runtime error.
    if (buttonhidden)
        Commande1.setVisible(true);
    if (framehidden && nest)
        nest->ivisible(-1, 0);
}

void Feuille1::image_keypress(int key)
{
    keystep([&] {
        // Recording needs the data set's key option, which openmembers reads from the general
        // record. The return leaves only the lambda, and digits fall through without matching "N"
        // or "O".
        if (is(pw.keyoption, "1") && recordingkey(key))
            return;
        const QChar k = upper(key);
        if (k == u'N')
            namepoint(*this);
        else if (k == u'O')
            printcorner(idtext, LightGrey);
    });
}

} // namespace plot::window
