/*
 * Reads typed yes/no answers and runs a modal one-line input dialog. askbox calls showbox, which
 * puts the prompt, title, default text and position in msg.boxvals and loads the single feuille13,
 * whose Form_Load copies them into the controls. The button handlers write back to slot 3 and
 * msg.boxcancelled, and askbox turns that mark and the operation flags into an outcome. All calls
 * share this one form and these slots, so showbox copies the reply out before it unloads the box.
 */
#include "messages/inputbox.h"

#include "messages/errors.h"
#include "messages/links.h"
#include "platform/ui/screen.h"
#include "shell/state.h"

#include <cmath>

namespace messages {

// The mode settles what an empty or unrecognised text gives, and an unknown mode gives "" even for
// a clear yes. In English "yes" gives "O", while in French it counts as unrecognised and falls
// back to the mode's answer.
QString yesno(const QString &text, const QString &mode)
{
    const QString c = text.left(1).toUpper();
    const QString yes = shell::french() ? QStringLiteral("O") : QStringLiteral("Y");
    const bool no = c == QLatin1String("N") || c == QLatin1String("0");
    const bool isyes = !c.isEmpty() && (c == yes || c == QLatin1String("1"));
    QString other;
    if (mode.isEmpty() || mode == QLatin1String("non"))
        other = QStringLiteral("N");
    else if (mode == QLatin1String("oui"))
        other = QStringLiteral("O");
    else if (mode == QLatin1String("undef"))
        other = QStringLiteral("undef");
    else
        return QString();
    if (no)
        return QStringLiteral("N");
    if (isyes)
        return QStringLiteral("O");
    return other;
}

bool saidyes(const QString &text, const QString &mode)
{
    return yesno(text, mode) == u"O";
}

// The form is made on the first call and never deleted, so its destructor does not run at exit.
feuille13 &feuille13::instance()
{
    static feuille13 *form = new feuille13;
    return *form;
}

feuille13::feuille13() : Form(QStringLiteral("feuille13"))
{
    setBorderStyle(ui::vbFixedDialog);
    setWidth(6030);
    setHeight(3195);
    setBackColor(0xFF0000);
    Text1.setMultiLine(true);
    Text1.Move(720, 240, 4575, 1095);
    Text1.setBackColor(0x00FFFF);
    Text2.Move(720, 1680, 4575, 495);
    Text2.setBackColor(0x00FF00);
    commande1.setCaption(QStringLiteral("OK"));
    commande1.setDefault(true);
    commande1.Move(1440, 2640, 1215, 375);
    commande2.setCaption(QStringLiteral("Annuler"));
    commande2.setCancel(true);
    commande2.Move(4080, 2640, 1215, 375);
    commande1.Click = [this] { commande1_Click(); };
    commande2.Click = [this] { commande2_Click(); };
}

void feuille13::Form_Load()
{
    initf13();
    f13_loaded = true;
    links.markloaded(13);
}

void feuille13::initf13()
{
    ops.inputclosed.clear();
    // The gap is read before either button moves, so the pair is centred with its spacing kept.
    // With the constructor's sizes it is 4080 - (1440 + 1215) = 1425, which puts commande1 at
    // (6030 - 3855) / 2 = 1087.5.
    const double gap = commande2.Left() - (commande1.Left() + commande1.Width());
    commande1.setLeft((Width() - (commande1.Width() + commande2.Width() + gap)) / 2);
    commande2.setLeft(commande1.Left() + commande1.Width() + gap);
    Text1.setText(msg.boxvals[1]);
    Text2.setText(msg.boxvals[3]);
    // A caller whose title is the product's own name (the dates' questions)
    // gets it once, not twice.
    const QString product = QStringLiteral("Vemo-Quorel");
    const QString title = msg.boxvals[2].trimmed();
    setCaption(title.isEmpty() || title == product ? product : product + QStringLiteral("  ") + msg.boxvals[2]);
    Text1.setLeft((Width() - Text1.Width()) / 2);
    Text2.setLeft(Text1.Left());
    const double left = msg.boxvals[4].toDouble();
    const double top = msg.boxvals[5].toDouble();
    // One positive coordinate is enough to place the box: 500 and 0 put it at the top edge, while
    // two negative values centre it.
    if (left > 0 || top > 0)
        Move(std::round(left), std::round(top));
    else
        Move((ui::Screen::Width() - Width()) / 2, (ui::Screen::Height() - Height()) / 2);
}

void feuille13::commande1_Click()
{
    msg.boxvals[3] = Text2.Text();
    Hide();
}

void feuille13::commande2_Click()
{
    msg.boxvals[3].clear();
    msg.boxcancelled = QStringLiteral("o");
    Hide();
}

// cancel is left as it came, so this handler does not itself stop the unload. For result 99 the
// box comes up again from in here, and the loaded mark is dropped only after that modal show
// returns.
void feuille13::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    f13_unloadmode = unloadMode;
    const int result = links.confirmclose(13, unloadMode);
    if (result == 1) {
        // The user stays in the program but leaves the road, as the prompt
        // window's close box does.
        ops.inputclosed = QStringLiteral("O");
        markcancelled();
    } else if (result == 6) {
        links.quitprogram(*this);
    } else if (result == 99) {
        Hide();
        Show(ui::vbModal);
    }
    f13_loaded = false;
    links.markunloading(13);
}

namespace {

// The box shown until it is answered: the reply, "" after Cancel or the
// close box.
QString showbox(const QString &prompt, const QString &title, const QString &defaulttext, float left, float top,
                bool masked)
{
    msg.boxvals[1] = prompt;
    msg.boxvals[2] = title;
    msg.boxvals[3] = defaulttext;
    msg.boxvals[4] = QString::number(double(left));
    msg.boxvals[5] = QString::number(double(top));
    // Cleared for each question, or an earlier Cancel would make askbox report this one as
    // cancelled too.
    msg.boxcancelled.clear();
    feuille13 &box = feuille13::instance();
    box.Load();
    box.Text2.setPasswordChar(masked ? QStringLiteral("*") : QString());
    // The box is answered by typing: its answer box has the focus as it
    // comes up, whichever control had it when the box last closed.
    if (box.Text2.Visible() && box.Text2.Enabled())
        box.Text2.SetFocus();
    box.Show(ui::vbModal);
    if (testflag(2))
        return QString();
    const QString reply = msg.boxvals[3];
    box.Unload();
    return reply;
}

} // namespace

ui::Outcome askbox(QString &reply, const QString &prompt, const QString &title, const QString &defaulttext,
                   float left, float top, bool masked)
{
    reply = showbox(prompt, title, defaulttext, left, top, masked);
    // The flags are tested before the Cancel mark, so closed wins when both are set.
    if (testflag(2) || testflag(3))
        return ui::Outcome::closed;
    if (msg.boxcancelled == QLatin1String("o"))
        return ui::Outcome::cancelled;
    return ui::Outcome::answered;
}

} // namespace messages
