#include "messages/prompt.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "messages/result.h"
#include "platform/companion/marks.h"
#include "platform/companion/messagebox.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shell/state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace messages {

namespace {

// The prompt window's own flags: "o" set, "n" cleared, anything else (empty
// mostly) not said.
bool flagon(const QString &flag)
{
    return flag == u"o";
}
bool flagoff(const QString &flag)
{
    return flag == u"n";
}

const QString &nl()
{
    return shell::shell.nl;
}

// Twips between the prompt's pane, or the buttons at its left, and the row
// of the answer box under them.
constexpr double RowGap = 60;

// The controls whose Top the sizing scales and the geometry memory keeps, in
// the order of f3geom after the pane height and the window height.
std::array<ui::Control *, 6> scaledTops(Feuille3 &f)
{
    return {&f.Commande3, &f.Commande4, &f.Commande5, &f.Commande6, &f.Image1, &f.Texte2};
}

std::array<ui::CommandButton *, 6> buttonsOf(Feuille3 &f)
{
    return {&f.Commande1, &f.commande2, &f.Commande3, &f.Commande4, &f.Commande5, &f.Commande6};
}

// The short-name code of a control in the layout's control table.
int codeOf(Feuille3 &f, const ui::Control &control)
{
    if (&control == &f.RichText1p) return 0;
    if (&control == &f.Image1) return 1;
    const auto buttons = buttonsOf(f);
    for (int i = 0; i < 6; ++i) {
        if (&control == buttons[size_t(i)])
            return 2 + i;
    }
    if (&control == &f.Text1m) return 8;
    if (&control == &f.Text1p) return 9;
    if (&control == &f.Check1) return 10;
    if (&control == &f.Texte2) return 11;
    return 12;
}

// A question is answered by typing: the answer box has the focus as the
// window comes up, so that the first key typed is the answer's.
void focusanswer(Feuille3 &f)
{
    if (f.Texte2.Visible() && f.Texte2.Enabled())
        f.Texte2.SetFocus();
}

// The non-client height of the window: its outer height less its inner one.
double borderheight(Feuille3 &f)
{
    // A hidden window places its client area only when shown: place it now
    // so that the inner height is the one of the present size.
    f.relayout();
    return f.Height() - f.innerHeight();
}

// The Top that puts the window near the bottom of the screen.
double bottomtop(Feuille3 &f)
{
    return ui::Screen::Height() - f.Height() - links.scrheight();
}

// The window's own Top: the remembered one, else near the bottom of the
// screen, where the page it asks about stays in view above it.
double placedtop(Feuille3 &f)
{
    return msg.f3top != 0 ? msg.f3top : bottomtop(f);
}

} // namespace

Feuille3 &Feuille3::instance()
{
    static Feuille3 *form = new Feuille3;
    return *form;
}

Feuille3::Feuille3() : Form(QStringLiteral("Feuille3"))
{
    setBorderStyle(ui::vbFixedSingle);
    Move(60, 4560, 10260, 2370);
    RichText1p.setLocked(true);
    Text1p.setMultiLine(true);
    Text1p.Move(1200, 0, 8175, 735);
    Text1p.setVisible(false);
    Text1m.setMultiLine(true);
    Text1m.Move(1200, 0, 8175, 735);
    Texte2.Move(1560, 840, 7750, 375);
    Commande1.setCaption(QStringLiteral("ok"));
    Commande1.setDefault(true);
    Commande1.Move(0, 5, 975, 400);
    commande2.setCaption(QStringLiteral("annuler"));
    commande2.setCancel(true);
    commande2.Move(10, 450, 975, 300);
    Commande3.setCaption(QStringLiteral("fermer"));
    Commande3.Move(0, 840, 735, 375);
    Commande4.setCaption(QStringLiteral("imprimer"));
    Commande4.setEnabled(false);
    Commande4.Move(720, 840, 855, 375);
    Commande5.setCaption(QStringLiteral("fin"));
    Commande5.Move(9120, 1440, 495, 375);
    Commande6.setCaption(QStringLiteral("stop"));
    Commande6.Move(9720, 1440, 615, 375);
    Check1.Move(8640, 1440, 255, 495);
    Image1.Move(120, 1440, 8415, 375);
    for (ui::Control *control : Controls())
        control->setFontFace(QStringLiteral("Arial"), 8.25, true);

    Commande1.Click = [this] { commande1_Click(); };
    Commande1.MouseUp = [this](int button, int shift, double x, double y) {
        commande1_MouseUp(button, shift, x, y);
    };
    commande2.Click = [this] { commande2_Click(); };
    Commande3.Click = [this] { Commande3_Click(); };
    Commande4.Click = [this] { Commande4_Click(); };
    Commande5.Click = [this] { Commande5_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    Image1.Click = [this] { Image1_Click(); };
    Texte2.KeyDown = [this](int &keyCode, int shift) { Texte2_KeyDown(keyCode, shift); };
}

// --- the panes ----------------------------------------------------------------

void Feuille3::showctl(ui::Control &control, bool visible)
{
    control.setVisible(visible);
    links.f3visible(codeOf(*this, control), visible);
}

void Feuille3::redimrtf3()
{
    RichText1p.Move(Text1p.Left(), Text1p.Top(), Text1p.Width(), Text1p.Height());
}

void Feuille3::enrichme()
{
    links.mapf3ctls(*this);
    altvisible(1, 0);
}

void Feuille3::altvisible(int visible, int single)
{
    if (single != 0) {
        showctl(RichText1p, visible != 0);
        return;
    }
    showctl(RichText1p, visible != 0);
    showctl(Text1p, visible == 0);
}

long Feuille3::altforecolor(long colour)
{
    plainColour_ = colour;
    return 0;
}

// The marks of the text (colour hints, passages, bold stretches) are shown
// as the message boxes show them, never as characters.
void Feuille3::rt_settext(const QString &text)
{
    const companion::ShownText shown = companion::showmarks(text);
    RichText1p.setText(shown.text);
    for (const companion::MarkFormat &format : shown.formats) {
        RichText1p.setSelStart(format.start);
        RichText1p.setSelLength(format.length);
        if (format.colour != companion::NoColour)
            RichText1p.setSelColor(format.colour);
        if (format.bold)
            RichText1p.setSelBold(true);
    }
    RichText1p.setSelLength(0);
}

void Feuille3::topwidth3()
{
    setTop(placedtop(*this));
    if (msg.f3left != 0)
        setLeft(msg.f3left);
    if (msg.f3width == 0)
        return;
    const double current = msg.f3formwidth != 0 ? msg.f3formwidth : Width();
    const double k = msg.f3width / current;
    setWidth(msg.f3width);
    const auto buttons = buttonsOf(*this);
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setWidth(msg.f3btnwidth[i]);
    if (RichText1p.Visible())
        RichText1p.setWidth(RichText1p.Width() * k);
    Text1p.setWidth(Text1p.Width() * k);
    Text1m.setWidth(Text1m.Width() * k);
    Image1.setWidth(Image1.Width() * k);
    Texte2.setWidth(Texte2.Width() * k * 0.95);
    const double paneLeft = commande2.Left() + msg.f3btnwidth[1];
    RichText1p.setLeft(paneLeft);
    Text1p.setLeft(paneLeft);
    Text1m.setLeft(paneLeft);
    Commande4.setLeft(Commande3.Left() + msg.f3btnwidth[2]);
    Texte2.setLeft(std::max(Commande4.Left() + msg.f3btnwidth[3], paneLeft));
}

// --- loading --------------------------------------------------------------------

void Feuille3::Form_Load()
{
    // Each load starts from the designed window, as its controls do.
    Move(60, 4560, 10260, 2370);
    Image1.Cls();
    links.mapf3ctls(*this);
    initf3();
    f3_loaded = true;
    links.markloaded(3);
}

void Feuille3::initf3()
{
    enrichme();
    redimrtf3();
    msg.hideanswer = QStringLiteral("O");
    links.inifdim(3);
    setTag(QStringLiteral("feuille3"));
    setCaption(msgtext(929));
    for (ui::Control *control : {static_cast<ui::Control *>(&Commande5), static_cast<ui::Control *>(&Commande6),
                                 static_cast<ui::Control *>(&Check1), static_cast<ui::Control *>(&Image1)}) {
        control->setEnabled(false);
        showctl(*control, false);
    }
    if (links.f3v2(0) == 0)
        links.fitf3(*this);
    links.colorform(*this);

    // Showing the box's state is not the user's click: the progress flags
    // must stay as they are.
    settingCheck_ = true;
    if (progresschosen()) {
        Check1.setValue(progressoff() ? ui::vbChecked : ui::vbUnchecked);
        showctl(Check1, true);
    }
    settingCheck_ = false;

    setLeft(msg.f3left != 0 ? msg.f3left : 0);
    if (shell::french()) {
        setCaption(Caption() + QStringLiteral(" : entrée des données"));
        const bool narrow = links.scrwidth() < 800;
        commande2.setCaption(narrow ? QStringLiteral("annul.") : QStringLiteral("annuler"));
        Commande3.setCaption(QStringLiteral("fermer"));
        Commande4.setCaption(narrow ? QStringLiteral("imprim.") : QStringLiteral("imprimer"));
        Commande5.setCaption(QStringLiteral("fin"));
    } else {
        setCaption(Caption() + QStringLiteral(" : data entry"));
        commande2.setCaption(QStringLiteral("cancel"));
        Commande3.setCaption(QStringLiteral("close"));
        Commande4.setCaption(QStringLiteral("print"));
        Commande5.setCaption(QStringLiteral("end"));
    }
    setTop(placedtop(*this));
    if (flagon(msg.progshown) && !progressoff() && msg.progtotal != 0)
        setHeight(Height() * 1.33);
    savef3geom();
}

void Feuille3::Form_Paint()
{
    // The window was scaled to the screen once, at its load: the layout
    // multiplies the present sizes by the screen's factors, so running it
    // again at a paint would grow the window at every paint on a large
    // screen (until its sizes overflow) and shrink it on a small one. A
    // paint only gives the prompt its room. Its own resizing paints the
    // window again: that paint must not fit it once more, or it never ends.
    if (fitting_ || !Visible() || links.f3v2(0) != 0)
        return;
    fitting_ = true;
    try {
        f3fitprompt();
    } catch (...) {
        fitting_ = false;
        throw;
    }
    // The layout leaves the place of a window on the screen to its caller:
    // the window keeps its own, for the height it has now.
    setTop(std::max(0.0, placedtop(*this)));
    fitting_ = false;
}

void Feuille3::Form_Resize() {}

void Feuille3::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    f3_unloadmode = unloadMode;
    if (unloadMode == ui::vbFormControlMenu) {
        msg.f3top = float(Top());
        msg.f3left = float(Left());
        msg.f3width = float(Width());
        const auto buttons = buttonsOf(*this);
        for (size_t i = 0; i < buttons.size(); ++i)
            msg.f3btnwidth[i] = float(buttons[i]->Width());
    }
    const int result = links.confirmclose(3, unloadMode);
    if (result == 1) {
        markcancelled();
    } else if (result == 6) {
        links.quitprogram(*this);
    } else if (result == 99) {
        Hide();
        // The question shown again is still its caller's, which reads the
        // outcome when this one returns.
        ui::goeson(showask());
    }
    f3_loaded = false;
    links.markunloading(3);
}

// --- the buttons -------------------------------------------------------------------

void Feuille3::commande1_Click()
{
    msg.askagain.clear();
    msg.noprogri.clear();
    if (Texte2.Text().isEmpty()) {
        if (msg.needanswer.toUpper() == QLatin1String("O")) {
            Hide();
            msg.prompt += nl() + msgtext(743);
            msg.askagain = QStringLiteral("o");
            return;
        }
        msg.answer = msg.defanswer;
    } else {
        msg.answer = Texte2.Text();
    }
    Unload();
    links.answered(false);
}

void Feuille3::Texte2_KeyDown(int &keyCode, int shift)
{
    (void)shift;
    if (keyCode == 13)
        commande1_Click();
}

void Feuille3::commande2_Click()
{
    msg.askagain.clear();
    msg.answer = QStringLiteral("annul");
    Unload();
}

void Feuille3::abandonclose(bool confirmed)
{
    setcancel();
    links.closeabandon(confirmed);
}

void Feuille3::Commande3_Click()
{
    msg.askagain.clear();
    if (!flagoff(msg.quietclose)) {
        if (msgask(msgtext(744), ui::vbOKCancel + ui::vbQuestion, msgtext(745)) != 1)
            return;
        Unload();
        abandonclose(true);
    } else {
        msg.quietclose = QStringLiteral("o");
        Unload();
        abandonclose(false);
    }
    links.answered(true);
}

void Feuille3::Commande4_Click()
{
    msg.printlist = QStringLiteral("o");
    Unload();
    closeask();
    msg.prompt += nl() + msgtext(746, 1);
    const ui::Outcome outcome = showask();
    if (outcome == ui::Outcome::closed && links.modword() == QStringLiteral("édition"))
        abortop();
    else if (outcome != ui::Outcome::cancelled)
        msg.lastreply = Texte2.Text();
    else
        msg.printlist = QStringLiteral("n");
}

void Feuille3::Commande5_Click()
{
    setcancel();
    msg.progshown = QStringLiteral("n");
    msg.noprogri = QStringLiteral("o");
    Unload();
}

void Feuille3::Check1_Click()
{
    if (settingCheck_)
        return;
    if (Check1.Value() == ui::vbChecked) {
        msg.noprogri = QStringLiteral("o");
        links.f3v2(0) = 0;
        msg.progshown.clear();
    } else {
        msg.noprogri = QStringLiteral("n");
        links.f3v2(0) = 1;
        msg.progshown = QStringLiteral("o");
    }
}

void Feuille3::Image1_Click()
{
    msg.prompt += msgtext(742, 1);
}

void Feuille3::commande1_MouseUp(int button, int shift, double x, double y)
{
    (void)shift;
    (void)x;
    (void)y;
    if (links.modword() != QLatin1String("intero") || msg.listkind != QLatin1String("coordinates")
        || button != ui::vbRightButton)
        return;
    for (;;) {
        msg.prompt = msgtext(986);
        msg.needanswer = QStringLiteral("o");
        Hide();
        if (showask() != ui::Outcome::answered)
            return;
        const QString reply = msg.answer.toUpper();
        const QString number = reply.mid(1);
        if (!(reply.startsWith(QLatin1Char('P')) || reply.startsWith(QLatin1Char('C')))
            || number.isEmpty() || !runtime::convertsToDouble(number))
            continue;
        const double n = runtime::CDbl(number);
        if (reply.startsWith(QLatin1Char('P'))) {
            msg.listfrom = runtime::CLng(n);
            return;
        }
        if (n > links.ncurves())
            continue;
        msg.listfrom = links.pointsupto(runtime::CInt(n - 1));
        return;
    }
}

// --- the protocol ----------------------------------------------------------------------

void closeask()
{
    Feuille3 &f = Feuille3::instance();
    f.Unload();
    f.Load();
}

QString addprompt(int mode, const QString &text)
{
    return mode == 1 ? msg.prompt + text : msg.prompt;
}

namespace {

// The outcome of the question just shown, from what its buttons leave.
ui::Outcome promptoutcome()
{
    if (testflag(2))
        return ui::Outcome::closed;
    if (msg.answer == QLatin1String("annul"))
        return ui::Outcome::cancelled;
    return ui::Outcome::answered;
}

} // namespace

ui::Outcome showask()
{
    Feuille3 &f = Feuille3::instance();
    f.Load();
    // A hide flag "N" takes its control off the window.
    for (auto [flag, control] : {std::pair<const QString *, ui::Control *>{&msg.hideprint, &f.Commande4},
                                 {&msg.hideclose, &f.Commande3},
                                 {&msg.hidecancel, &f.commande2},
                                 {&msg.hideanswer, &f.Texte2}}) {
        if (*flag == u"N")
            f.showctl(*control, false);
    }
    do {
        f.Load();
        redimf3();
        f.showctl(f.Text1m, false);
        std::array<std::int16_t, 256> codes{};
        std::int16_t busynotice = 0;
        companion::messagej(0, 0, codes.data(), busynotice);
        f.alttext(msg.prompt);
        f3fitprompt();
        f.Texte2.setText(msg.prefill);
        focusanswer(f);
        f.Show(ui::vbModal);
        if (testflag(2))
            return ui::Outcome::closed;
    } while (flagon(msg.askagain));

    f.Load();
    f.RichText1p.setHeight(msg.f3geom[0]);
    f.setHeight(msg.f3geom[1]);
    const auto tops = scaledTops(f);
    for (size_t i = 0; i < tops.size(); ++i)
        tops[i]->setTop(msg.f3geom[i + 2]);
    f.topwidth3();
    msg.prompt.clear();
    msg.richpane.clear();
    msg.prefill.clear();
    f.Texte2.setText(QString());
    return promptoutcome();
}

ui::Outcome showprompt(const QString &question, const QString &need, bool cancelbutton, bool rich,
                const PromptControls &controls)
{
    closeask();
    msg.prompt = addprompt(1, question);
    msg.needanswer = need;
    if (rich)
        msg.richpane = QStringLiteral("o");
    Feuille3 &f = Feuille3::instance();
    f.commande2.setEnabled(cancelbutton);
    if (controls.printable)
        f.Commande4.setEnabled(true);
    // After closeask, whose loading sets the answer's flag again.
    const HiddenControls hidden(controls.hidden);
    return showask();
}

bool promptanswered(const QString &question, const QString &need, bool cancelbutton)
{
    if (showprompt(question, need, cancelbutton) != ui::Outcome::closed)
        return true;
    ++ops.opcount;
    abortop();
    return false;
}

void showmsg()
{
    Feuille3 &f = Feuille3::instance();
    do {
        f.Load();
        const qsizetype length = msg.prompt.size();
        if (length <= f3linewidth() && !flagon(msg.richpane)) {
            redimf3();
            f3fitheight();
            f.showctl(f.Text1m, true);
            f.altvisible(0, 1);
            f.Text1m.setText(companion::showmarks(msg.prompt).text);
        } else {
            redimf3();
            f.showctl(f.Text1m, false);
            f.alttext(msg.prompt);
            f3fitprompt();
        }
        f.Texte2.setText(msg.prefill);
        f.Show(ui::vbModeless);
    } while (flagon(msg.askagain));
    msg.richpane.clear();
    msg.prompt.clear();
    msg.prefill.clear();
    f.Texte2.setText(QString());
}

int waitenter(int lines, int pagelines, const QString &header)
{
    if (lines <= pagelines)
        return lines;
    Feuille3 &f = Feuille3::instance();
    if (!flagon(msg.printlist))
        f.Commande4.setEnabled(true);
    closeask();
    if (!flagon(msg.printlist))
        f.Commande4.setEnabled(true);
    msg.prompt = addprompt(1, QStringLiteral("appuyez sur enter/click on enter"));
    msg.hidecancel = QStringLiteral("N");
    msg.hideanswer = QStringLiteral("N");
    msg.hideclose = QStringLiteral("O");
    msg.needanswer = QStringLiteral("n");
    if (showask() != ui::Outcome::answered) {
        resultclose();
        return 0;
    }
    msg.lastreply = f.Texte2.Text();
    links.clearconsole();
    links.printconsole(QString(20, QLatin1Char(' ')) + header);
    if (!header.isEmpty())
        links.printconsole(QString());
    return 1;
}

QString stripctl(const QString &text)
{
    QString kept = text;
    kept.remove(QChar(0));
    return kept.trimmed();
}

// --- sizing ----------------------------------------------------------------------------

int f3linewidth()
{
    return runtime::CInt(links.scrwidth() / 640.0 * 62);
}

float promptlines(const QString &prompt)
{
    return float(prompt.size()) / float(f3linewidth());
}

void redimf3()
{
    Feuille3 &f = Feuille3::instance();
    float a = msg.f3prevlines;
    if (msg.f3lines != 0) {
        msg.f3lines = 1;
        a = 1;
    } else {
        msg.f3lines = promptlines(msg.prompt);
    }
    msg.f3prevlines = msg.f3lines;
    if (a != 0) {
        const float r = msg.f3lines;
        int sign = 0;
        if (msg.f3lines > float(a * 1.1f))
            sign = 1;
        else if (a * 0.9f > msg.f3lines)
            sign = -1;
        if (sign != 0) {
            f.setHeight(f.Height() + sign * r * 0.1 * msg.f3geom[1]);
            f.RichText1p.setHeight(f.RichText1p.Height() + sign * r * 0.2 * msg.f3geom[0]);
            for (ui::Control *control : scaledTops(f))
                control->setTop(control->Top() * (1 + sign * 0.2 * r));
        }
    }
    f3fitheight();
    msg.f3formwidth = float(f.Width());
    msg.f3formheight = float(f.Height());
    links.getformsize(3, f);
    f.topwidth3();
    if (f.Top() < 0)
        f.setTop(0);
    msg.f3formwidth = float(f.Width());
    msg.f3formheight = float(f.Height());
    links.getformsize(3, f);
}

void f3fitheight()
{
    Feuille3 &f = Feuille3::instance();
    const double b = f.Texte2.Top() + f.Texte2.Height();
    const double h = borderheight(f);
    if (b + h > f.innerHeight())
        f.setHeight(1.1 * b + h);
}

void f3fitprompt()
{
    Feuille3 &f = Feuille3::instance();
    if (!f.RichText1p.Visible())
        return;
    // The sizing by the prompt's length counts characters, not its line
    // breaks, and may shrink the window below its layout: a short prompt of
    // three lines would hide its last one behind the answer box, and the
    // row of the answer could rise over the Cancel button.
    // A text longer than the screen holds scrolls in a window as tall as the
    // bottom place allows, so that the answer box stays on the screen.
    const double room = ui::Screen::Height() - links.scrheight() - f.Height();
    const double grown = std::min(f.RichText1p.TextHeight() - f.RichText1p.Height(), room);
    if (grown > 0)
        f.RichText1p.setHeight(f.RichText1p.Height() + grown);
    const double pane = f.RichText1p.Top() + f.RichText1p.Height();
    double left = f.Commande1.Top() + f.Commande1.Height();
    if (f.commande2.Visible())
        left = std::max(left, f.commande2.Top() + f.commande2.Height());
    const double row = std::min({f.Texte2.Top(), f.Commande3.Top(), f.Commande4.Top()});
    const double lack = std::max(pane, left) + RowGap - row;
    if (lack > 0) {
        for (ui::Control *control : scaledTops(f))
            control->setTop(control->Top() + lack);
        f.setHeight(f.Height() + lack);
    }
    f3fitheight();
    f.topwidth3();
    if (f.Top() < 0)
        f.setTop(0);
}

void savef3geom()
{
    Feuille3 &f = Feuille3::instance();
    msg.f3geom[0] = long(f.RichText1p.Height());
    msg.f3geom[1] = long(f.Height());
    const auto tops = scaledTops(f);
    for (size_t i = 0; i < tops.size(); ++i)
        msg.f3geom[i + 2] = long(tops[i]->Top());
    msg.f3lines = 0;
}

} // namespace messages
