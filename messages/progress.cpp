/*
 * Shows how far a long loop over curve points has got, using the prompt window Feuille3. Each
 * ifprgri call lets events run, gives up if the cancel flag is set, and otherwise hands over to
 * progress. That closes the display at an end point, or shows one text per curve on a slow machine
 * (progri1), a plain text, or a text with a bar (progri2, laid out by progri2cpl). The choice
 * rests on msg.noprogri, msg.progcurve and f3v2(0), which outlive the call. feuille11 is a
 * separate window whose closing can cancel or quit.
 */
#include "messages/progress.h"

#include "messages/errors.h"
#include "messages/links.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "messages/prompt.h"
#include "platform/gdi/color.h"
#include "platform/runtime/events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shell/state.h"

namespace messages {

namespace {

bool slowcpu()
{
    return links.slowcpu();
}

QString stagetext()
{
    return links.stagetext();
}

void paneOnly(Feuille3 &f)
{
    f.altvisible(0, 1);
    f.Text1m.setBackColor(ProgPaneColour);
}

// OK, Close and Print off; Cancel only for the sequences that can stop.
void buttonsForProgress(Feuille3 &f)
{
    f.Commande1.setEnabled(false);
    f.Commande3.setEnabled(false);
    f.Commande4.setEnabled(false);
    f.commande2.setEnabled(links.modword() == QLatin1String("progsuit5"));
}

// Reads msg.stagetext, not the hook, so the caller stores the stage there first. Curve 2 of 5
// gives message 577, then 2/5, a line break, message 367 and the stage.
QString curveLine(std::int16_t curve)
{
    return msgtext(577) + QString::number(curve) + QStringLiteral("/") + QString::number(links.ncurves())
           + shell::shell.nl + msgtext(367) + QStringLiteral(" ; ") + msg.stagetext;
}

// The title and borders' height, from the window's whole pixels: the height
// as set keeps the fraction of a pixel that the window rounds off, and that
// fraction taken into the border would carry over to the next display and
// grow until the window came out a pixel higher or lower.
double nonclient(Feuille3 &f)
{
    f.relayout();
    return ui::pixelsToTwipsY(ui::twipsToPixelsY(f.Height())) - f.innerHeight();
}

// Zero in f3v2(0) gives the window back to questions: Form_Paint fits the prompt again and initf3
// calls fitf3 at the next load.
void endDisplay()
{
    msg.prompt.clear();
    msg.progshown = QStringLiteral("n");
    links.f3v2(0) = 0;
}

void progress(std::int32_t total, std::int32_t point, std::int32_t callno, std::int16_t curve)
{
    Feuille3 &f = Feuille3::instance();
    if (links.f3v2(0) == 1 && links.f3v2(1) == 0) {
        links.inifdim(3);
    }
    const bool lastPoint = point == total;
    // Once the user has used the check, the last point of the last curve only unloads the window:
    // endDisplay does not run, so progshown and f3v2(0) are not reset here.
    if (progresschosen() && lastPoint && curve == links.ncurves()) {
        f.Unload();
        return;
    }
    if (!slowcpu()) {
        if (lastPoint) {
            f.Hide();
            f.Unload();
            endDisplay();
            return;
        }
    } else if (lastPoint && curve == links.ncurves()) {
        ui::Screen::setMousePointer(ui::vbDefault);
        f.Hide();
        f.Image1.Cls();
        f.Unload();
        endDisplay();
        return;
    }
    if (slowcpu()) {
        // Curve 2's first call finds 1 in progcurve, shows the text and stores 2; the curve's
        // later points then change nothing.
        if (curve != msg.progcurve) {
            progri1(callno, curve);
            msg.progcurve = curve;
        }
        return;
    }
    if (!progressoff()) {
        ui::Screen::setMousePointer(ui::vbDefault);
        progri2(total, point, callno, curve);
        return;
    }
    if (!f.Visible()) {
        paneOnly(f);
        f.Show(ui::vbModeless);
    }
    if (callno == 1) {
        paneOnly(f);
        progri2cpl();
    }
    if (point % 100 == 0) {
        const QString text = shell::french()
            ? QStringLiteral("courbe : %1/%2%3traitement en cours ; %4%3%5/%6")
            : QStringLiteral("curve : %1/%2%3operation in progress ; %4%3%5/%6");
        // Each arg fills the lowest marker left: the curve and the curve count, then the line
        // break and the stage together as %3 and %4, then the point and the total.
        f.Text1m.setText(text.arg(curve).arg(links.ncurves()).arg(shell::shell.nl, stagetext())
                             .arg(point).arg(total));
        runtime::DoEvents();
        return;
    }
    progri2(total, point, callno, curve);
}

} // namespace

void ifprgri(std::int32_t total, std::int32_t point, std::int32_t callno, std::int16_t curve)
{
    // Runs before the flag test, so that a waiting click on End sets the flag in time for this
    // same call to stop.
    runtime::DoEvents();
    if (testflag(1))
        return;
    try {
        progress(total, point, callno, curve);
    } catch (const runtime::vberror &error) {
        // A window that cannot be shown while a modal one is up ends the
        // display for the rest of the run; any other failure only this call.
        if (error.number() == runtime::err::CantShowNonModal) {
            msg.prompt.clear();
            Feuille3::instance().Unload();
            msg.noprogwin = QStringLiteral("o");
        }
    }
}

void progri2(std::int32_t total, std::int32_t point, std::int32_t callno, std::int16_t curve)
{
    Feuille3 &f = Feuille3::instance();
    msg.stagetext = stagetext();
    paneOnly(f);
    // At a curve's first call the window is laid out for the bar and shows
    // message 923 in the place of the curve's line, which would be laid out
    // in the box for nothing.
    if (curve > 0 && callno != 1)
        f.Text1m.setText(curveLine(curve));
    // closeask reloads the window, and initf3 then hides and disables the bar, the check and the
    // End button, so it must come before progri2cpl, which shows them.
    if (!f.Visible())
        closeask();
    if (callno == 1)
        progri2cpl();
    msg.progshown = QStringLiteral("o");
    f.Show(ui::vbModeless);
    // The test on total also guards the division. The bar is redrawn from the left edge each time:
    // point 5000 of 20000 fills a quarter of it.
    if (total > 0 && point % 100 == 0) {
        f.Image1.Line(0, 0, f.Image1.ScaleWidth() * point / total, f.Image1.ScaleHeight(),
                      gdi::QBColor(10), gdi::Box::BF);
        f.Image1.Refresh();
        runtime::DoEvents();
    }
}

void progri2cpl()
{
    Feuille3 &f = Feuille3::instance();
    buttonsForProgress(f);
    for (ui::Control *control : {static_cast<ui::Control *>(&f.Commande5), static_cast<ui::Control *>(&f.Commande6),
                                 static_cast<ui::Control *>(&f.Check1), static_cast<ui::Control *>(&f.Image1)}) {
        control->setEnabled(true);
        f.showctl(*control, true);
    }
    f.Text1m.setText(msgtext(923));
    const double border = nonclient(f);
    // The height is set before the top, which is computed from it. With the bar at its designed
    // 1440 + 375, the inside becomes 1.1 * 1815 = 1996.5 twips.
    f.setHeight(1.1 * (f.Image1.Top() + f.Image1.Height()) + border);
    f.setTop(ui::Screen::Height() - f.Height() - links.scrheight());
    f.setWidth(1.025 * (f.Commande6.Left() + f.Commande6.Width()));
    f.Image1.setAutoRedraw(true);
    msg.f3formwidth = float(f.Width());
    msg.f3formheight = float(f.Height());
    links.getformsize(3, f);
    links.f3v2(0) = 1;
}

void progri1(std::int32_t callno, std::int16_t curve)
{
    if (callno != 1)
        return;
    Feuille3 &f = Feuille3::instance();
    paneOnly(f);
    msg.stagetext = stagetext();
    f.Text1m.setText(curve < 1 ? msgtext(367) : curveLine(curve));
    buttonsForProgress(f);
    // Centres the check on the text pane: with designed heights of 735 and 495 it sits 120 twips
    // below the pane's top. The window's width is then taken from the check's new left.
    f.Check1.setTop(f.Text1m.Top() + (f.Text1m.Height() - f.Check1.Height()) / 2);
    f.Check1.setLeft(1.02 * (f.Text1m.Left() + f.Text1m.Width()));
    f.setWidth(1.1 * (f.Check1.Left() + f.Check1.Width()));
    f.setHeight(nonclient(f) + 1.1 * (f.Text1m.Top() + f.Text1m.Height()));
    f.Check1.setEnabled(true);
    f.showctl(f.Check1, true);
    f.Show(ui::vbModeless);
    f.Text1m.SetFocus();
}

// --- feuille11 -------------------------------------------------------------------

feuille11 &feuille11::instance()
{
    static feuille11 *form = new feuille11;
    return *form;
}

feuille11::feuille11() : Form(QStringLiteral("feuille11"))
{
    setBorderStyle(ui::vbBSNone);
    setWidth(4680);
    setHeight(3195);
    setBackColor(0x80C0FF);
    setCaption(QStringLiteral("Quorel"));
    image1.Move(840, 2280, 3135, 150);
    Text1.Move(840, 600, 3135, 975);
    Text1.setText(QStringLiteral("Tracé en cours d'exécution"));
    Label1.setAutoSize(true);
    Label1.Move(1920, 1920, 0, 0);
}

void feuille11::Form_Load()
{
    links.inifdim(11);
    setTag(QStringLiteral("feuille11"));
    setCaption(msgtext(929));
    links.colorform(*this);
    image1.setAutoRedraw(true);
    Move((ui::Screen::Width() - Width()) / 2, (ui::Screen::Height() - Height()) / 2);
    f11_loaded = true;
    links.markloaded(11);
}

// Unloading by code asks nothing. cancel is never written, so no answer given here vetoes the
// unload.
void feuille11::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    f11_unloadmode = unloadMode;
    if (unloadMode == ui::vbFormControlMenu) {
        if (msgask(msgtext(405), ui::vbYesNo + ui::vbQuestion, QStringLiteral("confirmation")) == 6) {
            links.quitprogram(*this);
        } else {
            setcancel();
            links.clearcmdword();
        }
    } else if (unloadMode != ui::vbFormCode) {
        // The style adds up to 4 + 48 + 4096 = 4148, which styleLetters splits into modality a,
        // default button a, icon c and buttons e.
        if (msgask(msgtext(845), ui::vbYesNo + ui::vbExclamation + ui::vbSystemModal, msgtext(11)) == 6)
            links.quitprogram(*this);
    }
    f11_loaded = false;
    links.markunloading(11);
}

} // namespace messages
