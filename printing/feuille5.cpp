/*
 * Drives one window that serves as a print preview's picture or as a text window for results and
 * the model list, according to the shell's module word, which is looked up when needed and not
 * stored. The word must therefore be set before setviewer, which loads the form and then decides
 * what shows. The print button goes either to previewplot or to printtext, which wraps the text to
 * the page. Closing sets vws.viewerclosed, which the surface preview in papercopy.cpp waits on,
 * and a number picked from the model list is left in vws.dbmdlpick.
 */
#include "printing/feuille5.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/printer/printer.h"
#include "platform/ui/dialogs.h"
#include "plot/content/content.h"
#include "plot/curves/state.h"
#include "plot/frame/drivers.h"
#include "plot/frame/frame.h"
#include "plot/frame/polardriver.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "printing/preview.h"
#include "printing/printing.h"
#include "shell/feuille6.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

// The longest head of line that fits width, cut after a blank when one is
// there (a word longer than the page is cut where it must be).
int fittinghead(const QString &line, double width)
{
    // The head starts at one character and grows while it still fits, so it is at least 1 even
    // when nothing fits, and the loop in fittopage advances on each pass.
    const gdi::Canvas &page = printer::Printer();
    int fits = 1;
    while (fits < line.size() && page.TextWidth(line.left(fits + 1)) <= width)
        ++fits;
    // The search runs back from the last character that fits, and the blank stays with the head:
    // for "abc def" with fits at 5, the blank at index 3 gives 4, so "abc " is cut off and "def"
    // goes on. A blank at index 0 is ignored, as it would leave a head of a lone blank.
    const int blank = int(line.lastIndexOf(u' ', fits - 1));
    return blank > 0 ? blank + 1 : fits;
}

// The text with each line wider than the page broken at its blanks, so that
// nothing is cut at the right edge (the header of the model list is wider
// than a portrait page).
QString fittopage(const QString &text)
{
    const double width = printer::Printer().ScaleWidth();
    QStringList lines;
    for (QString line : text.split(QStringLiteral("\r\n"))) {
        // A page width of zero or less turns the wrapping off, and a single character is not cut
        // further.
        while (width > 0 && line.size() > 1 && printer::Printer().TextWidth(line) > width) {
            const int head = fittinghead(line, width);
            lines << line.left(head);
            line = line.mid(head);
        }
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

using plot::frame::pf;

bool french()
{
    return shell::french();
}

// The captions hold accented letters, hence the decoding as UTF-8.
QString bylanguage(const char *fr, const char *en)
{
    return french() ? QString::fromUtf8(fr) : QString::fromUtf8(en);
}

const QString &modword()
{
    return shell::shell.modword;
}

bool textmode()
{
    return modword() == u"statistic3" || modword() == u"dbmdl";
}

void place(ui::Control &control, double left, double top, double width, double height)
{
    control.setLeft(left);
    control.setTop(top);
    control.setWidth(width);
    control.setHeight(height);
}

} // namespace

Feuille5::Feuille5() : Form(QStringLiteral("Feuille5"))
{
    setLeft(1110);
    setTop(1725);
    setWidth(9480);
    setHeight(5970);
    setFontName(QStringLiteral("Arial"));
    setFontSize(8.25);
    setFontBold(true);
    Texte1.setMultiLine(true);
    place(Texte1, 0, 0, 7455, 3975);
    place(Image1, 120, 240, 6855, 2655);
    place(commande1, 4200, 5280, 1215, 495);
    place(commande2, 5640, 5280, 1695, 495);
    place(Commande3, 2640, 5280, 1335, 495);
    // These captions last only until loadsteps sets them by language.
    commande1.setCaption(QStringLiteral("fermer"));
    commande2.setCaption(QStringLiteral("copier/imprimer"));
    Commande3.setCaption(QStringLiteral("selectionner"));
    commande1.Click = [this] { commande1_Click(); };
    commande2.Click = [this] { commande2_Click(); };
    Commande3.Click = [this] { Commande3_Click(); };
    Image1.Paint = [this] { Image1_Paint(); };
}

void Feuille5::Form_Load()
{
    // The flag stays false while loadsteps runs, so resize events raised by the set-up are neither
    // counted nor laid out by Form_Resize.
    resizes_ = 0;
    loadedflag_ = false;
    if (!shell::formloaded(5))
        loadsteps();
    loadedflag_ = true;
    shell::markloaded(5, 0);
}

void Feuille5::loadsteps()
{
    {
        options::inifdim(5);
        options::tagform(*this, 5);
        // The caption is replaced here before a suffix is added below, so loading again does not
        // add the suffix twice.
        setCaption(messages::msgtext(929));
        options::colorform(*this);
    }
    commande1.setCaption(bylanguage("fermer", "close"));
    commande2.setCaption(bylanguage("imprimer", "print"));
    Commande3.setCaption(bylanguage("sélectionner", "select"));
    commande1.setVisible(true);
    commande2.setVisible(true);
    if (modword() == u"apersu") {
        setCaption(Caption() + bylanguage(" : aperçu avant impression", " : print preview"));
        // An old pick or an old closing must not carry over into a new preview.
        vws.dbmdlpick = 0;
        vws.viewerclosed = 0;
    } else {
        if (modword() == u"dbmdl")
            setCaption(Caption() + bylanguage("Base de données BMC", "BMC database"));
        else if (modword() == u"statistic3")
            setCaption(Caption()
                       + bylanguage(" : résultats des calculs de désaisonalisation",
                                    " : results of deseasoning calculation"));
        options::fitform(*this, 0);
    }
}

void Feuille5::Form_Resize()
{
    if (!loadedflag_)
        return;
    ++resizes_;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([this] {
        surfaces::drz_scalemode(5, 0, 1);
        // The first counted resize leaves the controls where they are, and a preview keeps the
        // size that setviewer gives it.
        if (modword() == u"center" || modword() == u"apersu" || resizes_ < 2 || Top() >= 45000)
            return;
        // At 9480 by 5970 the text box becomes 8280 by 5671.5, and the buttons stand in a column
        // at 8430, with tops at 3970, 4470 and 4970.
        const double w = Width(), h = Height();
        place(Texte1, 10, 10, w - 1200, 0.95 * h);
        // Shortened to suit the narrow button: "sélectionner" becomes "sélect.", and later resizes
        // give the same text again.
        if (french())
            Commande3.setCaption(Commande3.Caption().left(6) + u'.');
        place(commande1, w - 1050, h - 1500, 850, 250);
        place(commande2, w - 1050, h - 1000, 850, 250);
        place(Commande3, w - 1050, h - 2000, 850, 250);
    });
}

void Feuille5::commande1_Click()
{
    // Set before hiding, so that a waiting preview finds the viewer closed.
    vws.viewerclosed = -1;
    Hide();
    shell::unloadform(5);
    if (Loaded())
        Unload();
    ++messages::ops.opcount;
}

void Feuille5::commande2_Click()
{
    if (plot::frame::previewwanted()) {
        // Disabled first, so that another click cannot start a second print during this one.
        commande2.setEnabled(false);
        plot::window::releasewindc();
        previewplot();
        shell::prnenddoc();
        return;
    }
    printtext();
}

// The selection, or the result pages asked, printed once per copy; the
// viewer is shown again afterwards.
void Feuille5::printtext()
{
    QString selection;
    int from = 1, to = 1;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        shell::shell.dlgbusy = QStringLiteral("o");
        shell::setcliptext(Texte1.SelText());
        // No selection is kept as an empty string and not read back from the clipboard, because
        // emptiness later chooses the full list or the pages.
        selection = Texte1.SelText().isEmpty() ? QString() : shell::getcliptext();
    });
    scope.step([] { messages::resultfont(5, 1); });
    scope.step([&] {
        ui::CommonDialog &dialog = shell::aboutwindow().Dialogue1;
        dialog.Min = 1;
        dialog.Max = 3;
        // The last page offered grows with the font size: 5 gives 2.25, so page 2, while 8.25
        // gives 3.71, which rounds to 4 and is held at 3.
        dialog.FromPage = 1;
        // The to-page follows the font size; it is kept within the three pages.
        dialog.ToPage = std::clamp(int(std::nearbyint(0.45 * dialog.FontSize)), 1, 3);
    });
    ui::Outcome outcome = ui::Outcome::answered;
    scope.step([&] { outcome = setupprint(); });
    scope.step([&] {
        const ui::CommonDialog &dialog = shell::aboutwindow().Dialogue1;
        from = std::clamp(dialog.FromPage, 1, 3);
        // The last page cannot precede the first: answers of 3 and 1 print page 3 alone. Both stay
        // within 1 to 3, which keeps the index into deaspages valid.
        to = std::clamp(dialog.ToPage, from, 3);
        pf.prncopies = std::int16_t(dialog.Copies);
        shell::shell.dlgbusy = QStringLiteral("n");
    });
    if (scope.abandoned() || outcome != ui::Outcome::answered || messages::testflag(1) != 0)
        return;
    QString text = selection;
    if (text.isEmpty()) {
        if (modword() == u"dbmdl") {
            text = Texte1.Text();
        } else {
            for (int page = from; page <= to; ++page)
                text += vws.deaspages[std::size_t(page - 1)];
        }
    }
    // Wrapping comes before the closing lines are added and measures with the printer's current
    // font, so the font must be set by then.
    text = fittopage(text);
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("\r\n");
    text += QStringLiteral("fin. ");
    scope.step([&] {
        // A copy count of zero or less still prints once, and each copy is ended as a document of
        // its own.
        for (int copy = 0; copy < std::max<int>(1, pf.prncopies); ++copy) {
            shell::prnprint(text, 0, 0);
            shell::prnenddoc();
        }
    });
    Hide();
    surfaces::showform(5, 0);
    if (messages::testflag(2) != 0)
        return;
    if (!selection.isEmpty()) {
        messages::msgok(messages::msgtext(403), ui::vbQuestion, QStringLiteral("confirmation"));
        Hide();
        surfaces::showform(5, 0);
    }
    ++messages::ops.opcount;
}

void Feuille5::Commande3_Click()
{
    // The question repeats until a valid number is typed, the box is closed, or the user declines
    // to try again. Closing the box leaves the earlier pick untouched and does not call setcancel.
    for (;;) {
        QString typed;
        if (messages::askbox(typed, messages::msgtext(1149), messages::msgtext(1150),
                                         QString::number(vws.dbmdlcount), -1, -1) == ui::Outcome::closed)
            return;
        int again = 0;
        if (!typed.isEmpty()) {
            // The range is checked before the conversion, so only a number from 1 to dbmdlcount is
            // stored.
            if (shell::checknum(typed, 1, vws.dbmdlcount) == u"ok") {
                vws.dbmdlpick = std::int16_t(typed.toInt());
                return;
            }
            again = messages::msgask(messages::msgtext(337), ui::vbYesNo + ui::vbQuestion, messages::msgtext(98));
        } else {
            again = messages::msgask(messages::msgtext(118) + QStringLiteral("\r\n") + messages::msgtext(97),
                                     ui::vbYesNo + ui::vbQuestion, messages::msgtext(99));
        }
        // 6 is the Yes answer of a message box.
        if (again != 6) {
            messages::setcancel();
            return;
        }
    }
}

void Feuille5::Image1_Paint()
{
    const int out = plot::frame::setpaperout(0);
    if (out != 2 && out != 3)
        return;
    int graph = pf.viewmode == u"pictur" ? pf.viewgraph : plot::curves::cv.curgraph;
    pf.fontfitted = 0;
    // Only surface and polar plots without a background picture are drawn again here; for other
    // plots the handler just resets fontfitted.
    if (!((options::surfaceplot() || options::polar()) && !plot::frame::backpicture()))
        return;
    messages::resumenext([&] {
        plot::content::setpaperback(1);
        surfaces::prz_polygons(graph, out);
        // The ring values and class names of a polar plot go over its fill,
        // as on the printed page.
        surfaces::prz_releasetexts();
        plot::frame::polarpaperlabels(graph, 1);
        surfaces::drz_forecolor(51, 0, 0);
        const bool whole = plot::frame::redrawnwhole(graph);
        // Set again so that the curves and comments below do not depend on the colour the redraw
        // leaves.
        surfaces::drz_forecolor(51, 0, 0);
        if (!whole) {
            plot::content::lastlin(graph, 0, 0);
            plot::content::editcomments(pf.su.freerows, pf.freecols, 0, 1);
        }
    });
}

void Feuille5::Form_QueryUnload(int &cancel, int unloadMode)
{
    const QString kind = shell::unloadkind(unloadMode, 5);
    // However the viewer closes, a waiting preview ends.
    vws.viewerclosed = -1;
    const std::int16_t choice = shell::confirmclose(kind);
    if (choice == 6) {
        shell::quitprogram(*this);
    } else if (choice == 99) {
        // The close is refused and the form shown again; returning here skips markunloading, which
        // would announce an unload that is not happening.
        cancel = 1;
        Hide();
        surfaces::showform(5, 0);
        return;
    }
    shell::markunloading(5);
}

Feuille5 &viewer()
{
    static Feuille5 *made = nullptr;
    Feuille5 &form = surfaces::registeredonce(made, 5);
    // The picture is registered at each call, not only when the form is made.
    surfaces::registerPicture(51, 0, &form.Image1);
    return form;
}

void setviewer()
{
    Feuille5 &form = viewer();
    // Loading comes first because loadsteps sets captions and visibility, and would otherwise
    // overwrite the choices made below, such as the "launch" caption.
    form.Load();
    if (textmode()) {
        form.Image1.setVisible(false);
        form.Texte1.setVisible(true);
        form.commande1.setVisible(true);
        form.commande2.setVisible(true);
    }
    form.Commande3.setVisible(modword() == u"dbmdl");
    if (modword() != u"apersu")
        return;
    shell::shell.dlgbusy = QStringLiteral("o");
    // An A4 sheet in twips, at 567 to the centimetre: 16839.9 by 11907.
    const double pagewidth = 29.7 * 567, pageheight = 21 * 567;
    surfaces::prz_scalemode(1, 7);
    form.Image1.setVisible(true);
    // Screen pixels times twips per pixel: 1920 pixels at 15 make 28800, so the form's left edge
    // lies at 2880.
    const double ws = double(shell::shell.scrwidth) * shell::shell.twipsx;
    const double hs = double(shell::shell.scrheight) * shell::shell.twipsy;
    form.setLeft(0.1 * ws);
    form.setTop(0.1 * hs);
    const bool landscape = plot::frame::landscapepaper();
    // The two names describe a landscape sheet, so portrait paper swaps them and the form is 11907
    // wide.
    form.setWidth(landscape ? pagewidth : pageheight);
    form.setHeight(landscape ? pageheight : pagewidth);
    form.Texte1.setVisible(false);
    form.commande1.setVisible(true);
    form.commande2.setVisible(true);
    form.commande2.setCaption(bylanguage("lancer", "launch"));
}

} // namespace printing
